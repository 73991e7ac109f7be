#include "HTTP/RequestSerializer.h"

#include "HTTP/JSONRequestSerializer.h"
#include "HTTP/MultipartFormData.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Locale/Locale.h"

#include <algorithm>
#include <mutex>

namespace http {

namespace {

ns::ErrorPtr badURLError(std::string_view text) {
    return ns::Error::urlError(ns::NSURLErrorBadURL, text);
}

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

std::string escape(std::string_view text, bool allowSlashAndQuestionMark) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (isUnreserved(c) || (allowSlashAndQuestionMark && (c == '/' || c == '?'))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string scalarText(const ns::Value& value) {
    if (value.isBool()) {
        return value.boolValue() ? "1" : "0";
    }
    return value.descriptionOfScalar();
}

// Name and raw value of each field; a null value has no value.
using Pairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

void collectPairs(Pairs& pairs, const std::string& key, const ns::Value& value) {
    if (value.isObject()) {
        auto keys = value.keys();
        std::sort(keys.begin(), keys.end());
        for (const auto& member : keys) {
            collectPairs(pairs, key.empty() ? member : key + "[" + member + "]", value[member]);
        }
    } else if (value.isArray()) {
        for (const auto& element : value.elements()) {
            collectPairs(pairs, key + "[]", element);
        }
    } else if (value.isNull()) {
        pairs.emplace_back(key, std::nullopt);
    } else {
        pairs.emplace_back(key, scalarText(value));
    }
}

Pairs pairsOf(const ns::Value& parameters) {
    Pairs pairs;
    if (parameters.isObject()) {
        collectPairs(pairs, "", parameters);
    }
    return pairs;
}

} // namespace

RequestSerializer::RequestSerializer() {
    if (auto languages = acceptLanguageValue(); !languages.empty()) {
        headers_["Accept-Language"] = languages;
    }
}

std::shared_ptr<RequestSerializer> RequestSerializer::serializer() {
    return std::make_shared<RequestSerializer>();
}

std::shared_ptr<RequestSerializer> RequestSerializer::copy() const {
    return std::make_shared<RequestSerializer>(*this);
}

namespace {
constexpr std::string_view kTimeoutKey = "timeoutInterval";
constexpr std::string_view kCachePolicyKey = "cachePolicy";
constexpr std::string_view kHeadersKey = "HTTPRequestHeaders";
constexpr std::string_view kURIMethodsKey = "HTTPMethodsEncodingParametersInURI";
} // namespace

void RequestSerializer::encodeWithCoder(ns::KeyedArchiver& coder) const {
    coder.encodeDouble(timeoutInterval_, kTimeoutKey);
    coder.encodeInteger(cachePolicy_, kCachePolicyKey);
    ns::Value headers = ns::Value::object();
    for (const auto& [name, value] : headers_) {
        headers.set(name, value);
    }
    coder.encodeValue(headers, kHeadersKey);
    ns::Value methods = ns::Value::array();
    for (const auto& method : uriMethods_) {
        methods.append(method);
    }
    coder.encodeValue(methods, kURIMethodsKey);
}

void RequestSerializer::decodeSettings(ns::KeyedUnarchiver& coder) {
    if (const auto timeout = coder.decodeValueForKey(kTimeoutKey); timeout && timeout->isNumber()) {
        timeoutInterval_ = timeout->doubleValue();
    }
    if (const auto policy = coder.decodeValueForKey(kCachePolicyKey); policy && policy->isNumber()) {
        cachePolicy_ = static_cast<ns::URLRequestCachePolicy>(policy->integerValue());
    }
    if (const auto headers = coder.decodeValueForKey(kHeadersKey); headers && headers->isObject()) {
        headers_.clear();
        for (const auto& [name, value] : headers->members()) {
            if (value.isString()) {
                headers_[name] = value.stringValue();
            }
        }
    }
    if (const auto methods = coder.decodeValueForKey(kURIMethodsKey); methods && methods->isArray()) {
        uriMethods_.clear();
        for (const auto& method : methods->elements()) {
            if (method.isString()) {
                uriMethods_.insert(method.stringValue());
            }
        }
    }
}

std::shared_ptr<RequestSerializer> RequestSerializer::initWithCoder(ns::KeyedUnarchiver& coder) {
    auto serializer = std::make_shared<RequestSerializer>();
    serializer->decodeSettings(coder);
    return serializer;
}

namespace {
struct ArchivedNames {
    std::mutex mutex;
    std::set<std::string, std::less<>> names;
};
ArchivedNames& archivedNames() {
    static ArchivedNames names;
    return names;
}
} // namespace

void RequestSerializer::rememberArchivedClassName(std::string name) {
    auto& archived = archivedNames();
    std::lock_guard lock(archived.mutex);
    archived.names.insert(std::move(name));
}

void RequestSerializer::registerArchivedClasses() {
    registerArchivedClass<RequestSerializer>("HTTPRequestSerializer");
    registerArchivedClass<JSONRequestSerializer>("JSONRequestSerializer");
}

std::set<std::string, std::less<>> RequestSerializer::archivedClassNames() {
    auto& archived = archivedNames();
    std::lock_guard lock(archived.mutex);
    return archived.names;
}

void RequestSerializer::setValue(std::optional<std::string> value, std::string_view field) {
    ns::http_headers::set(headers_, field, std::move(value));
}

std::optional<std::string> RequestSerializer::valueForHTTPHeaderField(std::string_view field) const {
    return ns::http_headers::value(headers_, field);
}

void RequestSerializer::setAuthorizationHeaderFieldWithUsername(std::string_view username, std::string_view password) {
    const std::string credentials = std::string(username) + ":" + std::string(password);
    setValue("Basic " + ns::Data::fromString(credentials).base64EncodedString(), "Authorization");
}

std::string RequestSerializer::percentEscaped(std::string_view text) {
    return escape(text, true);
}

std::string RequestSerializer::queryString(const ns::Value& parameters) {
    std::string out;
    for (const auto& [name, value] : pairsOf(parameters)) {
        out += (out.empty() ? "" : "&") + escape(name, false);
        if (value) {
            out += "=" + escape(*value, true);
        }
    }
    return out;
}

std::string RequestSerializer::acceptLanguageValue() {
    std::string out;
    float weight = 1.0f;
    int count = 0;
    for (const auto& language : ns::Locale::preferredLanguages()) {
        if (count++ == 6) {
            break;
        }
        out += (out.empty() ? "" : ", ") + ns::format("%@;q=%0.1g", language, weight);
        weight -= 0.1f;
    }
    return out;
}

std::optional<ns::URLRequest> RequestSerializer::requestWithMethod(std::string_view method, std::string_view URLString,
                                                                   const ns::Value& parameters,
                                                                   ns::ErrorPtr* error) const {
    auto url = ns::URL::URLWithString(URLString);
    if (!url || !url->host()) {
        if (error) {
            *error = badURLError(URLString);
        }
        return std::nullopt;
    }
    ns::URLRequest request(*url, cachePolicy_, timeoutInterval_);
    request.setHTTPMethod(method);
    for (const auto& [name, value] : headers_) {
        if (!request.valueForHTTPHeaderField(name)) {
            request.setValue(value, name);
        }
    }
    if (uriMethods_.count(request.HTTPMethod())) {
        const std::string query = queryString(parameters);
        if (!query.empty()) {
            const std::string& text = url->absoluteString();
            const std::string separator = url->query() ? "&" : "?";
            // Keep a fragment after the query.
            const std::size_t hash = text.find('#');
            std::string joined = hash == std::string::npos
                                     ? text + separator + query
                                     : text.substr(0, hash) + separator + query + text.substr(hash);
            auto withQuery = ns::URL::URLWithString(joined);
            if (!withQuery) {
                if (error) {
                    *error = badURLError(joined);
                }
                return std::nullopt;
            }
            request.setURL(*withQuery);
        }
        return request;
    }
    if (!encodeBody(request, parameters, error)) {
        return std::nullopt;
    }
    return request;
}

bool RequestSerializer::encodeBody(ns::URLRequest& request, const ns::Value& parameters, ns::ErrorPtr*) const {
    if (parameters.isNull()) {
        return true;
    }
    if (!request.valueForHTTPHeaderField("Content-Type")) {
        request.setValue("application/x-www-form-urlencoded", "Content-Type");
    }
    request.setHTTPBody(ns::Data::fromString(queryString(parameters)));
    return true;
}

std::optional<ns::URLRequest> RequestSerializer::multipartFormRequestWithMethod(
    std::string_view method, std::string_view URLString, const ns::Value& parameters,
    const std::function<void(MultipartFormData&)>& block, ns::ErrorPtr* error) const {
    auto request = requestWithMethod(method, URLString, ns::Value(), error);
    if (!request) {
        return std::nullopt;
    }
    MultipartFormData form;
    // Each parameter as a field, named by the same rule as the query.
    for (const auto& [name, value] : pairsOf(parameters)) {
        form.appendPartWithFormData(ns::Data::fromString(value.value_or("")), name);
    }
    if (block) {
        block(form);
    }
    request->setValue(form.contentType(), "Content-Type");
    request->setHTTPBody(form.body());
    return request;
}

} // namespace http
