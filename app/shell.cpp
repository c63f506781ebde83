// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shell.h"

#include "app/desktop_identity.h"
#include "app/screen.h"
#include "app/screens.h"
#include "app/start.h"
#include "core/fault.h"

#include <QApplication>
#include <QFont>
#include <QLocale>
#include <QMessageBox>

namespace {
char systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point == QLatin1String(",") ? ',' : '.';
}
} // namespace

Shell::Shell()
    : separator_(systemDecimalSeparator())
{
}

Shell::~Shell()
{
    for (auto& s : screens_)
        delete s.data();
}

Screen* Shell::find(ScreenId id) const
{
    return screens_[size_t(int(id) - 1)].data();
}

Screen& Shell::screen(ScreenId id)
{
    QPointer<Screen>& s = slot(id);
    if (!s)
        s = createScreen(*this, id).release();
    return *s;
}

void Shell::show(ScreenId id)
{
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
    s.show();
    s.raise();
    s.activateWindow();
}

void Shell::hide(ScreenId id)
{
    if (Screen* s = find(id))
        s->hide();
}

void Shell::discard(ScreenId id)
{
    if (Screen* s = slot(id).data()) {
        slot(id) = nullptr;
        s->hide();
        s->deleteLater();
    }
}

void Shell::endRun()
{
    if (ending_)
        return;
    ending_ = true;
    for (auto& s : screens_) {
        if (Screen* screen = s.data()) {
            s = nullptr;
            screen->close();
            screen->deleteLater();
        }
    }
    ended_ = true;
    Q_EMIT runEnded();
    QCoreApplication::quit();
}

void Shell::closedByUser(ScreenId id)
{
    if (ending_)
        return;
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

void Shell::guarded(QWidget* parent, const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Fault& fault) {
        ++faultsReported_;
        const QString message = faultMessage(fault);
        Q_EMIT faultReported(message);
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Однотакт"), message, QMessageBox::Ok,
            parent && parent->isVisible() ? parent : nullptr);
        box.setObjectName(QStringLiteral("FaultMessage"));
        box.exec();
    }
    // A move can hide the last visible window too: a core screen left after
    // the transformer screen under it was closed.
    endIfNothingVisible();
}

QString faultMessage(const Fault& fault)
{
    return QStringLiteral("Ошибка вычисления: %1.\nНе удалось вычислить %2.")
        .arg(QString::fromUtf8(faultKindText(fault.kind())),
            QString::fromStdString(fault.quantity()));
}

std::unique_ptr<Shell> startOdnotakt()
{
    // The design's captions are in MS Sans Serif, which Linux lacks; a narrow
    // face with Cyrillic glyphs keeps them inside their controls.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
            QStringLiteral("DejaVu Sans")});
    QApplication::setQuitOnLastWindowClosed(false);
    applyDesktopIdentity();
    auto shell = std::make_unique<Shell>();
    shell->show(ScreenId::Form1);
    return shell;
}
