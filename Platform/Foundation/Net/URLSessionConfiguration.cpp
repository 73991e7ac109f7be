#include "Foundation/Net/URLSessionConfiguration.h"

#include "Foundation/Net/URLCache.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace ns {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

struct ProcessDefaults {
    std::mutex mutex;
    std::optional<std::vector<ConnectToRule>> connectTo;
    std::optional<std::optional<std::string>> extraCA;
};

ProcessDefaults& defaults() {
    static ProcessDefaults value;
    return value;
}

int portOf(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    int port = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || port > 65535) {
            return -1;
        }
        port = port * 10 + (c - '0');
    }
    return port <= 65535 ? port : -1;
}

} // namespace

bool ConnectToRule::matches(std::string_view urlHost, int urlPort) const {
    if (port != 0 && port != urlPort) {
        return false;
    }
    const std::string candidate = lowered(urlHost);
    const std::string pattern = lowered(host);
    if (pattern.rfind("*.", 0) == 0) {
        const std::string suffix = pattern.substr(1); // ".example"
        return candidate.size() > suffix.size() &&
               candidate.compare(candidate.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    return pattern.empty() || candidate == pattern;
}

std::optional<ConnectToRule> ConnectToRule::parse(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (fields.size() < 3) {
        const std::size_t colon = text.find(':', start);
        if (colon == std::string_view::npos) {
            return std::nullopt;
        }
        fields.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    fields.push_back(text.substr(start));
    ConnectToRule rule{std::string(fields[0]), portOf(fields[1]), std::string(fields[2]), portOf(fields[3])};
    if (rule.port < 0 || rule.targetPort < 0 || rule.targetHost.empty()) {
        return std::nullopt;
    }
    return rule;
}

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
    return env ? env : "";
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
