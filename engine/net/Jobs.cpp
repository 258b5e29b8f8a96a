/*
 * Gives each job a thread, and keeps it in a map by id until it finishes or is cancelled. The
 * thread ends by posting finish(id) to the main thread, where the map is used without a lock; a
 * job cancelled meanwhile is no longer found, and nothing is called.
 */
#include "engine/net/Jobs.h"

#include "engine/core/MainThread.h"
#include "engine/core/Object.h"

#include <cstdlib>
#include <map>
#include <thread>

namespace engine::jobs {
namespace {

struct Job {
    std::function<void()> finished;
    std::jthread thread;
};

struct Jobs {
    std::map<int, Job> running;
    int lastId = 0;
};

std::map<int, Job>& running()
{
    return immortal<Jobs>()->running;
}

void stopThreads()
{
    // All are asked before the first is waited for, so that they wind down side by side.
    for (auto& [id, job] : running())
        job.thread.request_stop();
    for (auto& [id, job] : running())
        job.thread = {};
}

void finish(int id)
{
    // Taken out before the call, so that `finished` may itself start or cancel jobs.
    if (const auto job = running().extract(id))
        job.mapped().finished();
}

} // namespace

int start(std::function<void(const std::stop_token&)> work, std::function<void()> finished)
{
    const int id = ++immortal<Jobs>()->lastId;
    if (id == 1)
        std::atexit(stopThreads);

    auto pending = std::make_unique<PendingWork>();
    std::jthread thread([id, work = std::move(work), pending = std::move(pending)](const std::stop_token& stop) {
        work(stop);
        postToMainThread([id] { finish(id); });
    });
    // finish cannot look for this entry too early, as it runs on the same thread.
    running()[id] = {std::move(finished), std::move(thread)};
    return id;
}

void cancel(int id)
{
    // Destroying the extracted job stops and joins its thread.
    running().extract(id);
}

void cancelAll()
{
    stopThreads();
    std::exchange(running(), {});
}

} // namespace engine::jobs
