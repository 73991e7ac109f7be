#pragma once
// The branding of a partner league: its asset host and name, colours and logo file names.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Coding.h"
#include "Foundation/IO/URL.h"
#include "UIKit/Core/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace ns {
class KeyedUnarchiver;
}

class VLPartnerConfig : public ns::Object, public ns::Coding {
public:
    VLPartnerConfig() = default;
    // Never fails; colours are made only from the hex texts that are present.
    explicit VLPartnerConfig(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLPartnerConfig> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& baseURL() const { return baseURL_; }
    [[nodiscard]] const std::optional<std::string>& name() const { return name_; }
    [[nodiscard]] const std::optional<ui::Color>& primaryColor() const { return primaryColor_; }
    [[nodiscard]] const std::optional<ui::Color>& secondaryColor() const { return secondaryColor_; }
    [[nodiscard]] const std::optional<ui::Color>& fontColor() const { return fontColor_; }
    [[nodiscard]] const std::optional<std::string>& primaryLogo() const { return primaryLogo_; }
    [[nodiscard]] const std::optional<std::string>& secondaryLogoL() const { return secondaryLogoL_; }
    [[nodiscard]] const std::optional<std::string>& secondaryLogoR() const { return secondaryLogoR_; }
    [[nodiscard]] const std::optional<std::string>& alternateLogo() const { return alternateLogo_; }
    [[nodiscard]] const std::optional<std::string>& alternateRectangleLogo() const { return alternateRectangleLogo_; }
    [[nodiscard]] const std::optional<std::string>& primaryHeaderLogo() const { return primaryHeaderLogo_; }

    // "https://<baseURL>/<name>/<file>.png"; none when the base URL or the file name is missing or empty.
    [[nodiscard]] std::optional<ns::URL> urlWithFilename(const std::optional<std::string>& filename) const;
    [[nodiscard]] std::optional<ns::URL> primaryLogoURL() const { return urlWithFilename(primaryLogo_); }
    [[nodiscard]] std::optional<ns::URL> secondaryLogoLeftURL() const { return urlWithFilename(secondaryLogoL_); }
    [[nodiscard]] std::optional<ns::URL> secondaryLogoRightURL() const { return urlWithFilename(secondaryLogoR_); }
    [[nodiscard]] std::optional<ns::URL> alternateSquareLogoURL() const { return urlWithFilename(alternateLogo_); }
    [[nodiscard]] std::optional<ns::URL> alternateRectangleLogoURL() const {
        return urlWithFilename(alternateRectangleLogo_);
    }
    [[nodiscard]] std::optional<ns::URL> leagueLogoURL() const { return urlWithFilename(primaryHeaderLogo_); }

    // Every field under its JSON key; colours as their RGBA components.
    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLPartnerConfig> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

    [[nodiscard]] std::string className() const override { return "VLPartnerConfig"; }
    [[nodiscard]] std::string description() const override;

private:
    struct Fields;

    std::optional<std::string> baseURL_;
    std::optional<std::string> name_;
    std::optional<ui::Color> primaryColor_;
    std::optional<ui::Color> secondaryColor_;
    std::optional<ui::Color> fontColor_;
    std::optional<std::string> primaryLogo_;
    std::optional<std::string> secondaryLogoL_;
    std::optional<std::string> secondaryLogoR_;
    std::optional<std::string> alternateLogo_;
    std::optional<std::string> alternateRectangleLogo_;
    std::optional<std::string> primaryHeaderLogo_;
};
