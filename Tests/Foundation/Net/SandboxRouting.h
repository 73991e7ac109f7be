#pragma once
// Points the client's hosts at the sandbox marketplace started in-process, for test programs that link
// both: every "*.velbrin.localhost" name on 443 and "localhost:8080" go to the server's loopback ports,
// and the sandbox's test authority is trusted. Once per process.

#include "Foundation/Net/URLSessionConfiguration.h"
#include "Sandbox/SandboxServer.h"

namespace vltest {

inline sandbox::SandboxServer& routeClientsToSandbox() {
    static sandbox::SandboxServer& server = []() -> sandbox::SandboxServer& {
        auto& started = sandbox::SandboxServer::sharedForTesting();
        ns::URLSessionConfiguration::setProcessDefaultExtraTrustedCAFile(sandbox::SandboxServer::defaultCADir() +
                                                                         "/ca.pem");
        ns::URLSessionConfiguration::setProcessDefaultConnectTo({
            {"*.velbrin.localhost", 443, "127.0.0.1", started.httpsPort()},
            {"localhost", 8080, "127.0.0.1", started.httpPort()},
        });
        return started;
    }();
    return server;
}

} // namespace vltest
