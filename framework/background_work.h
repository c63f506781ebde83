// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QWidget>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;

// Work that runs beside the window, one job at a time for its owner. The
// job runs on its own thread with a stop flag and hands back what to do
// with its result; that runs on the owner's thread afterwards, unless the
// job was cancelled or another one started since, in which case it is
// dropped. A cancelled job's thread is left to notice its flag; the
// destructor stops and waits for every one still running.
class BackgroundWork : public QObject {
    Q_OBJECT
public:
    // Runs beside the window; returns what the window does with the
    // result. It must touch no widget and share nothing with the window.
    using Job = std::function<std::function<void()>(const std::atomic<bool>& stop)>;

    explicit BackgroundWork(QObject* parent = nullptr);
    ~BackgroundWork() override;

    // Starts job, cancelling one still running; what says what is being
    // done, for the busy line, in the language of the moment.
    void start(std::function<QString()> what, Job job);
    // Stops the running job; its result, if it comes, is dropped.
    void cancel();
    bool busy() const { return busy_; }
    // Threads still running, cancelled ones included.
    int running() const { return int(threads_.size()); }
    QString what() const { return what_ ? what_() : QString(); }

Q_SIGNALS:
    // Work began or ended (its result delivered, cancelled or dropped).
    void busyChanged(bool busy);
    // The user stopped the work through cancel().
    void cancelled();

private:
    struct Run {
        std::atomic<bool> stop {false};
    };
    void setBusy(bool busy);

    std::shared_ptr<Run> current_;
    std::vector<std::pair<QThread*, std::shared_ptr<Run>>> threads_;
    quint64 generation_ = 0;
    bool busy_ = false;
    std::function<QString()> what_;
};

// The line a window shows while its work runs: what is being done, a busy
// bar and Cancel; hidden otherwise. It and its parts are named prefix +
// "Busy", "Progress" and "Cancel" for the tests.
class BusyLine : public QWidget {
    Q_OBJECT
public:
    BusyLine(QWidget* parent, BackgroundWork& work, const QString& prefix);
    QWidget* widget() { return this; }
    // The Cancel button's text anew (the language changed).
    void retranslate();

private:
    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_;
    BackgroundWork& work_;
};
