#pragma once
#include <sys/types.h>

#include <chrono>
#include <string>

namespace bench {

// Starting a program and reading what the system knows of it in /proc.

// Starts program (no arguments) with the environment of this process plus
// QT_QPA_PLATFORM=xcb, its output thrown away; returns its process id, or -1.
pid_t StartProgram(const std::string& program);

struct ResidentMemory {
    long rssKb = 0;  // VmRSS: every page the process has in memory
    long pssKb = 0;  // Pss: shared pages divided among the processes sharing them
};
ResidentMemory ReadResidentMemory(pid_t pid);

// Processor time the process's living threads have used so far, in
// milliseconds (nanosecond run times from /proc/<pid>/task/*/schedstat).
double ProcessCpuMs(pid_t pid);

// Waits up to patience for the process to end; kills it when it does not.
// True when it ended by itself.
bool AwaitExit(pid_t pid, std::chrono::milliseconds patience);

}  // namespace bench
