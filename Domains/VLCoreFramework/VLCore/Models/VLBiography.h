#pragma once
// One biography of a performer: the text, who provided it and its locale.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/Locale/Locale.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLBiography : public ns::Object, public ns::Coding {
public:
    VLBiography() = default;
    // An element of "biographies": "description", "providedBy", "locale".
    [[nodiscard]] static std::shared_ptr<VLBiography> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& biography() const { return biography_; }
    void setBiography(std::optional<std::string> v) { biography_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& providedBy() const { return providedBy_; }
    void setProvidedBy(std::optional<std::string> v) { providedBy_ = std::move(v); }
    [[nodiscard]] const std::optional<ns::Locale>& locale() const { return locale_; }
    void setLocale(std::optional<ns::Locale> v) { locale_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLBiography"; }

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLBiography> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<std::string> biography_;
    std::optional<std::string> providedBy_;
    std::optional<ns::Locale> locale_;
};
