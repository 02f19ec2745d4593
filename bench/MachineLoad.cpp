/*
 * Compares two readings of the kernel's running totals, one from construction and one from
 * Describe, which leaves the first in place and so can be called again for a longer span.
 */
#include "bench/MachineLoad.h"

#include <cstdio>
#include <fstream>
#include <thread>

namespace bench {
namespace {

// Jiffies of all cores from the first line of /proc/stat: busy and in all.
void ReadJiffies(unsigned long long& busy, unsigned long long& total) {
    std::ifstream in("/proc/stat");
    std::string cpu;
    in >> cpu;
    unsigned long long value = 0;
    busy = total = 0;
    // Stops after eight fields because the guest times that follow are already contained in user
    // and nice time.
    for (int field = 0; field < 8 && in >> value; ++field) {
        total += value;
        if (field != 3 && field != 4) busy += value;  // neither idle nor waiting for input/output
    }
}

}  // namespace

MachineLoad::MachineLoad() { ReadJiffies(busy_, total_); }

std::string MachineLoad::Describe() const {
    unsigned long long busy = 0, total = 0;
    ReadJiffies(busy, total);
    // With 300 more busy jiffies out of 1200 more in all, this gives 25; without progress it gives
    // 0 instead of dividing by zero.
    const double share =
        total > total_ ? 100.0 * static_cast<double>(busy - busy_) / static_cast<double>(total - total_) : 0;
    std::string one, five, fifteen;
    std::ifstream("/proc/loadavg") >> one >> five >> fifteen;
    char text[200];
    std::snprintf(text, sizeof text,
                  "machine: %u cores, %.0f%% busy during the run (this benchmark included), load average %s",
                  std::thread::hardware_concurrency(), share, (one + " " + five + " " + fifteen).c_str());
    return text;
}

}  // namespace bench
