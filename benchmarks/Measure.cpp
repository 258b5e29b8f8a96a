/*
 * Reads the steady clock and the kernel's memory figures for this process, and reduces repeated
 * timings to a median, so that one slow run hardly shifts the result.
 */
#include "Measure.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

namespace measure {
namespace {

constexpr int kWarmUps = 20;

// The kernel gives these fields in kB, so 204800 becomes 200; a field that is not found gives 0.
double statusMb(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::strtod(line.c_str() + field.size(), nullptr) / 1024;
    return 0;
}

} // namespace

double nowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double timeOf(int runs, const std::function<void()>& work)
{
    std::vector<double> times;
    // Runs -20 to -1 are the warm-ups: they call the work but keep no time.
    for (int run = -kWarmUps; run < runs; ++run) {
        const double start = nowMs();
        work();
        if (run >= 0)
            times.push_back(nowMs() - start);
    }
    return median(times);
}

double residentMb()
{
    return statusMb("VmRSS:");
}

double peakResidentMb()
{
    return statusMb("VmHWM:");
}

} // namespace measure
