#include "Sandbox/DeadlineServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sandbox {

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds duration(time_t seconds, time_t microseconds) {
    return std::chrono::milliseconds(seconds * 1000 + microseconds / 1000);
}

void addressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& in = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &in.sin_addr, text, sizeof text);
        port = ntohs(in.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& in6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &in6.sin6_addr, text, sizeof text);
        port = ntohs(in6.sin6_port);
    }
    ip = text;
}

// One accepted connection, plain or TLS, as the library's request processing reads and writes it. Every
// wait is bounded by the library's read or write timeout and, while armed, by the header deadline.
class Connection final : public httplib::Stream {
public:
    Connection(socket_t sock, std::chrono::milliseconds readTimeout, std::chrono::milliseconds writeTimeout)
        : sock_(sock), readTimeout_(readTimeout), writeTimeout_(writeTimeout) {}
    ~Connection() override {
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::shutdown(sock_, SHUT_RDWR);
        ::close(sock_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // The TLS handshake, under the header deadline.
    bool acceptTLS(SSL_CTX* context, std::chrono::milliseconds deadline) {
        ssl_ = SSL_new(context);
        if (!ssl_ || ::fcntl(sock_, F_SETFL, ::fcntl(sock_, F_GETFL) | O_NONBLOCK) != 0 ||
            SSL_set_fd(ssl_, sock_) != 1) {
            return false;
        }
        arm(deadline);
        for (;;) {
            const int result = SSL_accept(ssl_);
            if (result == 1) {
                disarm();
                return true;
            }
            if (!waitFor(SSL_get_error(ssl_, result), readTimeout_)) {
                ERR_clear_error();
                return false;
            }
        }
    }

    void arm(std::chrono::milliseconds deadline) { deadline_ = Clock::now() + deadline; }
    void disarm() { deadline_.reset(); }
    [[nodiscard]] SSL* ssl() const { return ssl_; }

    // Whether a next request starts within the keep-alive time.
    bool awaitRequest(std::chrono::milliseconds keepAlive) {
        return (ssl_ && SSL_pending(ssl_) > 0) || poll(POLLIN, keepAlive);
    }

    bool is_readable() const override { return (ssl_ && SSL_pending(ssl_) > 0) || poll(POLLIN, readTimeout_); }
    bool is_writable() const override { return poll(POLLOUT, writeTimeout_); }

    ssize_t read(char* ptr, size_t size) override {
        const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 30));
        return ssl_ ? moveTLS([&] { return SSL_read(ssl_, ptr, chunk); }, readTimeout_)
                    : movePlain(
                          POLLIN, [&] { return ::recv(sock_, ptr, size, 0); }, readTimeout_);
    }

    ssize_t write(const char* ptr, size_t size) override {
        const int chunk = static_cast<int>(std::min<size_t>(size, 1 << 30));
        return ssl_ ? moveTLS([&] { return SSL_write(ssl_, ptr, chunk); }, writeTimeout_)
                    : movePlain(
                          POLLOUT, [&] { return ::send(sock_, ptr, size, MSG_NOSIGNAL); }, writeTimeout_);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, ip, port);
        }
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            addressOf(address, ip, port);
        }
    }
    socket_t socket() const override { return sock_; }

private:
    // One recv or send once the socket is ready; -1 when time is up.
    template <class Call> ssize_t movePlain(short events, Call call, std::chrono::milliseconds timeout) const {
        if (!poll(events, timeout)) {
            return -1;
        }
        for (;;) {
            const ssize_t n = call();
            if (n >= 0 || errno != EINTR) {
                return n;
            }
        }
    }

    // One SSL_read or SSL_write, waiting for the socket as often as TLS asks; 0 at a clean close, -1 on a
    // failure or when time is up.
    template <class Call> ssize_t moveTLS(Call call, std::chrono::milliseconds timeout) const {
        for (;;) {
            const int n = call();
            if (n > 0) {
                return n;
            }
            const int error = SSL_get_error(ssl_, n);
            if (error == SSL_ERROR_ZERO_RETURN) {
                return 0;
            }
            if (!waitFor(error, timeout)) {
                ERR_clear_error();
                return -1;
            }
        }
    }

    // Waits for the socket as a TLS call asked; false on a failure of the call or when time is up.
    bool waitFor(int sslError, std::chrono::milliseconds timeout) const {
        if (sslError == SSL_ERROR_WANT_READ) {
            return poll(POLLIN, timeout);
        }
        if (sslError == SSL_ERROR_WANT_WRITE) {
            return poll(POLLOUT, timeout);
        }
        return false;
    }

    bool poll(short events, std::chrono::milliseconds timeout) const {
        for (;;) {
            auto wait = timeout;
            if (deadline_) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now());
                if (left.count() <= 0) {
                    return false;
                }
                wait = std::min(wait, left);
            }
            pollfd entry{sock_, events, 0};
            const int ready = ::poll(&entry, 1, static_cast<int>(wait.count()));
            if (ready < 0 && errno == EINTR) {
                continue;
            }
            return ready > 0;
        }
    }

    socket_t sock_;
    SSL* ssl_ = nullptr;
    std::chrono::milliseconds readTimeout_;
    std::chrono::milliseconds writeTimeout_;
    std::optional<Clock::time_point> deadline_;
};

} // namespace

// The library's keep-alive loop, with the deadline armed from the first byte of each request until its
// headers are read (when the library hands the request to setup).
template <class Base> bool WithHeaderDeadline<Base>::process_and_close_socket(socket_t sock) {
    Connection connection(sock, duration(this->read_timeout_sec_, this->read_timeout_usec_),
                          duration(this->write_timeout_sec_, this->write_timeout_usec_));
    SSL_CTX* context = nullptr;
    if constexpr (std::is_base_of_v<httplib::SSLServer, Base>) {
        context = this->ssl_context();
        if (!connection.acceptTLS(context, headerDeadline_)) {
            return false;
        }
    }
    bool ok = true;
    for (size_t left = this->keep_alive_max_count_; left > 0 && this->is_running(); --left) {
        if (!connection.awaitRequest(std::chrono::seconds(this->keep_alive_timeout_sec_))) {
            break;
        }
        connection.arm(headerDeadline_);
        bool closed = false;
        ok = this->process_request(connection, left == 1, closed, [&](httplib::Request& request) {
            connection.disarm();
            if (context) {
                request.ssl = connection.ssl();
            }
        });
        if (!ok || closed) {
            break;
        }
    }
    return ok;
}

template class WithHeaderDeadline<httplib::Server>;
template class WithHeaderDeadline<httplib::SSLServer>;

} // namespace sandbox
