#pragma once
// The nearest-rank percentile of measured samples (0 for none): what the
// reports of the simulator and of network play give as p50, p99 and max.

#include <algorithm>
#include <cstddef>
#include <vector>

inline double Percentile(std::vector<double> samples, double percent)
{
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    // The rank is percent of the count, rounded up, in whole hundredths of
    // a percent.
    const auto hundredths = static_cast<std::size_t>(percent * 100.0);
    const std::size_t rank = (hundredths * samples.size() + 9999) / 10000;
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}
