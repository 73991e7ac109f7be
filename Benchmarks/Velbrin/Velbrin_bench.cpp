// Start-up of the application as a person's start would run it, headless: the time from just before
// posix_spawn until the program says its Home tab drew its first frame, and the program's peak resident
// memory by then (it ends right after that frame). The baseline is the empty C++ program started the same
// way until it says its (empty) frame. Both run warm (files in the page cache after a first start) with
// private data, cache and runtime folders, so no start finds another's state.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double secondsToFrame = 0;
    double residentMegabytes = 0;
};

// A folder of our own for the child's data, cache and runtime files.
const std::string& privateHome() {
    static const std::string home = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "velbrin-bench-XXXXXX").string();
        const char* made = ::mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return home;
}

std::vector<std::string> childEnvironment() {
    std::vector<std::string> variables;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!text.starts_with("VELBRIN_HOME=") && !text.starts_with("XDG_CACHE_HOME=") &&
            !text.starts_with("XDG_RUNTIME_DIR=") && !text.starts_with("DISPLAY=") &&
            !text.starts_with("WAYLAND_DISPLAY=")) {
            variables.push_back(text);
        }
    }
    variables.push_back("VELBRIN_HOME=" + privateHome() + "/data");
    variables.push_back("XDG_CACHE_HOME=" + privateHome() + "/cache");
    std::filesystem::create_directories(privateHome() + "/run");
    std::filesystem::permissions(privateHome() + "/run", std::filesystem::perms::owner_all);
    variables.push_back("XDG_RUNTIME_DIR=" + privateHome() + "/run");
    return variables;
}

// Starts the program and reads its output until `marker`; then waits for its end.
std::optional<Run> runOnce(const std::vector<std::string>& arguments, const char* marker, std::string& error) {
    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = "pipe failed";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    static std::vector<std::string> variables = childEnvironment();
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);

    pid_t child = 0;
    const auto spawned = std::chrono::steady_clock::now();
    const int spawnError = ::posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawnError != 0) {
        ::close(pipeEnds[0]);
        error = arguments[0] + ": " + std::strerror(spawnError);
        return std::nullopt;
    }
    Run run;
    std::string output;
    char buffer[512];
    bool seen = false;
    for (;;) {
        const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0) {
            output.append(buffer, static_cast<std::size_t>(n));
            if (!seen && output.find(marker) != std::string::npos) {
                seen = true;
                run.secondsToFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - spawned).count();
            }
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    while (::wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    if (!seen || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = arguments[0] + " did not report its frame and exit cleanly";
        return std::nullopt;
    }
    run.residentMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return run;
}

void measure(benchmark::State& state, const std::vector<std::string>& arguments, const char* marker) {
    std::string error;
    if (!runOnce(arguments, marker, error)) { // warm
        state.SkipWithError(error.c_str());
        return;
    }
    double resident = 0;
    for (auto _ : state) {
        const auto run = runOnce(arguments, marker, error);
        if (!run) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(run->secondsToFrame);
        resident += run->residentMegabytes;
    }
    state.counters["rss_mb"] = benchmark::Counter(resident, benchmark::Counter::kAvgIterations);
}

void BM_StartToHomeFrame_app(benchmark::State& state) {
    measure(state, {VELBRIN_APP_PROGRAM, "--headless", "--exit-after-first-frame"}, "first frame of the home tab");
}

void BM_StartToHomeFrame_empty(benchmark::State& state) {
    measure(state, {VELBRIN_EMPTY_PROGRAM}, "frame ");
}

BENCHMARK(BM_StartToHomeFrame_app)->Name("BM_StartToHomeFrame/ours")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToHomeFrame_empty)
    ->Name("BM_StartToHomeFrame/baseline")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
