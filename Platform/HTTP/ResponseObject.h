#pragma once
// What a response serializer made of an answer: nothing (an empty body), JSON, raw bytes, or an object
// (a decoded image).

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <memory>
#include <string>
#include <variant>

namespace http {

class ResponseObject {
public:
    ResponseObject() = default;
    ResponseObject(ns::Value json) : value_(std::move(json)) {}
    ResponseObject(ns::Data data) : value_(std::move(data)) {}
    ResponseObject(std::shared_ptr<ns::Object> object) : value_(std::move(object)) {}

    [[nodiscard]] bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    [[nodiscard]] const ns::Value* json() const { return std::get_if<ns::Value>(&value_); }
    [[nodiscard]] const ns::Data* data() const { return std::get_if<ns::Data>(&value_); }
    [[nodiscard]] std::shared_ptr<ns::Object> object() const {
        auto p = std::get_if<std::shared_ptr<ns::Object>>(&value_);
        return p ? *p : nullptr;
    }
    template <class T> [[nodiscard]] std::shared_ptr<T> objectAs() const {
        return std::dynamic_pointer_cast<T>(object());
    }

    // The platform's debug text: "(null)", the JSON's description, "<N bytes>", or the object's.
    [[nodiscard]] std::string description() const;

private:
    std::variant<std::monostate, ns::Value, ns::Data, std::shared_ptr<ns::Object>> value_;
};

} // namespace http
