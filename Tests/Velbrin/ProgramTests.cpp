// The program itself, run headless against the sandbox as a person's second start would reach it: a link
// handed over the local socket opens its page and a screenshot of it is written; bad links open Home.

#include "Source/Entry/VLLinkSocket.h"

#include "Sandbox/SandboxProcess.h"
#include "Sandbox/SandboxServer.h"

#include "Foundation/IO/FileManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The program as a child process whose standard output the test reads.
class AppProcess {
public:
    ~AppProcess() { stop(SIGKILL); }

    bool start(const std::vector<std::string>& arguments) {
        int pipeFds[2];
        if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
            return false;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(pipeFds[1], STDOUT_FILENO);
            std::vector<char*> argv;
            static std::string program = VELBRIN_APP_PROGRAM;
            argv.push_back(program.data());
            for (const auto& argument : arguments) {
                argv.push_back(const_cast<char*>(argument.c_str()));
            }
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(pipeFds[1]);
        output_ = pipeFds[0];
        return pid_ > 0;
    }

    // Waits until the output holds `text` (or the time is up).
    bool waitForOutput(const std::string& text, double seconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            if (text_.find(text) != std::string::npos) {
                return true;
            }
            pollfd entry{output_, POLLIN, 0};
            if (::poll(&entry, 1, 100) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(output_, buffer, sizeof buffer);
                if (n > 0) {
                    text_.append(buffer, static_cast<std::size_t>(n));
                }
            }
        }
        return text_.find(text) != std::string::npos;
    }

    [[nodiscard]] bool running() const { return pid_ > 0 && ::kill(pid_, 0) == 0; }

    int stop(int signal = SIGTERM) {
        if (pid_ <= 0) {
            return -1;
        }
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        ::close(output_);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[nodiscard]] const std::string& output() const { return text_; }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string text_;
};

std::string logText() {
    std::string text;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(ns::FileManager::dataDirectory() + "/Logs", error)) {
        std::ifstream file(entry.path());
        text.append(std::istreambuf_iterator<char>(file), {});
    }
    return text;
}

} // namespace

TEST(ProgramTest, LinkFromASecondStartOpensItsPageInTheRunningApp) {
    sandbox::SandboxProcess sandboxProcess;
    ASSERT_TRUE(sandboxProcess.start({"--ca-dir", sandbox::SandboxServer::defaultCADir()}));
    const fs::path home = ns::FileManager::dataDirectory();
    const fs::path runtime = home / "runtime";
    fs::create_directories(runtime);
    ::chmod(runtime.c_str(), 0700);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("VELBRIN_SERVICE_DOMAIN", "velbrin.localhost", 1);
    const std::string https = std::to_string(sandboxProcess.httpsPort());
    ::setenv("VELBRIN_CONNECT_TO",
             ("*.velbrin.localhost:443:127.0.0.1:" + https +
              ",localhost:8080:127.0.0.1:" + std::to_string(sandboxProcess.httpPort()))
                 .c_str(),
             1);
    ::setenv("VELBRIN_EXTRA_CA", (sandbox::SandboxServer::defaultCADir() + "/ca.pem").c_str(), 1);
    const fs::path shots = home / "shots";

    AppProcess app;
    ASSERT_TRUE(app.start({"--headless", "--stub-api-responses", "--no-animations", "--screenshot", shots.string()}));
    ASSERT_TRUE(app.waitForOutput("first frame of the home tab")) << app.output();
    ASSERT_TRUE(app.waitForOutput("01-Velbrin_HomeViewController.png")) << app.output();
    EXPECT_GT(fs::file_size(shots / "01-Velbrin_HomeViewController.png"), 0u);
    const std::string socket = (runtime / "velbrin" / "link.sock").string();
    ASSERT_TRUE(fs::exists(socket));

    ASSERT_TRUE(VLLinkSocket::sendLink("velbrin://eventid=9000001", socket));
    ASSERT_TRUE(app.waitForOutput("02-VLEventPageiPhoneViewController.png")) << app.output();
    EXPECT_GT(fs::file_size(shots / "02-VLEventPageiPhoneViewController.png"), 0u);

    for (const char* bad : {"velbrin://%%zz", "not a link at all", "velbrin://eventid=1\x01"}) {
        EXPECT_TRUE(VLLinkSocket::sendLink(bad, socket)) << bad;
    }
    EXPECT_TRUE(app.waitForOutput("03-Velbrin_HomeViewController.png")) << "bad links open Home: " << app.output();
    EXPECT_TRUE(app.running()) << "bad links never end the app";
    EXPECT_NE(logText().find("Link not opened"), std::string::npos) << "the log says why";

    EXPECT_EQ(app.stop(SIGTERM), 0);
    EXPECT_EQ(sandboxProcess.stop(), 0);
}
