// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/screen.h"
#include "app/shell.h"
#include "app/start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>

// Drives a whole run in-process, as main does, and dismisses every modal
// fault message it raises so that no test can hang on one.
class Driver {
public:
    Driver()
        : shell((installQuietHandler(), startOdnotakt()))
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
            QTest::qFail("screen does not exist", __FILE__, __LINE__);
        return *s;
    }
    bool visible(ScreenId id) const
    {
        const Screen* s = shell->find(id);
        return s && s->isVisible();
    }
    QWidget* control(ScreenId id, const char* name) const { return screen(id).control(name); }
    QString text(ScreenId id, const char* name) const
    {
        return QString::fromStdString(screen(id).text(name));
    }
    void type(ScreenId id, const char* name, const QString& value) const
    {
        auto* edit = qobject_cast<QLineEdit*>(control(id, name));
        if (!edit)
            QTest::qFail("no such text field", __FILE__, __LINE__);
        edit->setText(value);
    }
    void click(ScreenId id, const char* name) const
    {
        auto* b = qobject_cast<QPushButton*>(control(id, name));
        if (!b)
            QTest::qFail("no such button", __FILE__, __LINE__);
        b->click();
    }
    QColor colour(ScreenId id, const char* name) const
    {
        return control(id, name)->palette().color(QPalette::WindowText);
    }
    // Lets deleteLater() take effect.
    static void settle()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<Shell> shell;
    QStringList messages; // every fault message shown, in order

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
            messages << box->text();
            box->done(QMessageBox::Ok);
        }
    }
    QTimer dismisser;
};
