#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace bench {

struct Summary {
    std::size_t count = 0;
    double mean = 0, min = 0, max = 0, p99 = 0;
};

// Mean, extremes and the 99th percentile (nearest rank) of the samples.
Summary Summarize(std::vector<double> samples);

// "met" or "MISSED", for the target column of a printed line.
const char* Verdict(bool met);

}  // namespace bench
