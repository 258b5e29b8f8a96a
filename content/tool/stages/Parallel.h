#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace content {

// Applies `work` to every item on several threads. The results keep the order of the items.
auto mapInParallel(const auto& items, unsigned threads, const auto& work)
{
    std::vector<decltype(work(items[0]))> results(items.size());
    std::atomic<std::size_t> next = 0;
    std::vector<std::thread> workers;
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
        workers.emplace_back([&] {
            for (std::size_t index = next++; index < items.size(); index = next++)
                results[index] = work(items[index]);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return results;
}

} // namespace content
