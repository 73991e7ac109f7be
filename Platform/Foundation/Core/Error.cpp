#include "Foundation/Core/Error.h"

#include "Foundation/Core/Format.h"

#include <functional>

namespace ns {

Error::Error(std::string domain, long code, Value userInfo, UserObjects userObjects)
    : domain_(std::move(domain)), code_(code), userInfo_(userInfo.isNull() ? Value::object() : std::move(userInfo)),
      userObjects_(std::move(userObjects)) {}

ErrorPtr Error::make(std::string domain, long code, Value userInfo, UserObjects userObjects) {
    return std::make_shared<const Error>(std::move(domain), code, std::move(userInfo), std::move(userObjects));
}

std::string Error::urlErrorDescription(long code) {
    switch (code) {
    case NSURLErrorUnknown:
        return "unknown error";
    case NSURLErrorCancelled:
        return "cancelled";
    case NSURLErrorBadURL:
        return "bad URL";
    case NSURLErrorTimedOut:
        return "The request timed out.";
    case NSURLErrorUnsupportedURL:
        return "unsupported URL";
    case NSURLErrorCannotFindHost:
        return "A server with the specified hostname could not be found.";
    case NSURLErrorCannotConnectToHost:
        return "Could not connect to the server.";
    case NSURLErrorNetworkConnectionLost:
        return "The network connection was lost.";
    case NSURLErrorNotConnectedToInternet:
        return "The Internet connection appears to be offline.";
    case NSURLErrorBadServerResponse:
        return "bad server response";
    case NSURLErrorCannotDecodeRawData:
        return "cannot decode raw data";
    case NSURLErrorCannotDecodeContentData:
        return "cannot decode content data";
    case NSURLErrorCannotParseResponse:
        return "cannot parse response";
    case NSURLErrorFileDoesNotExist:
        return "The requested URL was not found on this server.";
    case NSURLErrorSecureConnectionFailed:
        return "An SSL error has occurred and a secure connection to the server cannot be made.";
    case NSURLErrorServerCertificateUntrusted:
        return "The certificate for this server is invalid.";
    default:
        return {};
    }
}

ErrorPtr Error::urlError(long code, std::string_view failingURLString, ErrorPtr underlying) {
    Value info = Value::object();
    if (auto text = urlErrorDescription(code); !text.empty()) {
        info.set(NSLocalizedDescriptionKey, text);
    }
    if (!failingURLString.empty()) {
        info.set(NSURLErrorFailingURLStringErrorKey, failingURLString);
    }
    UserObjects objects;
    if (underlying) {
        objects.emplace(NSUnderlyingErrorKey, std::move(underlying));
    }
    return make(NSURLErrorDomain, code, std::move(info), std::move(objects));
}

std::shared_ptr<const Object> Error::userObject(std::string_view key) const {
    auto it = userObjects_.find(key);
    return it == userObjects_.end() ? nullptr : it->second;
}

ErrorPtr Error::underlyingError() const {
    return std::dynamic_pointer_cast<const Error>(userObject(NSUnderlyingErrorKey));
}

std::optional<std::string> Error::failingURLString() const {
    return userInfo_[NSURLErrorFailingURLStringErrorKey].asString();
}

std::string Error::localizedDescription() const {
    if (auto text = userInfo_[NSLocalizedDescriptionKey].asString()) {
        return *text;
    }
    return format("The operation couldn\u2019t be completed. (%@ error %ld.)", domain_, code_);
}

std::optional<std::string> Error::localizedFailureReason() const {
    return userInfo_[NSLocalizedFailureReasonErrorKey].asString();
}

std::string Error::description() const {
    std::string out = format("Error Domain=%@ Code=%ld \"%@\"", domain_, code_, localizedDescription());
    if (userInfo_.empty() && userObjects_.empty()) {
        return out;
    }
    out += " UserInfo={";
    bool first = true;
    for (const auto& [key, value] : userInfo_.members()) {
        out += first ? "" : ", ";
        first = false;
        out += key + "=" + value.descriptionOfScalar();
    }
    for (const auto& [key, object] : userObjects_) {
        out += first ? "" : ", ";
        first = false;
        out += key + "=" + (object ? object->description() : "(null)");
    }
    out += "}";
    return out;
}

bool Error::isEqual(const Object* other) const {
    const auto* e = dynamic_cast<const Error*>(other);
    if (!e) {
        return false;
    }
    if (e == this) {
        return true;
    }
    if (domain_ != e->domain_ || code_ != e->code_ || !userInfo_.isEqual(e->userInfo_) ||
        userObjects_.size() != e->userObjects_.size()) {
        return false;
    }
    for (const auto& [key, object] : userObjects_) {
        if (!safeIsEqual(object, e->userObject(key))) {
            return false;
        }
    }
    return true;
}

std::size_t Error::hash() const {
    return std::hash<std::string>{}(domain_) ^ static_cast<std::size_t>(code_);
}

} // namespace ns
