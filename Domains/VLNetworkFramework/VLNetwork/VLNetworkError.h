#pragma once
// The one error type of the request layer: a platform error (domain, code, user info) with what the
// marketplace's services said about the failure: the server's error entries and, from the first, its
// code text, message, parameter and data. localizedMessage() is the sentence to show the user.

#include "VLNetwork/VLNetworkConstants.h"

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

enum VLErrorCode : long {
    VLErrorCodeUnknown = 0,
    VLErrorCodeInvalidArgument = 4,
};

class VLNetworkError;
using VLNetworkErrorPtr = std::shared_ptr<VLNetworkError>;

class VLNetworkError : public ns::Error {
public:
    VLNetworkError(std::string domain, long code, ns::Value userInfo = ns::Value::object(),
                   UserObjects userObjects = {});

    // The description under the localised-description key ("" for none), then every extra entry over it.
    [[nodiscard]] static VLNetworkErrorPtr errorWithDomain(std::string domain, long code,
                                                           const std::optional<std::string>& description,
                                                           const ns::Value& extra = ns::Value());
    [[nodiscard]] static VLNetworkErrorPtr errorWithCode(long code, const std::optional<std::string>& description,
                                                         const ns::Value& extra = ns::Value());
    [[nodiscard]] static VLNetworkErrorPtr httpErrorWithCode(long code, const std::optional<std::string>& description,
                                                             const ns::Value& extra = ns::Value());
    [[nodiscard]] static VLNetworkErrorPtr apiErrorWithCode(long code, const std::optional<std::string>& description,
                                                            const ns::Value& extra = ns::Value());
    // "Invalid Argument: <manager> - <argument> is invalid", code 4 of VLErrorDomain.
    [[nodiscard]] static VLNetworkErrorPtr
    invalidArgumentErrorWithArgumentName(const std::optional<std::string>& argumentName,
                                         const std::optional<std::string>& managerName);
    // Another error's domain and code; its full description as description; its user info combined with
    // `extra` (extra wins).
    [[nodiscard]] static VLNetworkErrorPtr errorWithError(const ns::Error& error, const ns::Value& extra = ns::Value());
    // Code 0 of VLErrorDomain, the entries taken from the list.
    [[nodiscard]] static VLNetworkErrorPtr errorWithArray(const ns::Value& array);
    // An error of the domain and code whose entries are read from a failed answer's decoded body (a
    // dictionary in one of the server's shapes, a list, or anything else). `Error` is the class made, a
    // subclass with this class's constructor; VLNetworkErrorSubclass makes it its own by default.
    template <class Error = VLNetworkError>
    [[nodiscard]] static std::shared_ptr<Error>
    populateErrorWithData(const std::optional<ns::Value>& body, std::string domain, long code,
                          ns::Value userInfo = ns::Value::object(), UserObjects userObjects = {}) {
        static_assert(std::is_base_of_v<VLNetworkError, Error>, "only network errors read server bodies");
        auto error = std::make_shared<Error>(std::move(domain), code, std::move(userInfo), std::move(userObjects));
        if (body) {
            static_cast<VLNetworkError&>(*error).readBody(*body);
        }
        return error;
    }

    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message) { message_ = std::move(message); }
    [[nodiscard]] const std::optional<std::string>& codeString() const { return codeString_; }
    void setCodeString(std::optional<std::string> codeString) { codeString_ = std::move(codeString); }
    [[nodiscard]] const std::optional<std::string>& param() const { return param_; }
    void setParam(std::optional<std::string> param) { param_ = std::move(param); }
    [[nodiscard]] const std::optional<ns::Value>& data() const { return data_; }
    void setData(std::optional<ns::Value> data) { data_ = std::move(data); }
    // Every server entry in order; setting it derives message, codeString, data and param from the first.
    [[nodiscard]] const std::optional<ns::Value>& errorArray() const { return errorArray_; }
    void setErrorArray(std::optional<ns::Value> array);

    // Before the first colon of param (all of it without one).
    [[nodiscard]] std::optional<std::string> paramKey() const;
    // After the first colon; none without a colon or when nothing follows it.
    [[nodiscard]] std::optional<std::string> paramValue() const;
    // codeString, else the localised description, else "Error".
    [[nodiscard]] std::string trackingString() const;
    // The user-facing text for the server's code (never empty of meaning: a generic text by default).
    [[nodiscard]] virtual std::string localizedMessage() const;

    [[nodiscard]] std::string className() const override { return "VLNetworkError"; }

private:
    void readBody(const ns::Value& body);

    std::optional<std::string> message_;
    std::optional<std::string> codeString_;
    std::optional<std::string> param_;
    std::optional<ns::Value> errorArray_;
    std::optional<ns::Value> data_;
};

// The base of VLNetworkError's subclasses: `Subclass::populateErrorWithData(...)` makes a Subclass. The
// other constructors keep making plain VLNetworkError instances, also when called through a subclass.
template <class Subclass> class VLNetworkErrorSubclass : public VLNetworkError {
public:
    using VLNetworkError::VLNetworkError;

    [[nodiscard]] static std::shared_ptr<Subclass> populateErrorWithData(const std::optional<ns::Value>& body,
                                                                         std::string domain, long code,
                                                                         ns::Value userInfo = ns::Value::object(),
                                                                         UserObjects userObjects = {}) {
        return VLNetworkError::populateErrorWithData<Subclass>(body, std::move(domain), code, std::move(userInfo),
                                                               std::move(userObjects));
    }
};
