// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen.h"

#include "app/shell.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace {

QFont captionFont(double pointSize)
{
    // Substituted at start-up by a narrow face with Cyrillic glyphs.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QRect pixels(const ControlSpec& c)
{
    return {twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
        twipsToPixels(c.height)};
}

} // namespace

Screen::Screen(Shell& shell, const ScreenSpec& spec)
    : shell_(shell)
    , id_(spec.id)
{
    setObjectName(QStringLiteral("Form%1").arg(int(spec.id)));
    setWindowTitle(QString::fromUtf8(spec.title));
    build(spec);
    place(spec);
}

void Screen::build(const ScreenSpec& spec)
{
    for (const ControlSpec& c : spec.controls) {
        QWidget* w = nullptr;
        const QString caption = QString::fromUtf8(c.caption);
        switch (c.kind) {
        case ControlKind::Label: {
            auto* l = new QLabel(caption, this);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case ControlKind::Text: {
            auto* e = new QLineEdit(this);
            // Nothing typed is cut off, however long.
            e->setMaxLength(std::numeric_limits<int>::max());
            w = e;
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(caption, this);
            b->setAutoDefault(false);
            b->setDefault(false);
            w = b;
            break;
        }
        case ControlKind::Image:
        case ControlKind::Picture: {
            auto* p = new PictureView(c.picture, this);
            if (c.kind == ControlKind::Picture) {
                p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                p->setLineWidth(2);
                p->setFocusPolicy(Qt::StrongFocus);
            } else {
                p->setFrameStyle(QFrame::NoFrame);
            }
            w = p;
            break;
        }
        }
        w->setObjectName(QString::fromUtf8(c.name));
        if (c.fontPt > 0)
            w->setFont(captionFont(c.fontPt));
        w->setGeometry(pixels(c));
        controls_.insert(w->objectName(), w);
    }
    QWidget* previous = nullptr;
    for (const char* name : spec.focusOrder) {
        QWidget* w = controls_.value(QString::fromUtf8(name));
        Q_ASSERT(w);
        if (previous && w)
            setTabOrder(previous, w);
        previous = w;
    }
}

void Screen::place(const ScreenSpec& spec)
{
    const QSize size(twipsToPixels(spec.width), twipsToPixels(spec.height));
    setFixedSize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    switch (spec.placement) {
    case Placement::Default:
        break;
    case Placement::TopLeft:
        // The client area 60 by 450 twips in from the screen's top-left corner.
        setGeometry(QRect(desktop.topLeft() + QPoint(twipsToPixels(60), twipsToPixels(450)), size));
        break;
    case Placement::Centred: {
        QRect r(QPoint(0, 0), size);
        r.moveCenter(desktop.center());
        setGeometry(r);
        break;
    }
    }
}

QWidget* Screen::control(std::string_view name) const
{
    return controls_.value(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

std::string Screen::text(std::string_view name) const
{
    QWidget* w = control(name);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text().toStdString();
    return {};
}

void Screen::setText(std::string_view name, const std::string& value)
{
    QWidget* w = control(name);
    const QString text = QString::fromStdString(value);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // A number longer than its field shows its leading digits.
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
}

void Screen::setColour(std::string_view name, Colour colour)
{
    QWidget* w = control(name);
    if (!w)
        return;
    QPalette palette = w->palette();
    palette.setColor(
        QPalette::WindowText, colour == Colour::Red ? QColor(255, 0, 0) : QColor(0, 0, 0));
    w->setPalette(palette);
}

Steps Screen::steps()
{
    return Steps(shell_.state(), *this, shell_.decimalSeparator());
}

void Screen::onClick(const char* name, std::function<void()> handler)
{
    auto* b = qobject_cast<QPushButton*>(control(name));
    Q_ASSERT(b);
    connect(b, &QPushButton::clicked, this,
        [this, handler = std::move(handler)] { shell_.guarded(this, handler); });
}

void Screen::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        shell_.closedByUser(id_);
}
