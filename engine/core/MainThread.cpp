/*
 * Collects tasks from other threads under a mutex for the main thread to run, and counts the work
 * still going on so that a caller can wait for it to end.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Object.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Mailbox {
    std::mutex mutex;
    std::condition_variable workEnded;
    std::vector<std::function<void()>> tasks;
    int pendingWork = 0;
};

Mailbox& mailbox()
{
    return *immortal<Mailbox>();
}

} // namespace

void postToMainThread(std::function<void()> task)
{
    const std::lock_guard lock(mailbox().mutex);
    mailbox().tasks.push_back(std::move(task));
}

void runPostedTasks()
{
    std::unique_lock lock(mailbox().mutex);
    // Taken out in one go and run without the lock, so a task may post another, which waits for
    // the next call.
    const auto tasks = std::exchange(mailbox().tasks, {});
    lock.unlock();

    for (const auto& task : tasks)
        task();
}

PendingWork::PendingWork()
{
    const std::lock_guard lock(mailbox().mutex);
    ++mailbox().pendingWork;
}

PendingWork::~PendingWork()
{
    const std::lock_guard lock(mailbox().mutex);
    // With the answer posted before this, a waiter that sees the count at 0 can rely on finding
    // the answer among the tasks.
    --mailbox().pendingWork;
    mailbox().workEnded.notify_all();
}

bool waitForPendingWork(double seconds)
{
    std::unique_lock lock(mailbox().mutex);
    return mailbox().workEnded.wait_for(lock, std::chrono::duration<double>(seconds),
                                        [] { return mailbox().pendingWork == 0; });
}

} // namespace engine
