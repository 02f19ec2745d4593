#pragma once
#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace bench {

// Where a process's processor time goes, thread by thread, as the scheduler
// counts it: from the moment the census is made until Stop, it reads
// /proc/<pid>/task/*/ every quarter second on a thread of its own. A thread
// that ends in between (the audio device's, when the device rests) keeps what
// it had at its last reading, so at most a quarter second of its life goes
// uncounted; a thread born in between counts from its birth. For each thread:
// run time (schedstat), the times it gave up the processor of its own accord
// (voluntary switches: each is one sleep, so one wake-up) and was pushed off
// it (involuntary), and where in the kernel it sleeps (wchan, sampled at each
// reading), which tells what can wake it: "do_sys_poll" a socket, pipe or
// timer descriptor; "futex_wait_queue" another thread; "hrtimer_nanosleep"
// its own sleep running out.
//
// It may watch its own process (getpid()): the threads of every census are
// left out, and OwnCpuMs says how much this one used, for figures taken with
// getrusage.
class ThreadCensus {
public:
    explicit ThreadCensus(pid_t pid);
    ~ThreadCensus();
    ThreadCensus(const ThreadCensus&) = delete;
    ThreadCensus& operator=(const ThreadCensus&) = delete;

    // Takes the last reading and ends the counting; later calls do nothing.
    void Stop();

    struct Thread {
        pid_t tid = 0;
        std::string name;  // as the thread named itself (comm)
        double runMs = 0;
        long voluntary = 0, involuntary = 0;
        double aliveSeconds = 0;  // between its first and last reading
        std::map<std::string, int> sleepsIn;
    };

    // What each role did: the threads of one role (every opening of the audio
    // device starts a thread of its own) added up.
    struct Role {
        std::string name;
        int threads = 0;
        double runMs = 0;
        long voluntary = 0, involuntary = 0;
        double aliveSeconds = 0;
        std::map<std::string, int> sleepsIn;
    };

    double WallSeconds() const;
    double TotalRunMs() const;
    double PercentOfOneCore() const;
    // The census's own thread, when it watches its own process.
    double OwnCpuMs() const;
    std::vector<Thread> Threads() const;
    std::vector<Role> Roles() const;

    // The table of roles, one line each, with the whole process on top.
    void Print(std::FILE* out, const char* indent = "  ") const;

private:
    struct Reading {
        std::string name;
        double runNs = 0;
        long voluntary = 0, involuntary = 0;
        std::string wchan;
    };
    struct Tracked {
        std::string name;
        Reading first, last;
        double firstSeen = 0, lastSeen = 0;
        std::map<std::string, int> sleepsIn;
    };

    void Run();
    void ReadAll(bool atStart);
    double SecondsSinceStart() const;

    const pid_t pid_;
    const std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point end_;
    double ownCpuMs_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable wake_;  // Stop asks for the last reading
    std::map<pid_t, Tracked> threads_;
    bool stopping_ = false;
    bool stopped_ = false;
    std::thread reader_;
};

}  // namespace bench
