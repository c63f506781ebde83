// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// Ends the test program with a message where the work in its scope has not
// finished in time: a hang fails at once, naming what hung, instead of
// running into the test runner's time-out.
class HangGuard {
public:
    HangGuard(std::string what, std::chrono::seconds limit)
        : what_(std::move(what))
        , watcher_([this, limit] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, limit, [this] { return finished_; }))
                qFatal("hang: %s did not finish in %lld s", what_.c_str(),
                    static_cast<long long>(limit.count()));
        })
    {
    }
    ~HangGuard()
    {
        {
            const std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        watcher_.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::string what_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};
