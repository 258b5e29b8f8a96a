#pragma once

#include <functional>

// The way back from other threads to the main thread.
namespace engine {

// Runs the task on the main thread at the start of the next frame. Any thread may call this.
void postToMainThread(std::function<void()> task);

// Runs what has been posted so far; the main loop does this once a frame.
void runPostedTasks();

// Stands for work on another thread that will post an answer. Post the answer first, then let go of this.
class PendingWork {
public:
    PendingWork();
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork();
};

// Blocks until no PendingWork is left; false when that takes longer than the given real time.
bool waitForPendingWork(double seconds);

} // namespace engine
