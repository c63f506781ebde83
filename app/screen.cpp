// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screen.h"

#include "app/shell.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <limits>
#include <utility>

namespace {

// MS Sans Serif where the system has it, else the first of the substitutes
// set at start-up that it has. Asking Qt for a family the system lacks sends
// it to fontconfig for fallback lists (FcFontSort) at every caption size:
// some ten million instructions before the first frame.
QString captionFamily()
{
    static const QString family = [] {
        const QString wanted = QStringLiteral("MS Sans Serif");
        const QStringList installed = QFontDatabase::families();
        for (const QString& f : QStringList {wanted} + QFont::substitutes(wanted))
            if (installed.contains(f, Qt::CaseInsensitive))
                return f;
        return wanted;
    }();
    return family;
}

QFont captionFont(double pointSize)
{
    // A narrow face with Cyrillic glyphs stands in for MS Sans Serif.
    QFont font(captionFamily());
    font.setPointSizeF(pointSize);
    font.setBold(true);
    return font;
}

QRect pixels(const ControlDeclaration& c)
{
    return {twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
        twipsToPixels(c.height)};
}

// What a screen reader says for a picture: a short name, and what a sighted
// user reads off it.
struct PictureWords {
    const char* name;
    const char* description;
};

PictureWords pictureWords(PictureId id)
{
    switch (id) {
    case PictureId::Emblem:
        return {
            "Герб", "Герб: земной шар с серпом и молотом под красной звездой, в венке из колосьев"};
    case PictureId::Tubes:
        return {"Радиолампы", "Ряд радиоламп разных размеров с разными цоколями"};
    case PictureId::PentodeLoadLine:
        return {"Анодные характеристики пентода",
            "Анодные характеристики пентода с линией нагрузки; отмечены токи Iamax, I1, Ia0, "
            "I2, Iamin и напряжения Uamin, Ua0, Uamax"};
    case PictureId::TriodeLoadLine:
        return {"Анодные характеристики триода",
            "Анодные характеристики пентода в триодном включении с линией нагрузки; отмечены "
            "токи Iamax, I1, Ia0, I2, Iamin и напряжения Uamin, Ua0, Uamax"};
    case PictureId::ScreenCurrent:
        return {"Характеристики тока экранной сетки",
            "Ток экранной сетки в зависимости от анодного напряжения; отмечены токи Iэmax, "
            "Iэ0, Iэmin при напряжениях Uamin, Ua0, Uamax"};
    case PictureId::PentodeRi:
        return {"Анодные характеристики пентода",
            "Анодные характеристики пентода; на характеристике рабочей точки отмечены две "
            "точки: U1, I1 и U2, I2"};
    case PictureId::TriodeRi:
        return {"Анодные характеристики триода",
            "Анодные характеристики пентода в триодном включении; отмечены токи I1, I2 и "
            "напряжения U1, U2"};
    case PictureId::ShellCore:
        return {"Броневой сердечник",
            "Чертёж броневого сердечника с двумя окнами: y1 — ширина среднего стержня, y2 — "
            "толщина пакета, y3 — ширина крайнего стержня и ярма, h — высота окна, b — "
            "ширина окна"};
    case PictureId::CoreTypeCore:
        return {"Стержневой сердечник",
            "Чертёж стержневого сердечника с одним окном: y1 — ширина стержня, y2 — толщина "
            "пакета, y3 — высота ярма, h — высота окна, b — ширина окна"};
    }
    return {"", ""};
}

} // namespace

Screen::Screen(Shell& shell, const ScreenDeclaration& declaration)
    : shell_(shell)
    , id_(declaration.id)
{
    setObjectName(QStringLiteral("Form%1").arg(int(declaration.id)));
    setWindowTitle(QString::fromUtf8(declaration.title));
    build(declaration);
    place(declaration);
}

void Screen::build(const ScreenDeclaration& declaration)
{
    // Every field and result label is declared right after its caption; a
    // screen reader names it by that caption.
    QLabel* captionLabel = nullptr;
    for (const ControlDeclaration& c : declaration.controls) {
        QWidget* w = nullptr;
        const QString caption = QString::fromUtf8(c.caption);
        QLabel* const previousCaption = std::exchange(captionLabel, nullptr);
        const QString quantity = previousCaption ? previousCaption->text().trimmed() : QString();
        switch (c.kind) {
        case ControlKind::Label: {
            auto* l = new QLabel(caption, this);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (!caption.isEmpty())
                captionLabel = l;
            else if (!quantity.isEmpty()) {
                resultQuantities_.insert(l, quantity);
                l->setAccessibleName(quantity);
            }
            w = l;
            break;
        }
        case ControlKind::Text: {
            auto* e = new QLineEdit(this);
            // Nothing typed is cut off, however long.
            e->setMaxLength(std::numeric_limits<int>::max());
            if (previousCaption) {
                e->setAccessibleName(quantity);
                previousCaption->setBuddy(e);
            }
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
            const PictureWords words = pictureWords(c.picture);
            p->setAccessibleName(QString::fromUtf8(words.name));
            p->setAccessibleDescription(QString::fromUtf8(words.description));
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
    for (const char* name : declaration.focusOrder) {
        QWidget* w = controls_.value(QString::fromUtf8(name));
        Q_ASSERT(w);
        if (previous && w)
            setTabOrder(previous, w);
        previous = w;
    }
}

void Screen::place(const ScreenDeclaration& declaration)
{
    const QSize size(twipsToPixels(declaration.width), twipsToPixels(declaration.height));
    setFixedSize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    switch (declaration.placement) {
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
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
        // A result label's name carries its value, which is what is read out.
        const QString quantity = resultQuantities_.value(l);
        if (!quantity.isEmpty())
            l->setAccessibleName(
                text.isEmpty() ? quantity : QStringLiteral("%1: %2").arg(quantity, text));
    }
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
    // The warning is not for the eyes only.
    w->setAccessibleDescription(
        colour == Colour::Red ? QStringLiteral("выше допустимого значения") : QString());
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
