// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/shell.h"
#include "assets/chart.h"

#include "core/fault.h"
#include "framework/language.h"
#include "framework/placing.h"
#include "framework/screen.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <utility>

// The system locale's decimal point reduced to one character: a comma gives ',', and any other
// point gives '.'.
char systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QLatin1String(",") ? ',' : '.';
}

namespace {

// The help pages are compiled in: one per screen, linked to each other.
QString helpPage(ScreenId id)
{
    // For example, ScreenId 3 gives "form3.html"; helpPageUrl() puts it under the folder of the
    // chosen language.
    return QStringLiteral("form%1.html").arg(int(id));
}

} // namespace

// The separator is read from the system locale once and handed to the pictures. The native filter
// lets nativeEventFilter() see each X event before Qt handles it, and the destructor removes it
// again.
Shell::Shell(Factory factory)
    : factory_(std::move(factory))
    , separator_(systemDecimalSeparator())
{
    setPictureSeparator(separator_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Shell::~Shell()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    // The other windows first: they may look at the screens and the session.
    for (const QPointer<QWidget>& w : std::as_const(windows_))
        delete w.data();
    // A QPointer whose screen was already deleted gives nullptr here, and deleting nullptr does
    // nothing.
    for (auto& s : screens_)
        delete s.data();
    delete help_.data();
}

Screen* Shell::find(ScreenId id) const
{
    // Screen ids count from 1 (discardAll walks 1 to kScreenCount), so Form1 is slot 0. The result
    // is nullptr when the screen was never made or has been deleted since.
    return screens_[size_t(int(id) - 1)].data();
}

Screen& Shell::screen(ScreenId id)
{
    // Makes the screen through the factory at its first use; from then on the slot holds it until
    // discard() or finishRun() empties it.
    QPointer<Screen>& s = slot(id);
    if (!s)
        s = factory_(*this, id).release();
    return *s;
}

void Shell::show(ScreenId id)
{
    // This is tested before screen() creates the screen, so load() runs only for a new one. If
    // load() throws, the half-made screen is discarded so that the next showing builds it afresh,
    // and the fault still reaches the caller.
    const bool created = !find(id);
    Screen& s = screen(id);
    if (created) {
        try {
            s.load();
        } catch (...) {
            discard(id);
            throw;
        }
    }
    // The owner is taken before this screen shows. placeAtFirstShowing() acts only at the first
    // showing, so a screen shown again keeps its place.
    s.placeAtFirstShowing(front());
    s.show();
    s.raise();
    s.activateWindow();
    // front() falls back to this when no screen is active.
    lastShown_ = &s;
}

void Shell::hide(ScreenId id)
{
    if (Screen* s = find(id))
        s->hide();
}

void Shell::discard(ScreenId id)
{
    // The slot is emptied before the hide, so find() and the visibility checks that the hide sets
    // off no longer count this screen. deleteLater() is used because the call can come from the
    // screen's own close event.
    if (Screen* s = slot(id).data()) {
        slot(id) = nullptr;
        s->hide();
        s->deleteLater();
    }
}

void Shell::discardAll()
{
    for (int id = 1; id <= kScreenCount; ++id)
        discard(ScreenId(id));
}

Screen* Shell::front() const
{
    // The choice goes in this order: the active visible screen, then the last one shown if it is
    // still visible, then the visible screen with the highest id. With nothing visible the result
    // is nullptr.
    for (const auto& s : screens_)
        if (s && s->isVisible() && s->isActiveWindow())
            return s.data();
    if (lastShown_ && lastShown_->isVisible())
        return lastShown_.data();
    for (auto it = screens_.rbegin(); it != screens_.rend(); ++it)
        if (*it && (*it)->isVisible())
            return it->data();
    return nullptr;
}

bool Shell::mayEnd()
{
    // With no guard the run may end unless a question is already open. A second request made while
    // the guard's question is open (for example, another close) is refused and does not ask again.
    if (!endGuard_ || asking_)
        return !asking_;
    asking_ = true;
    const bool may = endGuard_();
    asking_ = false;
    return may;
}

void Shell::keepOnView(Screen* closed)
{
    // Picks the closed screen itself, else the existing screen with the highest id, even a hidden
    // one. If no screen exists, Form1 is shown fresh.
    Screen* s = closed;
    for (auto it = screens_.rbegin(); !s && it != screens_.rend(); ++it)
        s = it->data();
    if (!s) {
        show(ScreenId::Form1);
        return;
    }
    // After the close that asked has hidden it.
    QMetaObject::invokeMethod(s, &Screen::showAgain, Qt::QueuedConnection);
}

void Shell::endRun()
{
    // A refused end with no window on view brings a screen back, so the run never goes on with
    // nothing to show.
    if (ending_)
        return;
    if (!mayEnd()) {
        if (!front())
            keepOnView(nullptr);
        return;
    }
    finishRun();
}

void Shell::finishRun()
{
    if (ending_)
        return;
    // ending_ is set first, so the close and hide events that follow return at once from
    // closedByUser() and screenHidden(). Slots are emptied before each close.
    ending_ = true;
    for (auto& s : screens_) {
        if (Screen* screen = s.data()) {
            s = nullptr;
            screen->close();
            screen->deleteLater();
        }
    }
    for (const QPointer<QWidget>& w : std::as_const(windows_)) {
        if (w) {
            w->close();
            w->deleteLater();
        }
    }
    if (help_)
        help_->deleteLater();
    ended_ = true;
    Q_EMIT runEnded();
    QCoreApplication::quit();
}

void Shell::closedByUser(ScreenId id)
{
    if (ending_)
        return;
    // last means that no screen other than the closing one is visible. For example, with Form1 and
    // Form2 shown, closing Form2 only discards it; closing the sole remaining one asks the guard,
    // and a refusal shows it again.
    Screen* closing = find(id);
    const bool last = std::none_of(screens_.begin(), screens_.end(),
        [&](const QPointer<Screen>& s) { return s && s != closing && s->isVisible(); });
    if (last) {
        if (!mayEnd()) {
            keepOnView(closing);
            return;
        }
        discard(id);
        finishRun();
        return;
    }
    discard(id);
    endIfNothingVisible();
}

void Shell::endIfNothingVisible()
{
    if (ending_)
        return;
    for (const auto& s : screens_)
        if (s && s->isVisible())
            return;
    endRun();
}

void Shell::screenHidden()
{
    // Many hides in one pass of the event loop queue a single check.
    if (ending_ || checkPending_)
        return;
    checkPending_ = true;
    QMetaObject::invokeMethod(this, &Shell::checkAfterHide, Qt::QueuedConnection);
}

void Shell::checkAfterHide()
{
    checkPending_ = false;
    // A fault message still open is answered first: the handler that raised
    // it looks again once it is closed.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return;
    endIfNothingVisible();
}

bool Shell::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // The high bit of response_type marks an event sent by another client; it is masked off so
    // both kinds of destroy notice count.
    if (type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    // Its screens, and the fault message while one is open.
    QList<QWidget*> windows(screens_.begin(), screens_.end());
    windows.append(QApplication::activeModalWidget());
    for (QWidget* w : windows) {
        // lost_ records each window only once, however many notices arrive for it. The filter
        // returns false so that Qt still handles the event.
        if (w && w->internalWinId() == gone && !lost_.contains(w)) {
            lost_.append(w);
            // Outside the platform's event handling.
            QMetaObject::invokeMethod(this, &Shell::closeLost, Qt::QueuedConnection);
        }
    }
    return false;
}

void Shell::closeLost()
{
    // As if by their close boxes. A fault message open meanwhile is answered
    // if it is the one lost; the screens wait for the handler that raised it
    // to return, since closing one destroys it.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        // While a box is open, only that box is closed here, and only if it is among the lost
        // windows. Lost screens are retried every 100 ms until no box is open.
        if (lost_.removeAll(modal) > 0)
            modal->close();
        // A box no handler waits on (the about box, opened without a loop of
        // its own) returns to nobody: look again once it is gone.
        if (!lost_.isEmpty())
            QTimer::singleShot(100, this, &Shell::closeLost);
        return;
    }
    // lost_ is emptied before the closes, since each close can run closedByUser() and further
    // events.
    const QList<QPointer<QWidget>> lost = std::exchange(lost_, {});
    for (const QPointer<QWidget>& w : lost)
        if (w)
            w->close();
}

void Shell::guarded(Screen* screen, const std::function<void()>& handler)
{
    try {
        // Only a Fault is caught and counted; any other exception goes on to the caller. Windows
        // lost while the handler ran are closed afterwards.
        handler();
    } catch (const Fault& fault) {
        ++faultsReported_;
        showMessage(screen, faultMessage(fault, screen ? &screen->declaration() : nullptr));
    }
    closeLost();
    // A move can hide the last visible window too: a core screen left after
    // the transformer screen under it was closed.
    endIfNothingVisible();
}

void Shell::showMessage(QWidget* parent, const QString& message, MessageKind kind)
{
    // The signal is sent before exec(), which blocks in the box's own loop until it is answered. A
    // parent that is not visible is replaced by no parent.
    Q_EMIT faultReported(message);
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
        : kind == MessageKind::Warning                              ? QMessageBox::Warning
                                                                    : QMessageBox::Critical;
    QMessageBox box(icon, tr("Однотакт"), message, QMessageBox::Ok,
        parent && parent->isVisible() ? parent : nullptr);
    box.setObjectName(QStringLiteral("FaultMessage"));
    box.exec();
}

bool Shell::askToDelete(QWidget* parent, const QString& question, const QString& objectName)
{
    // No is the default button, so Enter never deletes. Only Yes returns true.
    QMessageBox box(QMessageBox::Question, tr("Однотакт"), question,
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(objectName);
    box.button(QMessageBox::Yes)->setText(tr("Удалить"));
    box.button(QMessageBox::No)->setText(tr("Отмена"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QWidget& Shell::window(const QString& name, const std::function<QWidget*()>& create)
{
    // operator[] adds an empty entry for a new name. create runs only when the entry is empty or
    // its window has been deleted.
    QPointer<QWidget>& w = windows_[name];
    if (!w)
        w = create();
    return *w;
}

QWidget* Shell::findWindow(const QString& name) const
{
    const auto it = windows_.find(name);
    return it == windows_.end() ? nullptr : it->data();
}

void Shell::present(QWidget& window)
{
    // Only a window being opened is placed, so an open window stays where it is. The owner falls
    // back to front() when the active window is missing, hidden or the window itself.
    if (!window.isVisible()) {
        // The window whose menu or key opened it.
        QWidget* owner = QApplication::activeWindow();
        if (!owner || owner == &window || !owner->isVisible())
            owner = front();
        placeWindow(window, owner, Opening::Beside);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void Shell::showHelp(ScreenId id)
{
    showHelpPage(helpPage(id));
}

QUrl helpPageUrl(const QString& page, Language language)
{
    // The English pages lie in a folder of their own under the same names,
    // so that links between pages hold in both.
    return QUrl(QStringLiteral("qrc:/help/")
        + (language == Language::English ? QStringLiteral("en/") : QString()) + page);
}

void Shell::showHelpPage(const QString& page)
{
    // One browser with no parent, made at its first use and reused for every page.
    if (!help_) {
        auto* browser = new QTextBrowser;
        browser->setObjectName(QStringLiteral("HelpWindow"));
        browser->setOpenLinks(true);
        browser->setOpenExternalLinks(false);
        browser->resize(640, 560);
        help_ = browser;
    }
    auto* browser = static_cast<QTextBrowser*>(help_.data());
    browser->setWindowTitle(tr("Как пользоваться — Однотакт"));
    browser->setSource(helpPageUrl(page, currentLanguage()));
    present(*browser);
}

void Shell::chooseLanguage(Language language)
{
    // The choice is remembered even when it is the language already in use.
    rememberLanguage(language);
    if (language == currentLanguage())
        return;
    applyLanguage(language);
    // The help window shows the page it shows in the other language.
    if (auto* browser = static_cast<QTextBrowser*>(help_.data())) {
        browser->setWindowTitle(tr("Как пользоваться — Однотакт"));
        // fileName() keeps only the page, so qrc:/help/en/form3.html becomes form3.html and is
        // found again under the new language's folder.
        browser->setSource(helpPageUrl(browser->source().fileName(), language));
    }
}

void Shell::showAbout(QWidget* parent)
{
    // A qrc: URL becomes a ":" resource path for QFile, so qrc:/help/en/about.html gives
    // :/help/en/about.html. A page that fails to open leaves the box empty.
    QFile page(helpPageUrl(QStringLiteral("about.html"), currentLanguage())
                   .toString()
                   .replace(QLatin1String("qrc:"), QLatin1String(":")));
    QString text = page.open(QIODevice::ReadOnly) ? QString::fromUtf8(page.readAll()) : QString();
    text.replace(QLatin1String("%VERSION%"), QCoreApplication::applicationVersion());
    auto* box
        = new QMessageBox(QMessageBox::NoIcon, tr("О программе"), text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("AboutBox"));
    box->setTextFormat(Qt::RichText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, without a loop of its own, and the box deletes itself when it
    // closes.
    box->open();
}

QString faultMessage(const Fault& fault, const ScreenDeclaration* screen)
{
    const QuantityInfo& info = describe(fault.quantity());
    const ControlDeclaration* control = screen ? screen->findBound(fault.quantity()) : nullptr;
    const QString caption
        = control ? QString::fromStdString(screen->captionOf(*control)) : QString();
    // The field's caption in «» when the quantity is bound to a control on the screen; otherwise
    // the quantity's translated description.
    const QString named = caption.isEmpty()
        ? QCoreApplication::translate("Quantity", info.description)
        : Shell::tr("«%1»").arg(caption);

    QString message = Shell::tr("Ошибка вычисления: %1.\n")
                          .arg(QCoreApplication::translate("Fault", faultKindText(fault.kind())));
    // A reading fault says that the number is out of range, naming the field when there is one;
    // any other fault says which quantity could not be calculated. Advice, when present, follows
    // on a line of its own.
    if (fault.origin() == FaultOrigin::Reading) {
        message += caption.isEmpty()
            ? Shell::tr("Число не помещается в диапазон: %1.").arg(named)
            : Shell::tr("Число в поле %1 не помещается в диапазон.").arg(named);
    } else {
        message += Shell::tr("Не удалось вычислить %1.").arg(named);
    }
    if (!fault.advice().empty())
        message += QLatin1Char('\n') + QString::fromStdString(fault.advice());
    return message;
}
