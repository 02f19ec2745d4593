#include "bench/Figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

Summary Summarize(std::vector<double> samples) {
    Summary s;
    s.count = samples.size();
    if (samples.empty()) return s;
    std::sort(samples.begin(), samples.end());
    s.mean = std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    s.min = samples.front();
    s.max = samples.back();
    // Nearest rank: the smallest sample that at least 99% of the samples do not exceed.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(samples.size())));
    s.p99 = samples[std::max<std::size_t>(rank, 1) - 1];
    return s;
}

const char* Verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace bench
