#pragma once
// The request serializer whose POST, PUT and PATCH parameters become a JSON body ("application/json");
// GET, HEAD and DELETE parameters still go into the query.

#include "HTTP/RequestSerializer.h"

#include <memory>

namespace http {

class JSONRequestSerializer : public RequestSerializer {
public:
    [[nodiscard]] static std::shared_ptr<JSONRequestSerializer> serializer();
    [[nodiscard]] std::string className() const override { return "JSONRequestSerializer"; }
    [[nodiscard]] std::shared_ptr<RequestSerializer> copy() const override;
    [[nodiscard]] static std::shared_ptr<JSONRequestSerializer> initWithCoder(ns::KeyedUnarchiver& coder);

protected:
    bool encodeBody(ns::URLRequest& request, const ns::Value& parameters, ns::ErrorPtr* error) const override;
};

} // namespace http
