#pragma once
// One web link of a venue: its address, its kind ("WEB_PAGE") and its text.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLVenueURL : public ns::Object, public ns::Coding {
public:
    VLVenueURL() = default;
    // An element of a venue's "urls": "url", "type", "anchorText".
    [[nodiscard]] static std::shared_ptr<VLVenueURL> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& urlString() const { return urlString_; }
    void setUrlString(std::optional<std::string> v) { urlString_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& type() const { return type_; }
    void setType(std::optional<std::string> v) { type_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& anchorText() const { return anchorText_; }
    void setAnchorText(std::optional<std::string> v) { anchorText_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLVenueURL"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLVenueURL> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;

    std::optional<std::string> urlString_;
    std::optional<std::string> type_;
    std::optional<std::string> anchorText_;
};
