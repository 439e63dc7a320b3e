#pragma once

#include <functional>
#include <vector>

namespace host {

/// How long something took, in milliseconds.
struct Duration {
    double real = 0;
    /// On all threads together. A busy machine changes this far less than the real time.
    double processor = 0;
    /// The calling thread's share of that.
    double thread = 0;
};

Duration measure(const std::function<void()>& work);
/// 0 when there are no samples.
double findPercentile(std::vector<double> samples, size_t percent);

double getResidentMegabytes();
double getPeakResidentMegabytes();

}  // namespace host
