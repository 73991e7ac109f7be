#include "VLUtilities/Core/VLURLAdditions.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/Core/Text.h"

namespace VLURLAdditions {

namespace {
Parameters fromItems(const std::optional<std::vector<ns::URLQueryItem>>& items) {
    Parameters parameters;
    if (items) {
        for (const auto& item : *items) {
            parameters[item.name] = item.value.value_or("");
        }
    }
    return parameters;
}
} // namespace

Parameters vl_queryParameters(const ns::URL& url) {
    return fromItems(ns::URLComponents::componentsWithURL(url).queryItems());
}

Parameters vlQueryParameters(const ns::URLComponents& components) {
    return fromItems(components.queryItems());
}

Parameters queryParametersFromString(std::string_view query) {
    if (!query.empty() && query.front() == '?') {
        query.remove_prefix(1);
    }
    ns::URLComponents components;
    components.setPercentEncodedQuery(std::string(query));
    return fromItems(components.queryItems());
}

std::optional<ns::URL> urlByAppendingParameters(const ns::URL& url, const std::vector<ns::URLQueryItem>& items) {
    auto components = ns::URLComponents::componentsWithURL(url);
    auto existing = components.queryItems().value_or(std::vector<ns::URLQueryItem>{});
    existing.insert(existing.end(), items.begin(), items.end());
    components.setQueryItems(existing.empty() ? std::nullopt : std::optional(existing));
    return components.URL();
}

std::optional<ns::URL> urlByAppendingParameters(const ns::URL& url, const Parameters& parameters) {
    std::vector<ns::URLQueryItem> items;
    for (const auto& [name, value] : parameters) {
        items.push_back({name, value});
    }
    return urlByAppendingParameters(url, items);
}

std::optional<ns::URL> urlByAppendingParameters(const ns::URL& url, const ns::Value& parameters) {
    std::vector<ns::URLQueryItem> items;
    for (const auto& [name, value] : parameters.members()) {
        if (value.isBool()) {
            items.push_back({name, value.boolValue() ? "true" : "false"});
        } else if (auto text = VLDictionary::stringFromValue(value)) {
            items.push_back({name, *text});
        }
    }
    return urlByAppendingParameters(url, items);
}

ns::URL urlByUpgradingScheme(const ns::URL& url) {
    const auto scheme = url.scheme();
    if (!scheme || !ns::text::isEqualIgnoringCase(*scheme, "http")) {
        return url;
    }
    const std::string& text = url.absoluteString();
    auto upgraded = ns::URL::URLWithString("https" + text.substr(scheme->size()));
    return upgraded ? *upgraded : url;
}

} // namespace VLURLAdditions
