// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets/pictures.h"

#include <QEvent>
#include <QPainter>

// The picture is fixed at construction, and no live source is set until setLiveSource is called,
// so until then liveInput returns nothing and the plain picture is shown.
PictureView::PictureView(PictureId id, QWidget* parent)
    : QFrame(parent)
    , id_(id)
{
}

void PictureView::setLiveSource(LiveSource source)
{
    // The source is stored and then refresh runs, so that both the accessible description and the
    // next paint use it straight away.
    source_ = std::move(source);
    refresh();
}

// Returns nothing when there is no source or the picture draws no curves. Otherwise the source is
// asked again on each call, and the held and last-shown axes are laid over what it returns.
std::optional<LiveInput> PictureView::liveInput() const
{
    if (!source_ || !isCurvePicture(id_))
        return std::nullopt;
    std::optional<LiveInput> live = source_();
    if (live) {
        live->axes = held_;
        live->shown = shown_;
    }
    return live;
}

void PictureView::holdAxes(const HeldAxes& axes)
{
    // Only the axes are stored here. No repaint is asked for, so they take effect at the next
    // paint.
    held_ = axes;
}

void PictureView::releaseAxes()
{
    // Dropping the held axes lets the chart rescale to its values, and refresh repaints it.
    held_.reset();
    refresh();
}

void PictureView::refresh()
{
    const std::optional<LiveInput> live = liveInput();
    setAccessibleDescription(live ? liveDescription(id_, *live) : pictureDescription(id_));
    update();
}

QPointF PictureView::toPicture(QPointF widgetPosition) const
{
    const QRect area = contentsRect();
    const QSize natural = pictureSize(id_);
    // Maps a widget position into the picture's natural coordinates. For example, with a natural
    // width of 540 and a contents rect 1080 wide at left 0, x = 200 becomes 100. fromPicture below
    // is the inverse.
    return {(widgetPosition.x() - area.left()) * natural.width() / area.width(),
        (widgetPosition.y() - area.top()) * natural.height() / area.height()};
}

QPointF PictureView::fromPicture(QPointF picturePosition) const
{
    const QRect area = contentsRect();
    const QSize natural = pictureSize(id_);
    return {area.left() + picturePosition.x() * area.width() / natural.width(),
        area.top() + picturePosition.y() * area.height() / natural.height()};
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    const std::optional<LiveInput> live = liveInput();
    // Without live input, the last-shown axes are forgotten. A prerendered image is used only when
    // one exists for this exact size and ratio; otherwise control falls through to vector
    // painting.
    if (!live) {
        shown_.reset();
        const QImage ready = prerenderedPicture(id_, area.size(), devicePixelRatioF());
        if (!ready.isNull()) {
            painter.drawImage(area.topLeft(), ready);
            return;
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSize natural = pictureSize(id_);
    painter.translate(area.topLeft());
    // Painters draw in natural coordinates, so the painter is scaled to stretch that rectangle
    // over the contents rect. The clip keeps any stroke that overruns inside it.
    painter.scale(double(area.width()) / natural.width(), double(area.height()) / natural.height());
    painter.setClipRect(QRect(QPoint(0, 0), natural));
    if (live) {
        paintLivePicture(id_, painter, *live);
        // The layout is computed again to record the axes just drawn. An empty layout leaves the
        // previous record in place.
        const LiveLayout l = liveLayout(id_, *live);
        if (!l.empty)
            shown_ = HeldAxes {l.uaMax, l.iMax, l.uaStep, l.iStep};
    } else
        paintPicture(id_, painter);
}

void PictureView::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    // On a language change the description is rebuilt in the new language.
    if (event->type() == QEvent::LanguageChange)
        refresh();
}

// Neither focus handler passes the event on to QFrame.
void PictureView::focusInEvent(QFocusEvent*) { }

void PictureView::focusOutEvent(QFocusEvent*) { }
