// SPDX-License-Identifier: GPL-3.0-or-later
// Replays shared runs on a thread of its own, so that the class window stays responsive while
// long runs are checked. The runs wait in the engine's queue, which serves the shortest first;
// results come back on the thread that owns the worker, gathered a few times a second, so that a
// year of codes does not redraw the window ten thousand times.
#pragma once

#include "engine/deelcode/naspeelrij.h"

#include <QObject>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

class NaspelingWorker : public QObject {
    Q_OBJECT
public:
    explicit NaspelingWorker(QObject* parent = nullptr);
    // Stops the replay under way and waits for the thread.
    ~NaspelingWorker() override;

    // Adds runs to the queue.
    void replay(const std::vector<Deelcode>& runs);

signals:
    void replayed(const std::vector<Naspeelrij::Uitkomst>& results);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Deelcode> inbox_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
