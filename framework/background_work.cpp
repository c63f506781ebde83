// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/background_work.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

BackgroundWork::BackgroundWork(QObject* parent)
    : QObject(parent)
{
}

BackgroundWork::~BackgroundWork()
{
    for (auto& [thread, run] : threads_)
        run->stop = true;
    for (auto& [thread, run] : threads_) {
        thread->wait();
        delete thread;
    }
}

void BackgroundWork::start(std::function<QString()> what, Job job)
{
    if (current_)
        current_->stop = true;
    const quint64 generation = ++generation_;
    auto run = std::make_shared<Run>();
    current_ = run;
    what_ = std::move(what);
    QThread* thread = QThread::create([this, run, generation, job = std::move(job)] {
        std::function<void()> deliver = job(run->stop);
        // Queued to this object: dropped by Qt should it be gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, run, generation, deliver = std::move(deliver)] {
                if (generation != generation_ || run->stop)
                    return;
                current_.reset();
                setBusy(false);
                if (deliver)
                    deliver();
            },
            Qt::QueuedConnection);
    });
    threads_.emplace_back(thread, run);
    connect(thread, &QThread::finished, this, [this, thread] {
        for (auto i = threads_.begin(); i != threads_.end(); ++i)
            if (i->first == thread) {
                threads_.erase(i);
                break;
            }
        thread->deleteLater();
    });
    setBusy(true);
    thread->start(QThread::LowPriority);
}

void BackgroundWork::cancel()
{
    if (!current_)
        return;
    current_->stop = true;
    current_.reset();
    setBusy(false);
    Q_EMIT cancelled();
}

void BackgroundWork::setBusy(bool busy)
{
    if (busy == busy_) {
        if (busy)
            Q_EMIT busyChanged(true); // the line says the new work's name
        return;
    }
    busy_ = busy;
    Q_EMIT busyChanged(busy);
}

BusyLine::BusyLine(QWidget* parent, BackgroundWork& work, const QString& prefix)
    : QWidget(parent)
    , label_(new QLabel(this))
    , bar_(new QProgressBar(this))
    , cancel_(new QPushButton(this))
    , work_(work)
{
    setObjectName(prefix + QStringLiteral("Busy"));
    bar_->setObjectName(prefix + QStringLiteral("Progress"));
    cancel_->setObjectName(prefix + QStringLiteral("Cancel"));
    bar_->setRange(0, 0); // busy, not a fraction: a fit cannot say how far it is
    bar_->setTextVisible(false);
    bar_->setMaximumWidth(160);
    label_->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label_, 1);
    row->addWidget(bar_);
    row->addWidget(cancel_);
    retranslate();
    hide();
    connect(cancel_, &QPushButton::clicked, this, [this] { work_.cancel(); });
    connect(&work, &BackgroundWork::busyChanged, this, [this](bool busy) {
        label_->setText(busy ? work_.what() : QString());
        setVisible(busy);
    });
}

void BusyLine::retranslate()
{
    cancel_->setText(QCoreApplication::translate("BusyLine", "Отменить"));
    if (work_.busy())
        label_->setText(work_.what());
}
