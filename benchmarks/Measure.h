#pragma once

#include <functional>
#include <vector>

// Timing and sizing, shared by the floors and the game's side. Times are in milliseconds on the steady clock, which
// all processes share; sizes are in megabytes.
namespace measure {

double nowMs();
double median(std::vector<double> values);
// The median of `runs` timings of `work`, after a few runs that only warm up.
double timeOf(int runs, const std::function<void()>& work);

double residentMb();
// The largest resident size that the process has had.
double peakResidentMb();

} // namespace measure
