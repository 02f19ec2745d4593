#include "bench/ThreadCensus.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace bench {
namespace {

constexpr auto ReadEvery = std::chrono::milliseconds(250);
constexpr const char* CensusThreadName = "bench-census";

// A small /proc file whole, read with one call: the census reads some twenty
// of them four times a second and should cost little beside what it counts.
std::string ReadSmallFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {};
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    close(fd);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// The number after key in a /proc status file ("voluntary_ctxt_switches:\t12").
long StatusValue(const std::string& status, const std::string& key) {
    const auto at = status.find(key);
    return at == std::string::npos ? 0 : std::strtol(status.c_str() + at + key.size(), nullptr, 10);
}

// The ids of the process's threads.
std::vector<pid_t> ThreadIds(pid_t pid) {
    std::vector<pid_t> tids;
    DIR* tasks = opendir(("/proc/" + std::to_string(pid) + "/task").c_str());
    if (!tasks) return tids;
    while (const dirent* entry = readdir(tasks))
        if (entry->d_name[0] != '.') tids.push_back(static_cast<pid_t>(std::strtol(entry->d_name, nullptr, 10)));
    closedir(tasks);
    return tids;
}

// What the threads of one kind are there for, by the names they give themselves.
std::string RoleName(pid_t pid, pid_t tid, const std::string& name) {
    if (tid == pid) return "window's thread (the event loop)";
    if (name.rfind("QXcbEventQueue", 0) == 0) return "X connection (Qt's reader)";
    if (name.rfind("SDLAudio", 0) == 0) return "audio device (the mixer)";
    if (name == "kelmaro-sound") return "sound keeper";
    return name;
}

// The sleeping places seen most often, with their share of the readings.
std::string Sleeps(const std::map<std::string, int>& seen) {
    std::vector<std::pair<int, std::string>> places;
    int total = 0;
    for (const auto& [place, count] : seen) {
        places.emplace_back(count, place);
        total += count;
    }
    std::sort(places.rbegin(), places.rend());
    std::string text;
    for (std::size_t i = 0; i < places.size() && i < 2; ++i) {
        if (!text.empty()) text += ", ";
        text += places[i].second + " " + std::to_string(100 * places[i].first / std::max(total, 1)) + "%";
    }
    return text;
}

}  // namespace

ThreadCensus::ThreadCensus(pid_t pid) : pid_(pid), start_(std::chrono::steady_clock::now()) {
    ReadAll(true);
    reader_ = std::thread([this] { Run(); });
}

ThreadCensus::~ThreadCensus() { Stop(); }

void ThreadCensus::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_ || stopping_) return;
        stopping_ = true;
    }
    wake_.notify_all();
    reader_.join();
    std::lock_guard lock(mutex_);
    stopped_ = true;
}

void ThreadCensus::Run() {
    pthread_setname_np(pthread_self(), CensusThreadName);
    auto next = std::chrono::steady_clock::now() + ReadEvery;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait_until(lock, next, [this] { return stopping_; });
            if (stopping_) break;
        }
        ReadAll(false);
        next += ReadEvery;
    }
    ReadAll(false);
    timespec own{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &own);
    std::lock_guard lock(mutex_);
    end_ = std::chrono::steady_clock::now();
    ownCpuMs_ = own.tv_sec * 1e3 + own.tv_nsec / 1e6;
}

void ThreadCensus::ReadAll(bool atStart) {
    const double now = SecondsSinceStart();
    std::vector<std::pair<pid_t, Reading>> readings;
    const std::string process = "/proc/" + std::to_string(pid_) + "/task/";
    for (const pid_t tid : ThreadIds(pid_)) {
        const std::string task = process + std::to_string(tid) + "/";
        Reading r;
        r.name = FirstLine(ReadSmallFile(task + "comm"));
        // Another census's thread is no part of what is counted.
        if (r.name == CensusThreadName) continue;
        const std::string schedstat = ReadSmallFile(task + "schedstat");
        if (schedstat.empty()) continue;  // ended meanwhile
        r.runNs = std::strtod(schedstat.c_str(), nullptr);
        const std::string status = ReadSmallFile(task + "status");
        r.voluntary = StatusValue(status, "\nvoluntary_ctxt_switches:");
        r.involuntary = StatusValue(status, "nonvoluntary_ctxt_switches:");
        r.wchan = FirstLine(ReadSmallFile(task + "wchan"));
        readings.emplace_back(tid, std::move(r));
    }
    std::lock_guard lock(mutex_);
    for (auto& [tid, r] : readings) {
        auto [it, born] = threads_.try_emplace(tid);
        Tracked& t = it->second;
        if (born) {
            // Present at the start: only what comes after counts. Born later:
            // all of its life counts.
            if (atStart) t.first = r;
            t.firstSeen = now;
        }
        t.name = r.name;
        if (!r.wchan.empty() && r.wchan != "0") ++t.sleepsIn[r.wchan];
        t.last = std::move(r);
        t.lastSeen = now;
    }
}

double ThreadCensus::SecondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

double ThreadCensus::WallSeconds() const {
    std::lock_guard lock(mutex_);
    const auto end = stopped_ ? end_ : std::chrono::steady_clock::now();
    return std::chrono::duration<double>(end - start_).count();
}

std::vector<ThreadCensus::Thread> ThreadCensus::Threads() const {
    std::lock_guard lock(mutex_);
    std::vector<Thread> threads;
    for (const auto& [tid, t] : threads_) {
        Thread out;
        out.tid = tid;
        out.name = t.name;
        out.runMs = (t.last.runNs - t.first.runNs) / 1e6;
        out.voluntary = t.last.voluntary - t.first.voluntary;
        out.involuntary = t.last.involuntary - t.first.involuntary;
        out.aliveSeconds = t.lastSeen - t.firstSeen;
        out.sleepsIn = t.sleepsIn;
        threads.push_back(std::move(out));
    }
    return threads;
}

std::vector<ThreadCensus::Role> ThreadCensus::Roles() const {
    std::vector<Role> roles;
    for (const Thread& t : Threads()) {
        const std::string name = RoleName(pid_, t.tid, t.name);
        auto role = std::find_if(roles.begin(), roles.end(), [&](const Role& r) { return r.name == name; });
        if (role == roles.end()) {
            role = roles.insert(roles.end(), Role{});
            role->name = name;
        }
        ++role->threads;
        role->runMs += t.runMs;
        role->voluntary += t.voluntary;
        role->involuntary += t.involuntary;
        role->aliveSeconds += t.aliveSeconds;
        for (const auto& [place, count] : t.sleepsIn) role->sleepsIn[place] += count;
    }
    std::stable_sort(roles.begin(), roles.end(), [](const Role& a, const Role& b) { return a.runMs > b.runMs; });
    return roles;
}

double ThreadCensus::TotalRunMs() const {
    double ms = 0;
    for (const Thread& t : Threads()) ms += t.runMs;
    return ms;
}

double ThreadCensus::PercentOfOneCore() const {
    const double wall = WallSeconds();
    return wall > 0 ? TotalRunMs() / (10 * wall) : 0;
}

double ThreadCensus::OwnCpuMs() const {
    std::lock_guard lock(mutex_);
    return ownCpuMs_;
}

void ThreadCensus::Print(std::FILE* out, const char* indent) const {
    const double wall = WallSeconds();
    if (wall <= 0) return;
    std::fprintf(out,
                 "%sper thread over %.2f s (scheduler run time, read every %lld ms): all threads %.4f%% of one core\n",
                 indent, wall, static_cast<long long>(ReadEvery.count()), PercentOfOneCore());
    if (OwnCpuMs() > 0) std::fprintf(out, "%s  (the census's own readings, left out: %.2f ms)\n", indent, OwnCpuMs());
    std::fprintf(out, "%s  %-34s %9s %9s %8s %8s %8s  %s\n", indent, "thread", "run ms", "% core", "wake/s", "invol/s",
                 "alive s", "sleeps in (share of readings)");
    for (const Role& r : Roles()) {
        std::string name = r.name;
        if (r.threads > 1) name += " x" + std::to_string(r.threads);
        std::fprintf(out, "%s  %-34s %9.2f %9.4f %8.2f %8.2f %8.1f  %s\n", indent, name.c_str(), r.runMs,
                     r.runMs / (10 * wall), r.voluntary / wall, r.involuntary / wall, r.aliveSeconds,
                     Sleeps(r.sleepsIn).c_str());
    }
}

}  // namespace bench
