#include "HTTP/MultipartFormData.h"

namespace http {

namespace {

// Names and file names go inside quotes: quotes and line breaks would end the field early.
std::string quoted(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"') {
            out += "%22";
        } else if (c == '\r') {
            out += "%0D";
        } else if (c == '\n') {
            out += "%0A";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

MultipartFormData::MultipartFormData(std::string boundary) : boundary_(std::move(boundary)) {
    if (boundary_.empty()) {
        boundary_ = "Boundary+" + ns::Data::randomBytes(8).hexString();
    }
}

void MultipartFormData::appendPartWithFormData(const ns::Data& data, std::string_view name) {
    ns::HTTPHeaderFields headers;
    headers["Content-Disposition"] = "form-data; name=\"" + quoted(name) + "\"";
    appendPartWithHeaders(headers, data);
}

void MultipartFormData::appendPartWithFileData(const ns::Data& data, std::string_view name, std::string_view fileName,
                                               std::string_view mimeType) {
    ns::HTTPHeaderFields headers;
    headers["Content-Disposition"] = "form-data; name=\"" + quoted(name) + "\"; filename=\"" + quoted(fileName) + "\"";
    headers["Content-Type"] = std::string(mimeType);
    appendPartWithHeaders(headers, data);
}

void MultipartFormData::appendPartWithHeaders(const ns::HTTPHeaderFields& headers, const ns::Data& body) {
    parts_.push_back({headers, body});
}

std::string MultipartFormData::contentType() const {
    return "multipart/form-data; boundary=" + boundary_;
}

ns::Data MultipartFormData::body() const {
    ns::Data out;
    for (const auto& part : parts_) {
        std::string head = "--" + boundary_ + "\r\n";
        for (const auto& [name, value] : part.headers) {
            head += name + ": " + value + "\r\n";
        }
        head += "\r\n";
        out.append(ns::Data::fromString(head));
        out.append(part.body);
        out.append("\r\n", 2);
    }
    out.append(ns::Data::fromString("--" + boundary_ + "--\r\n"));
    return out;
}

} // namespace http
