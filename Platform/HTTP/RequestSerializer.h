#pragma once
// Turns a method, a URL text and parameters into a request. This serializer encodes parameters as a
// URL-encoded form body ("application/x-www-form-urlencoded"), or into the query for GET, HEAD and
// DELETE. Every request gets the serializer's header fields (by default "Accept-Language" from the
// preferred languages) and time-out.
//
// Query and form encoding of nested values (one rule for both): members of an object become
// "key[member]=value", elements of an array "key[]=value", recursively; keys are sorted; true and false
// are written 1 and 0 (as the platform boxes them); a null value writes the key alone. Keys and values are
// percent-escaped except letters, digits, "-._~" and, in values, "/" and "?".

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/Net/URLRequest.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace http {

class MultipartFormData;

class RequestSerializer : public ns::Object, public ns::Coding {
public:
    RequestSerializer();

    [[nodiscard]] static std::shared_ptr<RequestSerializer> serializer();

    [[nodiscard]] double timeoutInterval() const { return timeoutInterval_; }
    void setTimeoutInterval(double seconds) { timeoutInterval_ = seconds; }
    [[nodiscard]] ns::URLRequestCachePolicy cachePolicy() const { return cachePolicy_; }
    void setCachePolicy(ns::URLRequestCachePolicy policy) { cachePolicy_ = policy; }

    [[nodiscard]] const ns::HTTPHeaderFields& HTTPRequestHeaders() const { return headers_; }
    // nullopt removes the field.
    void setValue(std::optional<std::string> value, std::string_view field);
    [[nodiscard]] std::optional<std::string> valueForHTTPHeaderField(std::string_view field) const;
    // "Authorization: Basic <base64 of user:password>"
    void setAuthorizationHeaderFieldWithUsername(std::string_view username, std::string_view password);

    // Methods whose parameters go into the query.
    [[nodiscard]] const std::set<std::string>& HTTPMethodsEncodingParametersInURI() const { return uriMethods_; }
    void setHTTPMethodsEncodingParametersInURI(std::set<std::string> methods) { uriMethods_ = std::move(methods); }

    // nullopt (and the error) when the URL text is not a URL or the parameters cannot be encoded.
    [[nodiscard]] std::optional<ns::URLRequest> requestWithMethod(std::string_view method, std::string_view URLString,
                                                                  const ns::Value& parameters,
                                                                  ns::ErrorPtr* error = nullptr) const;
    // A multipart/form-data request: the parameters become form fields, then `block` adds its parts.
    [[nodiscard]] std::optional<ns::URLRequest>
    multipartFormRequestWithMethod(std::string_view method, std::string_view URLString, const ns::Value& parameters,
                                   const std::function<void(MultipartFormData&)>& block,
                                   ns::ErrorPtr* error = nullptr) const;

    // The query/form encoding of the rule above; "" for null or empty parameters.
    [[nodiscard]] static std::string queryString(const ns::Value& parameters);
    [[nodiscard]] static std::string percentEscaped(std::string_view text);
    // Up to six preferred languages as "lang;q=w", the weights falling from 1 by tenths.
    [[nodiscard]] static std::string acceptLanguageValue();

    [[nodiscard]] std::string className() const override { return "HTTPRequestSerializer"; }

    // A serializer of the same class with the same settings.
    [[nodiscard]] virtual std::shared_ptr<RequestSerializer> copy() const;
    // Archives the settings: time-out, cache policy, header fields and the methods that take their
    // parameters in the query.
    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<RequestSerializer> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }
    // Registers this library's serializers for keyed archives.
    static void registerArchivedClasses();
    // Registers a serializer class for keyed archives under `name`, and as one archivedClassNames() lists.
    template <class T> static void registerArchivedClass(std::string name) {
        ns::KeyedUnarchiver::registerClass<T>(name);
        rememberArchivedClassName(std::move(name));
    }
    // The archive names of every registered request serializer class, for decoding one of any kind.
    [[nodiscard]] static std::set<std::string, std::less<>> archivedClassNames();

protected:
    static void rememberArchivedClassName(std::string name);
    // Reads back the settings encodeWithCoder wrote; a setting missing from the archive keeps its default.
    void decodeSettings(ns::KeyedUnarchiver& coder);
    // Puts the parameters into the body of a method that does not take them in the query.
    virtual bool encodeBody(ns::URLRequest& request, const ns::Value& parameters, ns::ErrorPtr* error) const;

private:
    double timeoutInterval_ = ns::URLRequest::kDefaultTimeoutInterval;
    ns::URLRequestCachePolicy cachePolicy_ = ns::URLRequestUseProtocolCachePolicy;
    ns::HTTPHeaderFields headers_;
    std::set<std::string> uriMethods_ = {"GET", "HEAD", "DELETE"};
};

} // namespace http
