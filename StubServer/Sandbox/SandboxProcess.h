#pragma once
// Runs velbrin-sandbox as a child process on free ports and reads where it listens; stopping sends SIGINT
// and waits, as Ctrl-C would.

#include <string>
#include <sys/types.h>
#include <vector>

namespace sandbox {

class SandboxProcess {
public:
    SandboxProcess() = default;
    ~SandboxProcess();
    SandboxProcess(const SandboxProcess&) = delete;
    SandboxProcess& operator=(const SandboxProcess&) = delete;

    // Starts `program` (default: the built velbrin-sandbox) with free ports plus `arguments`; false when
    // it does not report its ports.
    [[nodiscard]] bool start(const std::vector<std::string>& arguments = {}, std::string program = {});
    // SIGINT, then waits; returns the exit status (-1 when not running).
    int stop();

    [[nodiscard]] int httpsPort() const { return httpsPort_; }
    [[nodiscard]] int httpPort() const { return httpPort_; }
    [[nodiscard]] pid_t pid() const { return pid_; }
    // Lines the child printed so far (its request log among them).
    [[nodiscard]] std::string output();

    static std::string defaultProgram();

private:
    pid_t pid_ = -1;
    int outputFd_ = -1;
    int httpsPort_ = 0;
    int httpPort_ = 0;
    std::string output_;
};

} // namespace sandbox
