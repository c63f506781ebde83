// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/live_curves.h"

#include "assets/pictures.h"
#include "core/numbers.h"
#include "core/point_drag.h"
#include "framework/screen.h"
#include "framework/tube_session.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <cmath>

namespace {

// The points of a load-line picture a user can take hold of.
class LoadLineDrag : public QObject {
public:
    LoadLineDrag(PictureView* view, TubeSession& session)
        : QObject(view)
        , view_(view)
        , session_(session)
    {
        view->setMouseTracking(true);
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Handle { None, A, B, C };
    Handle handleAt(QPointF position) const;
    void dragTo(QPointF position);

    PictureView* view_;
    TubeSession& session_;
    Handle grabbed_ = Handle::None;
};

LoadLineDrag::Handle LoadLineDrag::handleAt(QPointF position) const
{
    const std::optional<LiveInput> live = view_->liveInput();
    if (!live)
        return Handle::None;
    const LiveLayout l = liveLayout(view_->id(), *live);
    if (!l.hasLine)
        return Handle::None;
    // B first: with a short line the ends lie close to it.
    constexpr double reach = 9.0;
    const std::pair<Handle, size_t> handles[] {{Handle::B, 2}, {Handle::A, 0}, {Handle::C, 4}};
    for (const auto& [handle, k] : handles) {
        const QPointF at = view_->fromPicture(l.at(l.line[k].ua, l.line[k].ia));
        if (std::hypot(at.x() - position.x(), at.y() - position.y()) <= reach)
            return handle;
    }
    return Handle::None;
}

// The point a drag starts from: the session's where readings can be taken
// at it, else the one the typed line shows (typed by hand, no point set).
std::optional<OperatingPoint> dragBase(
    const TubeCurves& curves, const OperatingPoint& session, const LiveLayout& l)
{
    if (std::holds_alternative<Readings>(takeReadings(curves, session)))
        return session;
    const LoadLinePoint& a = l.line[0];
    const LoadLinePoint& b = l.line[2];
    const LoadLinePoint& c = l.line[4];
    const std::optional<double> bias = biasThrough(curves, b.ua, b.ia);
    if (!bias)
        return std::nullopt;
    return OperatingPoint {b.ua, *bias, (c.ua - a.ua) / (a.ia - c.ia) * 1000.0};
}

void LoadLineDrag::dragTo(QPointF position)
{
    const std::optional<LiveInput> live = view_->liveInput();
    if (!live)
        return;
    const LiveLayout l = liveLayout(view_->id(), *live);
    const LoadLinePoint to = l.valueAt(view_->toPicture(position));
    const std::optional<OperatingPoint> from = dragBase(live->curves, live->point, l);
    if (!from)
        return;
    const std::optional<OperatingPoint> next = grabbed_ == Handle::B
        ? pointMovedTo(live->curves, *from, to.ua, to.ia)
        : lineTurnedTo(live->curves, *from, to.ua, to.ia);
    // Where no readings can be taken the last good point stands.
    if (!next)
        return;
    session_.setPoint(*next);
    session_.requestReadings();
}

bool LoadLineDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != view_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            return false;
        grabbed_ = handleAt(mouse->position());
        if (grabbed_ == Handle::None)
            return false;
        if (const std::optional<LiveInput> live = view_->liveInput()) {
            const LiveLayout l = liveLayout(view_->id(), *live);
            view_->holdAxes({l.uaMax, l.iMax, l.uaStep, l.iStep});
        }
        view_->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (grabbed_ != Handle::None && (mouse->buttons() & Qt::LeftButton)) {
            dragTo(mouse->position());
            return true;
        }
        if (handleAt(mouse->position()) != Handle::None)
            view_->setCursor(Qt::OpenHandCursor);
        else
            view_->unsetCursor();
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (grabbed_ == Handle::None || mouse->button() != Qt::LeftButton)
            return false;
        grabbed_ = Handle::None;
        view_->releaseAxes();
        view_->setCursor(
            handleAt(mouse->position()) != Handle::None ? Qt::OpenHandCursor : Qt::ArrowCursor);
        return true;
    }
    default:
        return false;
    }
}

} // namespace

void makeCurvePicturesLive(Screen& screen, TubeSession& session)
{
    for (const ControlDeclaration& c : screen.declaration().controls) {
        if (c.kind != ControlKind::Image || !isCurvePicture(c.picture))
            continue;
        auto* view = dynamic_cast<PictureView*>(screen.control(c.name));
        const PictureId id = c.picture;
        view->setLiveSource([&screen, &session, id]() -> std::optional<LiveInput> {
            const std::optional<TubeCurves> curves = session.curves();
            // A road's pictures show the tube only as that road uses it.
            const bool pentodeRoad = id == PictureId::PentodeLoadLine
                || id == PictureId::ScreenCurrent || id == PictureId::PentodeRi;
            if (!curves || curves->pentodeConnected() != pentodeRoad)
                return std::nullopt;
            LiveInput in {*curves, session.point(), {}, std::nullopt};
            const std::span<const Member> fields = liveFields(id);
            for (size_t k = 0; k < fields.size(); ++k)
                in.typed[k] = parseTyped(screen.text(Quantity(fields[k])));
            return in;
        });
        for (Member m : liveFields(id))
            QObject::connect(qobject_cast<QLineEdit*>(screen.control(Quantity(m))),
                &QLineEdit::textChanged, view, &PictureView::refresh);
        QObject::connect(&session, &TubeSession::changed, view, &PictureView::refresh);
        if (id == PictureId::PentodeLoadLine || id == PictureId::TriodeLoadLine)
            new LoadLineDrag(view, session);
    }
}
