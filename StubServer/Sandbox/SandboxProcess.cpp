#include "Sandbox/SandboxProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace sandbox {

SandboxProcess::~SandboxProcess() {
    stop();
}

std::string SandboxProcess::defaultProgram() {
#ifdef VL_SANDBOX_PROGRAM
    return VL_SANDBOX_PROGRAM;
#else
    return "velbrin-sandbox";
#endif
}

bool SandboxProcess::start(const std::vector<std::string>& arguments, std::string program) {
    if (program.empty()) {
        program = defaultProgram();
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        return false;
    }
    std::vector<std::string> args = {program, "--https-port", "0", "--http-port", "0"};
    args.insert(args.end(), arguments.begin(), arguments.end());
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        return false;
    }
    outputFd_ = fds[0];
    const std::regex ports(R"(https-port=(\d+) http-port=(\d+))");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        std::smatch match;
        if (std::regex_search(output_, match, ports)) {
            httpsPort_ = std::stoi(match[1]);
            httpPort_ = std::stoi(match[2]);
            return true;
        }
        pollfd pfd{outputFd_, POLLIN, 0};
        if (poll(&pfd, 1, 100) > 0) {
            char buffer[4096];
            const ssize_t n = read(outputFd_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            output_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    stop();
    return false;
}

std::string SandboxProcess::output() {
    if (outputFd_ >= 0) {
        pollfd pfd{outputFd_, POLLIN, 0};
        while (poll(&pfd, 1, 0) > 0) {
            char buffer[4096];
            const ssize_t n = read(outputFd_, buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            output_.append(buffer, static_cast<std::size_t>(n));
        }
    }
    return output_;
}

int SandboxProcess::stop() {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, SIGINT);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    (void)output();
    pid_ = -1;
    if (outputFd_ >= 0) {
        close(outputFd_);
        outputFd_ = -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace sandbox
