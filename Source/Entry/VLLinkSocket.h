#pragma once
// Hands links between starts of the application: the running one listens on a Unix domain socket in a
// folder only its user can enter (the socket itself owner-only too), and a second start that was given a
// link sends it there and exits. Messages are one line, "OPEN <link>", at most kMaxMessage bytes; only
// peers of the same user are heard. The listener hands each link to the main run loop.

#include <atomic>
#include <functional>
#include <string>
#include <thread>

class VLLinkSocket {
public:
    static constexpr std::size_t kMaxMessage = 4096;

    // $XDG_RUNTIME_DIR/velbrin/link.sock, else <data>/run/link.sock.
    [[nodiscard]] static std::string defaultPath();
    // Sends the link to the instance listening at `path`; true once it acknowledged.
    static bool sendLink(const std::string& link, const std::string& path = defaultPath());

    // `onLink` runs on the main run loop with the link as sent.
    explicit VLLinkSocket(std::function<void(const std::string& link)> onLink, std::string path = defaultPath());
    ~VLLinkSocket();
    VLLinkSocket(const VLLinkSocket&) = delete;
    VLLinkSocket& operator=(const VLLinkSocket&) = delete;

    // Binds and starts listening; false when another instance already listens there or the folder is not
    // private.
    bool start();
    void stop();
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    void serve();
    void handle(int client);

    std::function<void(const std::string&)> onLink_;
    std::string path_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    std::thread thread_;
};
