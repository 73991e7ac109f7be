#pragma once
// A catalogue category (an identifier and a name), such as the category type above an event or performer.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLCategory : public ns::Object, public ns::Coding {
public:
    // The plain init of the design: the name is the empty string, no identifier.
    VLCategory() : name_(std::string()) {}
    // That identifier and no name.
    [[nodiscard]] static std::shared_ptr<VLCategory> initWithID(std::optional<std::string> categoryId);
    // An element of "categories" under "ancestors": "id" and "name".
    [[nodiscard]] static std::shared_ptr<VLCategory> initWithDictionary(const ns::Value& dictionary);
    // The suggestion form: "id" only.
    [[nodiscard]] static std::shared_ptr<VLCategory> initWithDictionaryForSuggestion(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& categoryId() const { return categoryId_; }
    void setCategoryId(std::optional<std::string> v) { categoryId_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    void setName(std::optional<std::string> v) { name_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLCategory"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLCategory> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;
    // The base initialiser: nothing set.
    [[nodiscard]] static std::shared_ptr<VLCategory> makeBare();

    std::optional<std::string> categoryId_;
    std::optional<std::string> name_;
};
