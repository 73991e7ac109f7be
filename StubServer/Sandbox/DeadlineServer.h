#pragma once
// The sandbox's HTTP(S) servers with a deadline on reading each request's line and headers (and, for https,
// the TLS handshake): the pool has a fixed number of threads, and a client that sends its headers a byte at a
// time would otherwise hold one for as long as it likes. Everything else is the library's own serving.

#include <httplib.h>

#include <chrono>
#include <type_traits>

namespace sandbox {

// How long a connection may take from the first byte of a request to the end of its headers.
inline constexpr std::chrono::milliseconds kDefaultHeaderDeadline{10000};

template <class Base> class WithHeaderDeadline : public Base {
public:
    using Base::Base;
    void setHeaderDeadline(std::chrono::milliseconds deadline) { headerDeadline_ = deadline; }

private:
    bool process_and_close_socket(socket_t sock) override;

    std::chrono::milliseconds headerDeadline_ = kDefaultHeaderDeadline;
};

using DeadlineServer = WithHeaderDeadline<httplib::Server>;
using DeadlineSSLServer = WithHeaderDeadline<httplib::SSLServer>;

} // namespace sandbox
