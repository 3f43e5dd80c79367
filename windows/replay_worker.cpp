// SPDX-License-Identifier: GPL-3.0-or-later
#include "replay_worker.h"

#include "naspeling.h"

namespace {

// Groups between two looks at whether the worker is to stop: some milliseconds of work.
constexpr std::int64_t kGroupsPerStep = 50'000;

} // namespace

ReplayWorker::ReplayWorker(QObject* parent)
    : QObject(parent)
    , thread_([this] { work(); })
{
}

ReplayWorker::~ReplayWorker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ReplayWorker::replay(const Deelcode& run)
{
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(run);
    }
    wake_.notify_one();
}

void ReplayWorker::work()
{
    for (;;) {
        Deelcode run;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_)
                return;
            run = queue_.front();
            queue_.pop_front();
        }
        Naspeling naspeling(run);
        while (!naspeling.Verder(kGroupsPerStep)) {
            if (stopping_)
                return;
        }
        const qint64 gunstig = naspeling.Gunstig();
        // Emitted on the owner's thread; dropped if the worker is gone by then.
        QMetaObject::invokeMethod(
            this, [this, run, gunstig] { emit replayed(run, gunstig); }, Qt::QueuedConnection);
    }
}
