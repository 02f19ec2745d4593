#pragma once
#include <string>

namespace bench {

// How busy the whole machine was while a benchmark ran (other people's
// builds show in every real-time figure): the share of all cores that were
// not idle between construction and Describe, from /proc/stat, and the
// load averages.
class MachineLoad {
public:
    MachineLoad();
    std::string Describe() const;

private:
    unsigned long long busy_ = 0, total_ = 0;
};

}  // namespace bench
