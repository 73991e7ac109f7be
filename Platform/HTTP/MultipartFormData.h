#pragma once
// Builds a multipart/form-data body: form fields, file parts and parts with fields of their own, each
// between the boundary lines.

#include "Foundation/IO/Data.h"
#include "Foundation/Net/HTTPHeaderFields.h"

#include <string>
#include <string_view>
#include <vector>

namespace http {

class MultipartFormData {
public:
    // A random boundary unless one is given (tests).
    explicit MultipartFormData(std::string boundary = {});

    void appendPartWithFormData(const ns::Data& data, std::string_view name);
    void appendPartWithFileData(const ns::Data& data, std::string_view name, std::string_view fileName,
                                std::string_view mimeType);
    void appendPartWithHeaders(const ns::HTTPHeaderFields& headers, const ns::Data& body);

    [[nodiscard]] const std::string& boundary() const { return boundary_; }
    // "multipart/form-data; boundary=<boundary>"
    [[nodiscard]] std::string contentType() const;
    [[nodiscard]] ns::Data body() const;
    [[nodiscard]] std::size_t partCount() const { return parts_.size(); }

private:
    struct Part {
        ns::HTTPHeaderFields headers;
        ns::Data body;
    };
    std::string boundary_;
    std::vector<Part> parts_;
};

} // namespace http
