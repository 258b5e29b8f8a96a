#pragma once

#include <functional>
#include <stop_token>

// Transfers and downloads, each on a thread of its own so that a slow one holds up no other. Main thread only.
namespace engine::jobs {

// Runs `work` off the main thread and then `finished` on it, where `finished` is also destroyed. Ids are above 0.
int start(std::function<void(const std::stop_token&)> work, std::function<void()> finished);

// Asks the work to stop and waits until it has; its `finished` is never called.
void cancel(int id);
void cancelAll();

} // namespace engine::jobs
