#include "VLNetwork/VLNetworkError.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLString.h"

#include "Foundation/Core/Format.h"

VLNetworkError::VLNetworkError(std::string domain, long code, ns::Value userInfo, UserObjects userObjects)
    : ns::Error(std::move(domain), code, std::move(userInfo), std::move(userObjects)) {}

VLNetworkErrorPtr VLNetworkError::errorWithDomain(std::string domain, long code,
                                                  const std::optional<std::string>& description,
                                                  const ns::Value& extra) {
    ns::Value info = ns::Value::object();
    info.set(ns::NSLocalizedDescriptionKey, description.value_or(""));
    if (extra.isObject()) {
        for (const auto& [key, value] : extra.members()) {
            info.set(key, value);
        }
    }
    return std::make_shared<VLNetworkError>(std::move(domain), code, std::move(info));
}

VLNetworkErrorPtr VLNetworkError::errorWithCode(long code, const std::optional<std::string>& description,
                                                const ns::Value& extra) {
    return errorWithDomain(VLErrorDomain, code, description, extra);
}

VLNetworkErrorPtr VLNetworkError::httpErrorWithCode(long code, const std::optional<std::string>& description,
                                                    const ns::Value& extra) {
    return errorWithDomain(VLHTTPErrorDomain, code, description, extra);
}

VLNetworkErrorPtr VLNetworkError::apiErrorWithCode(long code, const std::optional<std::string>& description,
                                                   const ns::Value& extra) {
    return errorWithDomain(VLAPIErrorDomain, code, description, extra);
}

VLNetworkErrorPtr VLNetworkError::invalidArgumentErrorWithArgumentName(const std::optional<std::string>& argumentName,
                                                                       const std::optional<std::string>& managerName) {
    return errorWithCode(VLErrorCodeInvalidArgument,
                         ns::format("Invalid Argument: %@ - %@ is invalid", managerName.value_or("Unspecified manager"),
                                    argumentName.value_or("Unspecified argument")));
}

VLNetworkErrorPtr VLNetworkError::errorWithError(const ns::Error& error, const ns::Value& extra) {
    return errorWithDomain(error.domain(), error.code(), error.description(),
                           VLDictionary::dictionaryCombinedWithDictionary(error.userInfo(), extra));
}

VLNetworkErrorPtr VLNetworkError::errorWithArray(const ns::Value& array) {
    auto error = std::make_shared<VLNetworkError>(VLErrorDomain, 0);
    error->setErrorArray(array);
    return error;
}

void VLNetworkError::readBody(const ns::Value& body) {
    if (body.isArray()) {
        setErrorArray(body);
        return;
    }
    if (!body.isObject()) {
        return;
    }
    const auto listAt = [](const ns::Value& dictionary, std::string_view key) -> std::optional<ns::Value> {
        return VLDictionary::arrayValueForKey(dictionary, key);
    };
    const auto dictionaryAt = [](const ns::Value& dictionary, std::string_view key) -> std::optional<ns::Value> {
        return VLDictionary::dictionaryValueForKey(dictionary, key);
    };
    const auto firstOnly = [this](const ns::Value& list) {
        if (!list.empty()) {
            setErrorArray(ns::Value::array({list.at(0)}));
        }
    };
    if (auto list = listAt(body, "errors")) {
        setErrorArray(*list);
    } else if (auto upper = dictionaryAt(body, "Errors"); upper && listAt(*upper, "error")) {
        setErrorArray(*listAt(*upper, "error"));
    } else if (upper && listAt(*upper, "errors")) {
        setErrorArray(*listAt(*upper, "errors"));
    } else if (auto lower = dictionaryAt(body, "errors"); lower && listAt(*lower, "error")) {
        setErrorArray(*listAt(*lower, "error"));
    } else if (auto single = dictionaryAt(body, "error")) {
        ns::Value entry = ns::Value::object();
        if ((*single)["code"].isString()) {
            entry.set("code", (*single)["code"]);
        }
        if ((*single)["description"].isString()) {
            entry.set("message", (*single)["description"]);
        }
        setErrorArray(ns::Value::array({entry}));
    } else if (auto buyerPays = dictionaryAt(body, "buyerPaysResponse"); buyerPays && listAt(*buyerPays, "errors")) {
        firstOnly(*listAt(*buyerPays, "errors"));
    } else if (auto priceAlert = dictionaryAt(body, "priceAlert");
               priceAlert && dictionaryAt(*priceAlert, "errors") &&
               listAt(*dictionaryAt(*priceAlert, "errors"), "error")) {
        firstOnly(*listAt(*dictionaryAt(*priceAlert, "errors"), "error"));
    } else {
        ns::Value entry = ns::Value::object();
        const ns::Value upperError = body["Error"];
        if (body["code"].isString()) {
            entry.set("code", body["code"]);
        } else if (upperError["code"].isString()) {
            entry.set("code", upperError["code"]);
        }
        if (body["description"].isString()) {
            entry.set("message", body["description"]);
        } else if (upperError["message"].isString()) {
            entry.set("message", upperError["message"]);
        }
        if (body.contains("data")) {
            entry.set("data", body["data"]);
        }
        if (body.contains("fault")) {
            entry.set("message", VLString::localized("velbrin_error_message_unknown_error"));
            entry.set("code", "GATEWAY_ERROR");
        }
        setErrorArray(ns::Value::array({entry}));
    }
}

void VLNetworkError::setErrorArray(std::optional<ns::Value> array) {
    errorArray_ = std::move(array);
    if (!errorArray_ || !errorArray_->isArray() || errorArray_->empty() || !errorArray_->at(0).isObject()) {
        return;
    }
    const ns::Value first = errorArray_->at(0);
    message_ = VLDictionary::stringValueForKey(first, "message");
    codeString_ = VLDictionary::stringValueForKey(first, "code");
    data_ = VLDictionary::dictionaryValueForKey(first, "data");
    const auto nonEmpty = [](std::optional<std::string> text) { return text && !text->empty() ? text : std::nullopt; };
    param_ = nonEmpty(VLDictionary::stringValueForKey(first, "parameter"));
    if (!param_) {
        param_ = nonEmpty(VLDictionary::stringValueForKey(first, "param"));
    }
    if (!param_ && data_) {
        param_ = VLDictionary::stringValueForKey(*data_, "parameter");
    }
}

std::optional<std::string> VLNetworkError::paramKey() const {
    if (!param_) {
        return std::nullopt;
    }
    return param_->substr(0, param_->find(':'));
}

std::optional<std::string> VLNetworkError::paramValue() const {
    if (!param_) {
        return std::nullopt;
    }
    const auto colon = param_->find(':');
    if (colon == std::string::npos || colon + 1 == param_->size()) {
        return std::nullopt;
    }
    return param_->substr(colon + 1);
}

std::string VLNetworkError::trackingString() const {
    if (codeString_) {
        return *codeString_;
    }
    if (auto description = userInfo()[ns::NSLocalizedDescriptionKey]; description.isString()) {
        return description.stringValue();
    }
    return "Error";
}
