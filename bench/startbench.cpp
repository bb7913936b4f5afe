// SPDX-FileCopyrightText: 2026 The Mr. Tumbo authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole process, from exec to its first painted frame, and its peak resident memory:
// the game against a yardstick program (the last one named), each started in turn in the
// same conditions. Each prints the monotonic clock at its first frame and exits
// (bench/firstframeprobe.h); the peak RSS is the kernel's count for the child (wait4).
//   mrtumbo_startbench [--runs=N] GAME [OTHER...] YARDSTICK
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Sample {
    double ms;
    double rssMiB;
};

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void fail(const char* what, const char* program)
{
    std::fprintf(stderr, "startbench: %s: %s\n", program, what);
    std::exit(1);
}

Sample runOnce(const char* program)
{
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        fail("pipe", program);
    const long long start = nowNs();
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork", program);
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);

    std::string text;
    char buffer[256];
    pollfd p{out[0], POLLIN, 0};
    for (;;) {
        if (poll(&p, 1, 30000) <= 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            fail("no first frame within 30 s", program);
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        fail("wait4", program);
    if (WIFSIGNALED(status)) {
        std::fprintf(stderr, "startbench: %s: killed by signal %d\n", program, WTERMSIG(status));
        std::exit(1);
    }
    if (WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startbench: %s: exit status %d%s\n", program, WEXITSTATUS(status),
                     WEXITSTATUS(status) == 127 ? " (could not be started)" : "");
        std::exit(1);
    }
    char* end = nullptr;
    const long long frame = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || frame < start)
        fail("printed no time of its first frame", program);
    return {(frame - start) / 1e6, usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Series {
    std::string name;
    const char* program;
    std::vector<double> ms;
    std::vector<double> rss;
};

std::string baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

int main(int argc, char** argv)
{
    // Without a session bus a Qt program tries to start one (dbus-launch) on its way to the
    // first frame; the game tells its libdbus not to, and the other programs are given the
    // same address here so that none of them pays for that attempt.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    int runs = 15;
    std::vector<Series> series;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::max(1, std::atoi(argv[i] + 7));
        else
            series.push_back({baseName(argv[i]), argv[i], {}, {}});
    }
    if (series.size() < 2) {
        std::fprintf(stderr, "usage: %s [--runs=N] GAME [OTHER...] YARDSTICK\n", argv[0]);
        return 2;
    }

    // One start of each to warm the disk cache, not counted.
    for (const Series& s : series)
        runOnce(s.program);
    // Round after round, each program once, in an order that turns every round, so that
    // none always follows another.
    for (int i = 0; i < runs; ++i) {
        for (std::size_t k = 0; k < series.size(); ++k) {
            Series& s = series[(k + std::size_t(i)) % series.size()];
            const Sample sample = runOnce(s.program);
            s.ms.push_back(sample.ms);
            s.rss.push_back(sample.rssMiB);
        }
    }

    const Series& yardstick = series.back();
    // Other work on a shared machine comes and goes over seconds; the programs of one round
    // start within a fraction of a second of each other, so the ratio within each round,
    // taken as a median over the rounds, is steadier than the ratio of the two medians.
    auto roundRatio = [&](const Series& s) {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < s.ms.size(); ++i)
            ratios.push_back(s.ms[i] / yardstick.ms[i]);
        return median(ratios);
    };
    std::printf("\n| Whole process, %d runs each | Exec to first frame, median ms | Min ms | Max ms | x %s | "
                "x %s, same round | Peak RSS, median MiB | +MiB |\n",
                runs, yardstick.name.c_str(), yardstick.name.c_str());
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const Series& s : series)
        std::printf("| %s | %.1f | %.1f | %.1f | %.2f | %.2f | %.1f | %+.1f |\n", s.name.c_str(), median(s.ms),
                    *std::min_element(s.ms.begin(), s.ms.end()), *std::max_element(s.ms.begin(), s.ms.end()),
                    median(s.ms) / median(yardstick.ms), roundRatio(s), median(s.rss),
                    median(s.rss) - median(yardstick.rss));

    const Series& game = series.front();
    const double ratio = median(game.ms) / median(yardstick.ms);
    const double extra = median(game.rss) - median(yardstick.rss);
    std::printf("\n%s: start %.2f x %s (%.2f x within rounds; target at most 1.35 x: %s); peak RSS %+.1f MiB "
                "over it (target at most +20 MiB: %s).\n",
                game.name.c_str(), ratio, yardstick.name.c_str(), roundRatio(game), ratio <= 1.35 ? "met" : "MISSED",
                extra, extra <= 20 ? "met" : "MISSED");
    return 0;
}
