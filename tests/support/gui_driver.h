// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/start.h"
#include "framework/screen.h"
#include "framework/shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>

// The top-level window of that object name, shown or hidden, or only on
// view; nullptr if there is none.
inline QWidget* topLevel(const char* name, bool shownOnly = false)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && (!shownOnly || w->isVisible()))
            return w;
    return nullptr;
}

inline QWidget* shownWindow(const char* name)
{
    return topLevel(name, true);
}

// A named part of a window; throws, which fails a test, where there is none.
template <class W> W* part(QWidget* window, const char* name)
{
    auto* w = window ? window->findChild<W*>(QLatin1String(name)) : nullptr;
    if (!w)
        throw std::logic_error(std::string("no ") + name);
    return w;
}

// Drives a whole run in-process, as main does, by quantity: types into the
// field bound to a quantity, reads the result label bound to one, clicks
// buttons by their design names. Every modal fault message it raises is
// dismissed and kept, so that nothing can hang on one. Shared by the GUI
// tests, the screenshot walker and the benchmarks. A control that does not
// exist throws, which fails a test.
class Driver {
public:
    using Typed = std::initializer_list<std::pair<Quantity, const char*>>;

    explicit Driver(const QString& designFile = {})
        : shell((installQuietHandler(), startOdnotakt(designFile)))
    {
        dismisser.setInterval(5);
        QObject::connect(&dismisser, &QTimer::timeout, &dismisser, [this] { dismiss(); });
        dismisser.start();
    }

    Screen* find(ScreenId id) const { return shell->find(id); }
    Screen& screen(ScreenId id) const
    {
        Screen* s = shell->find(id);
        if (!s)
            throw std::logic_error("screen Form" + std::to_string(int(id)) + " does not exist");
        return *s;
    }
    bool visible(ScreenId id) const
    {
        const Screen* s = shell->find(id);
        return s && s->isVisible();
    }
    QWidget* control(ScreenId id, const char* name) const { return screen(id).control(name); }
    QWidget* control(ScreenId id, Quantity quantity) const { return screen(id).control(quantity); }
    QString text(ScreenId id, Quantity quantity) const
    {
        return QString::fromStdString(screen(id).text(quantity));
    }
    void type(ScreenId id, Quantity quantity, const QString& value) const
    {
        auto* edit = qobject_cast<QLineEdit*>(control(id, quantity));
        if (!edit)
            throw std::logic_error(std::string(describe(quantity).name) + " is no text field");
        edit->setText(value);
    }
    void type(ScreenId id, Typed values) const
    {
        for (const auto& [quantity, text] : values)
            type(id, quantity, QString::fromUtf8(text));
    }
    void click(ScreenId id, const char* name) const
    {
        auto* b = qobject_cast<QPushButton*>(control(id, name));
        if (!b)
            throw std::logic_error(std::string(name) + " is no button");
        b->click();
    }
    QColor colour(ScreenId id, Quantity quantity) const
    {
        return control(id, quantity)->palette().color(QPalette::WindowText);
    }
    // Lets deleteLater() take effect.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Shell> shell;
    QStringList messages; // every fault message shown, in order
    QList<QMessageBox::Icon> icons; // and the icon of each
    // A test's own answer to a message box; true when it has answered it.
    std::function<bool(QMessageBox*)> answer;
    // How the question about unsaved work is answered, and how often it was
    // asked.
    QMessageBox::StandardButton saveAnswer = QMessageBox::Discard;
    int saveQuestions = 0;

private:
    static int installQuietHandler()
    {
        static const bool installed = [] {
            const QtMessageHandler previous = qInstallMessageHandler(nullptr);
            qInstallMessageHandler(previous);
            previousHandler() = previous;
            qInstallMessageHandler(&Driver::quiet);
            return true;
        }();
        return installed ? 0 : 1;
    }
    static QtMessageHandler& previousHandler()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void quiet(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (message.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (previousHandler())
            previousHandler()(type, context, message);
    }
    void dismiss()
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->objectName() == QLatin1String("FaultMessage")) {
                messages << box->text();
                icons << box->icon();
            }
            if (answer && answer(box))
                return;
            // Unsaved work is let go unless a test says otherwise.
            if (box->objectName() == QLatin1String("SaveQuestion")) {
                ++saveQuestions;
                box->done(saveAnswer);
                return;
            }
            box->done(QMessageBox::Ok);
        }
    }
    QTimer dismisser;
};
