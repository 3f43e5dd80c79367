// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/klasresultaat/naspeling_worker.h"

#include <chrono>

namespace {

// Birthdays between two looks at the inbox and at whether to stop: some milliseconds of work.
constexpr std::int64_t kStep = 2'000'000;
// Results are sent on at most this often while more are under way.
constexpr auto kGathering = std::chrono::milliseconds(150);

} // namespace

NaspelingWorker::NaspelingWorker(QObject* parent)
    : QObject(parent)
    , thread_([this] { work(); })
{
}

NaspelingWorker::~NaspelingWorker()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void NaspelingWorker::replay(const std::vector<Deelcode>& runs)
{
    if (runs.empty())
        return;
    {
        std::lock_guard lock(mutex_);
        inbox_.insert(inbox_.end(), runs.begin(), runs.end());
    }
    wake_.notify_one();
}

void NaspelingWorker::work()
{
    Naspeelrij queue;
    std::vector<Naspeelrij::Uitkomst> gathered;
    auto lastSent = std::chrono::steady_clock::now();
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !inbox_.empty() || !queue.Leeg(); });
            if (stopping_)
                return;
            for (const Deelcode& run : inbox_)
                queue.Voeg(run);
            inbox_.clear();
        }
        for (Naspeelrij::Uitkomst& result : queue.Verder(kStep))
            gathered.push_back(result);
        const auto now = std::chrono::steady_clock::now();
        if (!gathered.empty() && (queue.Leeg() || now - lastSent >= kGathering)) {
            lastSent = now;
            // Emitted on the owner's thread; dropped if the worker is gone by then.
            QMetaObject::invokeMethod(
                this, [this, results = std::move(gathered)] { emit replayed(results); },
                Qt::QueuedConnection);
            gathered.clear();
        }
    }
}
