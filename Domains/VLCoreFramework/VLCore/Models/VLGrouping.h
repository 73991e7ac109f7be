#pragma once
// A grouping of performers (a league, a tour); equal when the identifiers are.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLGrouping : public ns::Object, public ns::Coding {
public:
    // The plain init of the design: the name is the empty string, no identifier.
    VLGrouping() : name_(std::string()) {}
    // An element of "groupings": "id" and "name".
    [[nodiscard]] static std::shared_ptr<VLGrouping> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& groupingId() const { return groupingId_; }
    void setGroupingId(std::optional<std::string> v) { groupingId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLGrouping"; }
    [[nodiscard]] std::string description() const override;
    // By identifier only (two missing identifiers are equal); names play no part.
    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLGrouping> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;
    [[nodiscard]] static std::shared_ptr<VLGrouping> makeBare();

    std::optional<std::string> groupingId_;
    std::optional<std::string> name_;
};
