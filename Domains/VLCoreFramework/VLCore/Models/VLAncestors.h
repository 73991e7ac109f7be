#pragma once
// The categories above an event or performer, without categories of id "0" and without repeated ids.

#include "VLCore/Models/VLCategory.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ns {
class KeyedUnarchiver;
}

class VLAncestors : public ns::Object, public ns::Coding {
public:
    using Categories = std::vector<std::shared_ptr<VLCategory>>;

    VLAncestors() = default;
    // The "ancestors" object of event and performer responses.
    [[nodiscard]] static std::shared_ptr<VLAncestors> initWithDictionary(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLAncestors> initWithDictionaryForSuggestion(const ns::Value& dictionary);

    // nullopt when the response had no usable category (absent, not empty).
    [[nodiscard]] const std::optional<Categories>& categories() const { return categories_; }
    // Keeps one category per categoryId.
    void setCategories(std::optional<Categories> categories);

    [[nodiscard]] std::string className() const override { return "VLAncestors"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLAncestors> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    template <class Make> static std::shared_ptr<VLAncestors> build(const ns::Value& dictionary, Make make);

    std::optional<Categories> categories_;
};
