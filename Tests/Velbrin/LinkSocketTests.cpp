// Handing links between starts: the owner-only socket, the one-line messages and their limit.

#include "Source/Entry/VLLinkSocket.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/FileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::string socketPath() {
    return ns::FileManager::dataDirectory() + "/run/link.sock";
}

mode_t modeOf(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    return info.st_mode & 0777;
}

// Sends raw bytes and returns the answer line (empty when none).
std::string sendRaw(const std::string& path, const std::string& bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        (void)!::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        char buffer[64];
        ssize_t n = 0;
        while ((n = ::recv(fd, buffer, sizeof buffer, 0)) > 0) {
            answer.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return answer;
}

} // namespace

TEST(LinkSocketTest, ARunningInstanceReceivesTheLinksOfLaterStarts) {
    std::vector<std::string> links;
    VLLinkSocket server([&](const std::string& link) { links.push_back(link); }, socketPath());
    ASSERT_TRUE(server.start());
    EXPECT_EQ(modeOf(socketPath()), 0600u) << "the socket is its owner's";
    EXPECT_EQ(modeOf(std::filesystem::path(socketPath()).parent_path().string()), 0700u);

    EXPECT_TRUE(VLLinkSocket::sendLink("velbrin://eventid=9000001", socketPath()));
    EXPECT_TRUE(VLLinkSocket::sendLink("velbrix://home", socketPath()));
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return links.size() == 2; }, 5));
    EXPECT_EQ(links, (std::vector<std::string>{"velbrin://eventid=9000001", "velbrix://home"}));

    VLLinkSocket second([](const std::string&) {}, socketPath());
    EXPECT_FALSE(second.start()) << "one listener per user";
    server.stop();
    EXPECT_FALSE(std::filesystem::exists(socketPath()));
    EXPECT_FALSE(VLLinkSocket::sendLink("velbrin://home", socketPath())) << "nobody listens: the start runs itself";
}

TEST(LinkSocketTest, MessagesOutsideTheFormAreDropped) {
    std::vector<std::string> links;
    VLLinkSocket server([&](const std::string& link) { links.push_back(link); }, socketPath());
    ASSERT_TRUE(server.start());
    EXPECT_EQ(sendRaw(socketPath(), "RUN /bin/sh\n"), "ERR\n");
    EXPECT_EQ(sendRaw(socketPath(), "OPEN " + std::string(VLLinkSocket::kMaxMessage, 'a') + "\n"), "ERR\n");
    EXPECT_EQ(sendRaw(socketPath(), "OPEN velbrin://home"), "ERR\n") << "no line end";
    EXPECT_FALSE(VLLinkSocket::sendLink(std::string(VLLinkSocket::kMaxMessage, 'b'), socketPath()));
    EXPECT_FALSE(VLLinkSocket::sendLink("velbrin://a\nOPEN velbrin://b", socketPath()));
    EXPECT_EQ(sendRaw(socketPath(), "OPEN velbrin://home\n"), "OK\n");
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return !links.empty(); }, 5));
    ns::RunLoop::main().runPending();
    EXPECT_EQ(links, std::vector<std::string>{"velbrin://home"});
}

TEST(LinkSocketTest, ASocketLeftByADeadInstanceIsReplaced) {
    const std::string folder = std::filesystem::path(socketPath()).parent_path().string();
    std::filesystem::create_directories(folder);
    ::chmod(folder.c_str(), 0755);
    {
        // A socket nobody listens on any more.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socketPath().c_str());
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ::close(fd);
    }
    VLLinkSocket server([](const std::string&) {}, socketPath());
    EXPECT_TRUE(server.start());
    EXPECT_EQ(modeOf(folder), 0700u) << "a folder open to others is closed first";
}
