#pragma once
// The sandbox server for the network benchmarks, as a child process (velbrin-sandbox, quiet): its threads
// then never share the benchmark's process, allocator or locks, as a real server's would not.

#include "Sandbox/SandboxProcess.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace bench {

inline sandbox::SandboxProcess& sandboxChild() {
    static sandbox::SandboxProcess process;
    static const bool started = [] {
        if (!process.start({"--quiet"})) {
            std::fprintf(stderr, "benchmark: the sandbox server did not start:\n%s\n", process.output().c_str());
            std::exit(1);
        }
        return true;
    }();
    (void)started;
    return process;
}

// curl's CONNECT_TO entry that sends app.velbrin.localhost:443 to the child's https port.
inline std::string sandboxConnectTo() {
    return "app.velbrin.localhost:443:127.0.0.1:" + std::to_string(sandboxChild().httpsPort());
}

} // namespace bench
