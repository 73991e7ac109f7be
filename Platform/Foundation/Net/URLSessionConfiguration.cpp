#include "Foundation/Net/URLSessionConfiguration.h"

#include "Foundation/Net/URLCache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ns {

namespace {

struct ProcessDefaults {
    std::mutex mutex;
    std::optional<std::vector<ConnectToRule>> connectTo;
    std::optional<std::optional<std::string>> extraCA;
    bool sandboxTrust = false;
    bool warned = false;
};

ProcessDefaults& defaults() {
    static ProcessDefaults value;
    return value;
}

} // namespace

void URLSessionConfiguration::setProcessDefaultConnectTo(std::vector<ConnectToRule> rules) {
    std::lock_guard lock(defaults().mutex);
    defaults().connectTo = std::move(rules);
}

void URLSessionConfiguration::setProcessDefaultExtraTrustedCAFile(std::optional<std::string> path) {
    std::lock_guard lock(defaults().mutex);
    defaults().extraCA = std::move(path);
}

std::vector<ConnectToRule> URLSessionConfiguration::processDefaultConnectTo() {
    std::lock_guard lock(defaults().mutex);
    if (defaults().connectTo) {
        return *defaults().connectTo;
    }
    std::vector<ConnectToRule> rules;
    if (const char* env = std::getenv("VELBRIN_CONNECT_TO")) {
        std::string_view text(env);
        while (!text.empty()) {
            const std::size_t comma = std::min(text.find(','), text.size());
            if (auto rule = ConnectToRule::parse(text.substr(0, comma))) {
                rules.push_back(*rule);
            }
            text.remove_prefix(std::min(comma + 1, text.size()));
        }
    }
    return rules;
}

std::string URLSessionConfiguration::processDefaultExtraTrustedCAFile() {
    std::lock_guard lock(defaults().mutex);
    if (defaults().extraCA) {
        return defaults().extraCA->value_or("");
    }
    const char* env = std::getenv("VELBRIN_EXTRA_CA");
    if (!env || !*env) {
        return "";
    }
    // Either way the choice is said once on standard error: an extra authority can read every TLS
    // connection of the process.
    if (!defaults().warned) {
        defaults().warned = true;
        std::fprintf(stderr,
                     defaults().sandboxTrust ? "velbrin: sandbox: trusting the extra authority in %s\n"
                                             : "velbrin: VELBRIN_EXTRA_CA (%s) is ignored outside the sandbox\n",
                     env);
    }
    return defaults().sandboxTrust ? env : "";
}

void URLSessionConfiguration::setSandboxTrustFromEnvironment(bool allowed) {
    std::lock_guard lock(defaults().mutex);
    defaults().sandboxTrust = allowed;
    defaults().warned = false;
}

bool URLSessionConfiguration::sandboxTrustFromEnvironment() {
    std::lock_guard lock(defaults().mutex);
    return defaults().sandboxTrust;
}

URLSessionConfiguration URLSessionConfiguration::defaultSessionConfiguration() {
    URLSessionConfiguration configuration;
    configuration.urlCache = URLCache::sharedURLCache();
    configuration.connectTo = processDefaultConnectTo();
    configuration.extraTrustedCAFile = processDefaultExtraTrustedCAFile();
    return configuration;
}

URLSessionConfiguration URLSessionConfiguration::ephemeralSessionConfiguration() {
    URLSessionConfiguration configuration = defaultSessionConfiguration();
    configuration.urlCache = std::make_shared<URLCache>(4 * 1024 * 1024, 0, "");
    return configuration;
}

const ConnectToRule* URLSessionConfiguration::ruleFor(std::string_view host, int port) const {
    for (const auto& rule : connectTo) {
        if (rule.matches(host, port)) {
            return &rule;
        }
    }
    return nullptr;
}

} // namespace ns
