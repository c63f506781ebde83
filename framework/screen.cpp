// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/screen.h"

#include "assets/pictures.h"
#include "core/numbers.h"
#include "framework/language.h"
#include "framework/live_curves.h"
#include "framework/placing.h"
#include "framework/shell.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <limits>
#include <tuple>
#include <utility>

#include <algorithm>

namespace {

// What a field that holds no number says, in its tooltip and to a screen
// reader.
QString notANumberText()
{
    return QCoreApplication::translate("Screen", "не число — читается как 0");
}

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

// The style of the system, less the icons of a menu bar's extension button:
// Qt loads them (an image decoder and its plugins) whenever a menu bar is
// made, and these menu bars are never too narrow to need the button.
class MenuBarStyle : public QProxyStyle {
public:
    QIcon standardIcon(
        StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton
            || icon == SP_ToolBarVerticalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

QRect pixels(const ControlDeclaration& c)
{
    return {twipsToPixels(c.left), twipsToPixels(c.top), twipsToPixels(c.width),
        twipsToPixels(c.height)};
}

// The width a line edit shows its text in.
int textWidth(const QLineEdit* edit)
{
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
        : 0;
    const QRect contents
        = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    // QLineEdit keeps two pixels clear on either side of its text.
    return contents.marginsRemoved(edit->textMargins()).width() - 4;
}

} // namespace

Screen::Screen(Shell& shell, const ScreenDeclaration& declaration)
    : ScreenTexts(declaration)
    , shell_(shell)
{
    setObjectName(QStringLiteral("Form%1").arg(int(declaration.id)));
    buildMenus();
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    build();
    retranslate();
    makeCurvePicturesLive(*this, shell_.tubeSession());
    place();
}

void prepareScreenStyle()
{
    static const bool prepared = [] {
        // The bar belongs inside each window, above the client area, which
        // keeps its place only so. Asking for a desktop's global menu would
        // also cost a session-bus round trip before the first frame.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        QApplication::setStyle(new MenuBarStyle);
        return true;
    }();
    Q_UNUSED(prepared);
}

void Screen::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    // The captions' face, already loaded, not a second one for two words.
    menuBar_->setFont(captionFont(9));

    fileMenu_ = menuBar_->addMenu(QString());
    fileMenu_->setObjectName(QStringLiteral("menuFile"));
    exitAction_ = fileMenu_->addAction(QString());
    exitAction_->setObjectName(QStringLiteral("actionExit"));
    exitAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(exitAction_, &QAction::triggered, this, [this] { shell_.endRun(); });

    viewMenu_ = menuBar_->addMenu(QString());
    viewMenu_->setObjectName(QStringLiteral("menuView"));
    languageMenu_ = viewMenu_->addMenu(QString());
    languageMenu_->setObjectName(QStringLiteral("menuLanguage"));
    auto* languages = new QActionGroup(languageMenu_);
    // Each language is named in itself, so that a user who cannot read the
    // other finds their own.
    for (const auto& [language, name, objectName] :
        {std::tuple {
             Language::Russian, QStringLiteral("Русский"), QStringLiteral("actionLanguageRussian")},
            std::tuple {Language::English, QStringLiteral("English"),
                QStringLiteral("actionLanguageEnglish")}}) {
        QAction* a = languageMenu_->addAction(name);
        a->setObjectName(objectName);
        a->setCheckable(true);
        a->setData(int(language));
        languages->addAction(a);
        connect(
            a, &QAction::triggered, this, [this, language] { shell_.chooseLanguage(language); });
    }

    helpMenu_ = menuBar_->addMenu(QString());
    helpMenu_->setObjectName(QStringLiteral("menuHelp"));
    helpAction_ = helpMenu_->addAction(QString());
    helpAction_->setObjectName(QStringLiteral("actionHelp"));
    helpAction_->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpAction_, &QAction::triggered, this, [this] { shell_.showHelp(id()); });
    aboutAction_ = helpMenu_->addAction(QString());
    aboutAction_->setObjectName(QStringLiteral("actionAbout"));
    connect(aboutAction_, &QAction::triggered, this, [this] { shell_.showAbout(this); });
}

void Screen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void Screen::retranslate()
{
    setWindowTitle(QString::fromStdString(declaredText(declaration().title)));
    fileMenu_->setTitle(tr("&Файл"));
    exitAction_->setText(tr("В&ыход"));
    viewMenu_->setTitle(tr("&Вид"));
    languageMenu_->setTitle(tr("&Язык"));
    for (QAction* a : languageMenu_->actions())
        a->setChecked(a->data().toInt() == int(currentLanguage()));
    helpMenu_->setTitle(tr("&Справка"));
    helpAction_->setText(tr("&Как пользоваться"));
    aboutAction_->setText(tr("&О программе"));

    for (const ControlDeclaration& c : declaration().controls) {
        QWidget* w = control(c.name);
        const QString caption = QString::fromStdString(declaredText(c.caption));
        if (c.kind == ControlKind::Button) {
            static_cast<QPushButton*>(w)->setText(caption);
        } else if (c.kind == ControlKind::Label && c.quantity.isNone()) {
            static_cast<QLabel*>(w)->setText(caption);
        } else if (c.kind == ControlKind::Image || c.kind == ControlKind::Picture) {
            w->setAccessibleName(pictureAccessibleName(c.picture));
            w->setAccessibleDescription(pictureDescription(c.picture));
        } else {
            // A field or a result: its name for a screen reader, its marks.
            captions_.insert(w, QString::fromStdString(declaration().captionOf(c)));
            const bool warnedNow = warned(c);
            if (auto* e = qobject_cast<QLineEdit*>(w)) {
                describeValue(e, e->text());
                if (markedNotANumber(e)) {
                    e->setToolTip(notANumberText());
                    e->setAccessibleDescription(notANumberText());
                }
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                describeValue(l, l->text());
            }
            if (warnedNow)
                showWarning(w, true);
        }
    }
    if (readAsZeroNote_)
        showReadAsZeroNote();
}

QMenu* Screen::addMenu(const QString& title, const QString& objectName)
{
    auto* menu = new QMenu(title, menuBar_);
    menu->setObjectName(objectName);
    auto* help = menuBar_->findChild<QMenu*>(QStringLiteral("menuHelp"));
    menuBar_->insertMenu(help->menuAction(), menu);
    return menu;
}

void Screen::build()
{
    for (const ControlDeclaration& c : declaration().controls) {
        QWidget* w = nullptr;
        // The texts, and what a screen reader says, are set by
        // retranslate().
        switch (c.kind) {
        case ControlKind::Label: {
            auto* l = new QLabel(client_);
            l->setTextFormat(Qt::PlainText);
            l->setWordWrap(true);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            w = l;
            break;
        }
        case ControlKind::Text: {
            auto* e = new QLineEdit(client_);
            // Nothing typed is cut off, however long.
            e->setMaxLength(std::numeric_limits<int>::max());
            connect(e, &QLineEdit::textChanged, this,
                [this, e](const QString& text) { describeValue(e, text); });
            w = e;
            break;
        }
        case ControlKind::Button: {
            auto* b = new QPushButton(client_);
            b->setAutoDefault(false);
            b->setDefault(false);
            w = b;
            break;
        }
        case ControlKind::Image:
        case ControlKind::Picture: {
            auto* p = new PictureView(c.picture, client_);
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
    // Enter in a field presses the button that calculates from it.
    for (const ControlDeclaration& c : declaration().controls) {
        if (const ControlDeclaration* b = declaration().enterButtonOf(c)) {
            auto* button = qobject_cast<QPushButton*>(control(b->name));
            connect(qobject_cast<QLineEdit*>(control(c.name)), &QLineEdit::returnPressed, button,
                &QPushButton::click);
        }
    }
    QWidget* previous = nullptr;
    for (const char* name : declaration().focusOrder) {
        QWidget* w = control(name);
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
}

void Screen::place()
{
    const QSize client(twipsToPixels(declaration().width), twipsToPixels(declaration().height));
    const int bar = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, client.width(), bar);
    client_->setGeometry(QRect(QPoint(0, bar), client));
    setFixedSize(client.width(), client.height() + bar);
}

void Screen::placeAtFirstShowing(const QWidget* owner)
{
    if (std::exchange(placed_, true))
        return;
    const QRect desktop = availableArea(owner);
    switch (declaration().placement) {
    case Placement::Default:
        placeWindow(*this, owner, Opening::Over);
        return;
    case Placement::TopLeft:
        // 60 by 450 twips in from the screen's top-left corner.
        setGeometry(
            QRect(desktop.topLeft() + QPoint(twipsToPixels(60), twipsToPixels(450)), size()));
        break;
    case Placement::Centred: {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(desktop.center());
        setGeometry(r);
        break;
    }
    }
    placeWindow(*this, owner, Opening::OwnPlace);
}

QWidget* Screen::control(std::string_view name) const
{
    QWidget* w = controls_.value(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (!w)
        throw DeclarationError(
            "Form" + std::to_string(int(id())) + " has no control " + std::string(name));
    return w;
}

QWidget* Screen::control(Quantity quantity) const
{
    return control(declaration().bound(quantity).name);
}

std::string Screen::text(const ControlDeclaration& c) const
{
    QWidget* w = control(c.name);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text().toStdString();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text().toStdString();
    return {};
}

void Screen::setText(const ControlDeclaration& c, const std::string& value)
{
    QWidget* w = control(c.name);
    const QString text = QString::fromStdString(value);
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
        // A number longer than its field shows its leading digits.
        e->setCursorPosition(0);
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
        describeValue(l, text);
    }
}

namespace {

const char* const kNotANumberProperty = "notANumber";

// A field whose text is no number: its frame, its tooltip and what a screen
// reader says. The frame is drawn by a style sheet of its own while marked
// only, so the other fields keep the system's look and nothing is paid for
// them; the field keeps its size and place.
void markNotANumber(QLineEdit* field, bool marked)
{
    if (field->property(kNotANumberProperty).toBool() == marked)
        return;
    field->setProperty(kNotANumberProperty, marked);
    field->setStyleSheet(
        marked ? QStringLiteral("QLineEdit { border: 2px solid rgb(230, 120, 0); }") : QString());
    field->setAccessibleDescription(marked ? notANumberText() : QString());
}

} // namespace

void Screen::describeValue(QWidget* widget, const QString& text)
{
    const QString caption = captions_.value(widget);
    bool clipped = false;
    auto* field = qobject_cast<QLineEdit*>(widget);
    if (field)
        clipped = field->fontMetrics().horizontalAdvance(text) > textWidth(field);
    else
        clipped = widget->fontMetrics().horizontalAdvance(text) > widget->contentsRect().width();
    // An empty field the user has not filled is no fault of itself: it is
    // marked once a calculation has read it as 0, and while it stays empty.
    const bool blank = text.trimmed().isEmpty();
    const bool notANumber = field
        && (blank ? readAsZeroField(field)
                  : !readsAsNumber(text.toStdString()) && !isNoData(text.toStdString()));
    if (field)
        markNotANumber(field, notANumber);
    widget->setToolTip(notANumber ? notANumberText() : clipped ? text : QString());
    // A result label's name carries its value, which is what is read out; a
    // field's value is read out by itself unless it does not show whole.
    const bool withValue = qobject_cast<QLabel*>(widget) ? !text.isEmpty() : clipped;
    widget->setAccessibleName(withValue ? QStringLiteral("%1: %2").arg(caption, text) : caption);
}

namespace {
const QColor kWarningColour(255, 0, 0);
}

void showWarning(QWidget* widget, bool above)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, above ? kWarningColour : QColor(0, 0, 0));
    widget->setPalette(palette);
    // The warning is not for the eyes only.
    widget->setAccessibleDescription(
        above ? QCoreApplication::translate("Screen", "выше допустимого значения") : QString());
}

void Screen::setColour(const ControlDeclaration& c, Colour colour)
{
    showWarning(control(c.name), colour == Colour::Red);
}

bool Screen::warned(const ControlDeclaration& c) const
{
    return control(c.name)->palette().color(QPalette::WindowText) == kWarningColour;
}

bool Screen::markedNotANumber(const QWidget* field)
{
    return field->property(kNotANumberProperty).toBool();
}

void Screen::readAsZero(const ControlDeclaration& c)
{
    // An empty field the user never touched is marked once a calculation
    // reads it.
    if (auto* field = qobject_cast<QLineEdit*>(control(c.name))) {
        markNotANumber(field, true);
        field->setToolTip(notANumberText());
    }
    if (!readAsZero_.contains(&c)) {
        readAsZero_.append(&c);
        showReadAsZeroNote();
    }
}

bool Screen::readAsZeroField(const QWidget* field) const
{
    return std::any_of(readAsZero_.begin(), readAsZero_.end(),
        [&](const ControlDeclaration* c) { return control(c->name) == field; });
}

QString Screen::readAsZeroNote() const
{
    return readAsZeroNote_ && !readAsZeroNote_->isHidden() ? readAsZeroNote_->text() : QString();
}

void Screen::showReadAsZeroNote()
{
    const bool shown = !readAsZero_.isEmpty();
    if (!readAsZeroNote_ && !shown)
        return;
    if (!readAsZeroNote_) {
        readAsZeroNote_ = new QLabel(this);
        readAsZeroNote_->setObjectName(QStringLiteral("readAsZeroNote"));
        readAsZeroNote_->setTextFormat(Qt::PlainText);
        readAsZeroNote_->setWordWrap(true);
        readAsZeroNote_->setContentsMargins(4, 2, 4, 2);
        QFont font = captionFont(9);
        font.setBold(false);
        readAsZeroNote_->setFont(font);
        QPalette palette = readAsZeroNote_->palette();
        palette.setColor(QPalette::WindowText, QColor(160, 70, 0));
        readAsZeroNote_->setPalette(palette);
    }
    QStringList captions;
    for (const ControlDeclaration* c : std::as_const(readAsZero_))
        captions.append(QString::fromStdString(declaration().captionOf(*c)));
    readAsZeroNote_->setText(
        tr("Рассчитано с пустыми или нечисловыми полями, прочитанными как 0: %1")
            .arg(captions.join(QStringLiteral(", "))));
    // Below the declared client area, which keeps its size and place.
    const QRect client = client_->geometry();
    const int height = shown ? readAsZeroNote_->heightForWidth(client.width()) : 0;
    readAsZeroNote_->setGeometry(client.left(), client.bottom() + 1, client.width(), height);
    readAsZeroNote_->setVisible(shown);
    setFixedSize(client.width(), client.bottom() + 1 + height);
}

void Screen::showAgain()
{
    hide();
    destroy();
    show();
    raise();
    activateWindow();
}

Steps Screen::steps()
{
    // A new calculation: the note is about the fields it reads.
    readAsZero_.clear();
    showReadAsZeroNote();
    return Steps(shell_.state(), *this, shell_.decimalSeparator());
}

void Screen::onClick(const char* name, std::function<void()> handler)
{
    auto* b = qobject_cast<QPushButton*>(control(name));
    if (!b)
        throw DeclarationError(std::string(name) + " is not a button");
    connect(b, &QPushButton::clicked, this,
        [this, handler = std::move(handler)] { shell_.guarded(this, handler); });
}

void Screen::onCalculate(const char* button, std::function<void()> handler)
{
    calculation_ = std::move(handler);
    onClick(button, [this] { calculate(); });
}

void Screen::calculate()
{
    if (calculation_)
        calculation_();
}

void Screen::keyPressEvent(QKeyEvent* event)
{
    // Enter on a focused button presses it, as a dialog's buttons do; a
    // field's Enter was taken by the field itself.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && declaration().enterKeys
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && isAncestorOf(b)) {
            b->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Screen::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        shell_.closedByUser(id());
}

void Screen::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    shell_.screenHidden();
}
