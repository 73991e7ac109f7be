#include "Source/Entry/VLLinkSocket.h"

#include "VLUtilities/Core/VLLogger.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Foundation/IO/FileManager.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const std::string kOpen = "OPEN ";

bool fillAddress(const std::string& path, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// The socket's folder: made 0700 when missing; refused when it is someone else's or open to others.
bool privateFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    ::mkdir(folder.c_str(), 0700);
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        return false;
    }
    return true;
}

void setTimeouts(int fd, int seconds) {
    timeval timeout{seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

// Reads one line of at most `limit` bytes; nullopt when the peer sent more, nothing or no line end in time.
std::optional<std::string> readLine(int fd, std::size_t limit) {
    std::string line;
    char buffer[512];
    while (line.size() <= limit) {
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return std::nullopt;
        }
        line.append(buffer, static_cast<std::size_t>(n));
        if (const auto end = line.find('\n'); end != std::string::npos) {
            return end <= limit ? std::optional(line.substr(0, end)) : std::nullopt;
        }
    }
    return std::nullopt;
}

void sendAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        if (n <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

std::string VLLinkSocket::defaultPath() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        return std::string(runtime) + "/velbrin/link.sock";
    }
    return ns::FileManager::dataDirectory() + "/run/link.sock";
}

bool VLLinkSocket::sendLink(const std::string& link, const std::string& path) {
    if (link.size() + kOpen.size() > kMaxMessage || link.find('\n') != std::string::npos) {
        return false;
    }
    sockaddr_un address{};
    if (!fillAddress(path, address)) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    setTimeouts(fd, 5);
    bool acknowledged = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        sendAll(fd, kOpen + link + "\n");
        acknowledged = readLine(fd, 64) == std::optional<std::string>("OK");
    }
    ::close(fd);
    return acknowledged;
}

VLLinkSocket::VLLinkSocket(std::function<void(const std::string& link)> onLink, std::string path)
    : onLink_(std::move(onLink)), path_(std::move(path)) {}

VLLinkSocket::~VLLinkSocket() {
    stop();
}

bool VLLinkSocket::start() {
    if (listenFd_ >= 0) {
        return true;
    }
    const std::string folder = std::filesystem::path(path_).parent_path().string();
    if (!privateFolder(folder)) {
        VL_LOG_WARNING("Link socket folder %@ is not private; links from other starts are not taken", folder);
        return false;
    }
    sockaddr_un address{};
    if (!fillAddress(path_, address)) {
        return false;
    }
    // A socket left by an instance that died answers no connection: remove it. A live one keeps its place.
    if (::access(path_.c_str(), F_OK) == 0) {
        const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool live =
            probe >= 0 && ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        if (probe >= 0) {
            ::close(probe);
        }
        if (live) {
            return false;
        }
        ::unlink(path_.c_str());
    }
    listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) {
        return false;
    }
    const mode_t previous = ::umask(077);
    const bool bound = ::bind(listenFd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::chmod(path_.c_str(), 0600) != 0 || ::listen(listenFd_, 8) != 0 ||
        ::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        ::close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    thread_ = std::thread([this] { serve(); });
    return true;
}

void VLLinkSocket::stop() {
    if (listenFd_ < 0) {
        return;
    }
    const char byte = 0;
    (void)!::write(wakeFds_[1], &byte, 1);
    if (thread_.joinable()) {
        thread_.join();
    }
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
    listenFd_ = -1;
    ::unlink(path_.c_str());
}

void VLLinkSocket::serve() {
    while (true) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (fds[1].revents != 0) {
            return;
        }
        if (fds[0].revents & POLLIN) {
            const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                handle(client);
                ::close(client);
            }
        }
    }
}

void VLLinkSocket::handle(int client) {
    ucred peer{};
    socklen_t length = sizeof peer;
    if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid()) {
        VL_LOG_WARNING("Link socket: a peer of another user was refused");
        return;
    }
    setTimeouts(client, 2);
    char first = 0;
    if (::recv(client, &first, 1, MSG_PEEK) <= 0) {
        return; // a probe that only checked someone listens
    }
    const auto line = readLine(client, kMaxMessage);
    if (!line || !line->starts_with(kOpen)) {
        VL_LOG_WARNING("Link socket: a message that is not one OPEN line of at most %@ bytes was dropped",
                       static_cast<long>(kMaxMessage));
        sendAll(client, "ERR\n");
        return;
    }
    std::string link = line->substr(kOpen.size());
    ns::RunLoop::main().perform([onLink = onLink_, link] {
        if (onLink) {
            onLink(link);
        }
    });
    sendAll(client, "OK\n");
}
