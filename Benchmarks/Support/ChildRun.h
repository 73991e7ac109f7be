#pragma once
// One run of a program as a child process for the start-up benchmarks: spawned with posix_spawn, its
// standard output read to its end, then reaped with its resource use. `marker` (optional) notes the
// instant its text first appears in the output, read by the parent.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

struct ChildRun {
    std::string output;
    std::chrono::steady_clock::time_point spawned; // just before posix_spawn (CLOCK_MONOTONIC)
    std::optional<std::chrono::steady_clock::duration> toMarker;
    int status = 0;
    rusage usage{};

    [[nodiscard]] bool exitedCleanly() const { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// nullopt (with `error` set) when the program could not be started. `environment` replaces the parent's
// when given; `quiet` sends the child's standard error to /dev/null.
inline std::optional<ChildRun> runChild(const std::vector<std::string>& arguments, std::string& error,
                                        const char* marker = nullptr, std::vector<std::string>* environment = nullptr,
                                        bool quiet = false) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    if (environment) {
        for (auto& variable : *environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
    }
    ChildRun run;
    pid_t child = 0;
    run.spawned = std::chrono::steady_clock::now();
    const int spawnError =
        ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        ::close(pipeEnds[0]);
        error = arguments[0] + ": " + std::strerror(spawnError);
        return std::nullopt;
    }
    char buffer[512];
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) {
            run.output.append(buffer, static_cast<std::size_t>(n));
            if (marker && !run.toMarker && run.output.find(marker) != std::string::npos) {
                run.toMarker = std::chrono::steady_clock::now() - run.spawned;
            }
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    while (::wait4(child, &run.status, 0, &run.usage) < 0 && errno == EINTR) {
    }
    return run;
}

} // namespace bench
