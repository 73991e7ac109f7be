#pragma once
// Bytes carried as an object, where only objects fit (an error's user objects).

#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"

#include <string>

namespace http {

class DataObject : public ns::Object {
public:
    explicit DataObject(ns::Data data) : data_(std::move(data)) {}
    [[nodiscard]] const ns::Data& data() const { return data_; }
    [[nodiscard]] std::string className() const override { return "NSData"; }
    [[nodiscard]] std::string description() const override;

private:
    ns::Data data_;
};

} // namespace http
