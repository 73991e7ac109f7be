#pragma once
// Parses JSON (an object or an array; fragments too) from "application/json", "text/json" and
// "text/javascript" answers. An empty body, or a single space, decodes to nothing.

#include "HTTP/ResponseSerializer.h"

#include <memory>

namespace http {

class JSONResponseSerializer : public ResponseSerializer {
public:
    JSONResponseSerializer();
    [[nodiscard]] static std::shared_ptr<JSONResponseSerializer> serializer();
    [[nodiscard]] ResponseObject responseObjectForResponse(const ns::HTTPURLResponsePtr& response,
                                                           const std::optional<ns::Data>& data,
                                                           ns::ErrorPtr* error) const override;
    [[nodiscard]] std::string className() const override { return "JSONResponseSerializer"; }
};

} // namespace http
