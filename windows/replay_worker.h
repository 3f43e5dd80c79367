// SPDX-License-Identifier: GPL-3.0-or-later
// Replays shared runs on a thread of its own, one after another, so that a window stays
// responsive while a long run is checked. Results come back on the thread that owns the worker.
#pragma once

#include "deelcode.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

class ReplayWorker : public QObject {
    Q_OBJECT
public:
    explicit ReplayWorker(QObject* parent = nullptr);
    // Stops the replay under way and waits for the thread.
    ~ReplayWorker() override;

    // Adds a run to the queue.
    void replay(const Deelcode& run);

signals:
    void replayed(const Deelcode& run, qint64 gunstig);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Deelcode> queue_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
