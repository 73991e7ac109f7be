#pragma once
// An error travelling through callbacks: domain, code and userInfo (JSON-shaped), plus objects that
// are not JSON (the underlying error) kept by key.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ns {

inline const std::string NSURLErrorDomain = "NSURLErrorDomain";
inline const std::string NSCocoaErrorDomain = "NSCocoaErrorDomain";
inline const std::string NSPOSIXErrorDomain = "NSPOSIXErrorDomain";
inline const std::string NSLocalizedDescriptionKey = "NSLocalizedDescription";
inline const std::string NSLocalizedFailureReasonErrorKey = "NSLocalizedFailureReason";
inline const std::string NSUnderlyingErrorKey = "NSUnderlyingError";
inline const std::string NSURLErrorFailingURLStringErrorKey = "NSErrorFailingURLStringKey";
inline const std::string NSURLErrorFailingURLErrorKey = "NSErrorFailingURLKey";
inline const std::string NSDebugDescriptionErrorKey = "NSDebugDescription";

enum : long {
    NSURLErrorUnknown = -1,
    NSURLErrorCancelled = -999,
    NSURLErrorBadURL = -1000,
    NSURLErrorTimedOut = -1001,
    NSURLErrorUnsupportedURL = -1002,
    NSURLErrorCannotFindHost = -1003,
    NSURLErrorCannotConnectToHost = -1004,
    NSURLErrorNetworkConnectionLost = -1005,
    NSURLErrorNotConnectedToInternet = -1009,
    NSURLErrorBadServerResponse = -1011,
    NSURLErrorUserCancelledAuthentication = -1012,
    NSURLErrorCannotDecodeRawData = -1015,
    NSURLErrorCannotDecodeContentData = -1016,
    NSURLErrorCannotParseResponse = -1017,
    NSURLErrorFileDoesNotExist = -1100,
    NSURLErrorSecureConnectionFailed = -1200,
    NSURLErrorServerCertificateUntrusted = -1202,
};

enum : long {
    NSFileNoSuchFileError = 4,
    NSFileReadUnknownError = 256,
    NSFileReadCorruptFileError = 259,
    NSFileWriteUnknownError = 512,
    NSPropertyListReadCorruptError = 3840,
    NSCoderReadCorruptError = 4864,
};

class Error;
using ErrorPtr = std::shared_ptr<const Error>;

class Error : public Object {
public:
    using UserObjects = std::map<std::string, std::shared_ptr<const Object>, std::less<>>;

    Error(std::string domain, long code, Value userInfo = Value::object(), UserObjects userObjects = {});

    [[nodiscard]] static ErrorPtr make(std::string domain, long code, Value userInfo = Value::object(),
                                       UserObjects userObjects = {});
    // A URL-loading error with the platform's description for the code, the failing URL and an
    // optional underlying error.
    [[nodiscard]] static ErrorPtr urlError(long code, std::string_view failingURLString = {},
                                           ErrorPtr underlying = nullptr);
    // The platform's description text of a URL error code (empty for unknown codes).
    [[nodiscard]] static std::string urlErrorDescription(long code);

    [[nodiscard]] const std::string& domain() const { return domain_; }
    [[nodiscard]] long code() const { return code_; }
    [[nodiscard]] const Value& userInfo() const { return userInfo_; }
    [[nodiscard]] const UserObjects& userObjects() const { return userObjects_; }
    [[nodiscard]] std::shared_ptr<const Object> userObject(std::string_view key) const;
    // NSUnderlyingErrorKey among the user objects.
    [[nodiscard]] ErrorPtr underlyingError() const;
    // NSURLErrorFailingURLStringErrorKey of the userInfo, when present.
    [[nodiscard]] std::optional<std::string> failingURLString() const;

    // NSLocalizedDescriptionKey, else "The operation couldn’t be completed. (<domain> error <code>.)".
    [[nodiscard]] std::string localizedDescription() const;
    [[nodiscard]] std::optional<std::string> localizedFailureReason() const;

    [[nodiscard]] std::string className() const override { return "NSError"; }
    // Error Domain=<domain> Code=<code> "<localizedDescription>" UserInfo={...}
    [[nodiscard]] std::string description() const override;
    [[nodiscard]] bool isEqual(const Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

private:
    std::string domain_;
    long code_;
    Value userInfo_;
    UserObjects userObjects_;
};

} // namespace ns
