// velbrin-sandbox: the local sandbox marketplace for scripts/run and manual testing.
#include "Sandbox/SandboxServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <pthread.h>

namespace {

void usage() {
    std::puts(
        "usage: velbrin-sandbox [--https-port N] [--http-port N] [--data DIR] [--storage DIR] [--ca-dir DIR] [--host ADDR] [--quiet]\n"
         "                       [--synthetic-events N]\n"
        "  ports default to 8443 (https) and 8080 (http gateway); 0 picks free ports.");
}

} // namespace

int main(int argc, char** argv) {
    sandbox::SandboxOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "velbrin-sandbox: %s needs a value\n", arg.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--https-port") {
            options.httpsPort = std::stoi(value());
        } else if (arg == "--http-port") {
            options.httpPort = std::stoi(value());
        } else if (arg == "--data") {
            options.dataDir = value();
        } else if (arg == "--storage") {
            options.storageDir = value();
        } else if (arg == "--ca-dir") {
            options.caDir = value();
        } else if (arg == "--host") {
            options.host = value();
        } else if (arg == "--synthetic-events") {
            options.syntheticEvents = static_cast<std::size_t>(std::stoul(value()));
        } else if (arg == "--quiet") {
            options.logRequests = false;
        } else if (arg == "--help" || arg == "-h") {
            usage();
            return 0;
        } else {
            std::fprintf(stderr, "velbrin-sandbox: unknown option %s\n", arg.c_str());
            usage();
            return 2;
        }
    }

    // Signals are taken by sigwait below, so every server thread starts with them blocked.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    sandbox::SandboxServer server(options);
    if (!server.start()) {
        std::fprintf(stderr, "velbrin-sandbox: %s\n", server.lastError().c_str());
        return 1;
    }
    std::printf("sandbox: https listening on %s (also any *.velbrin.localhost name)\n", server.httpsBaseURL().c_str());
    std::printf("sandbox: http gateway listening on %s\n", server.httpBaseURL().c_str());
    std::printf("sandbox: try  curl --cacert %s/ca.pem '%s/search/catalog/events/v3/?rows=2'\n",
                options.caDir.empty() ? sandbox::SandboxServer::defaultCADir().c_str() : options.caDir.c_str(),
                server.httpsBaseURL().c_str());
    std::printf("sandbox: https-port=%d http-port=%d\n", server.httpsPort(), server.httpPort());
    std::fflush(stdout);

    int received = 0;
    sigwait(&signals, &received);
    std::printf("sandbox: stopping (%s)\n", strsignal(received));
    std::fflush(stdout);
    server.stop();
    return 0;
}
