#include "Foundation/Net/ConnectToRule.h"

#include "Foundation/Core/Text.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace ns {

namespace {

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
    const std::string candidate = text::asciiLowercased(urlHost);
    const std::string pattern = text::asciiLowercased(host);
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

} // namespace ns
