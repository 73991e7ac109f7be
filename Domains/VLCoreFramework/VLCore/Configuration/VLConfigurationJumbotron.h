#pragma once
// One jumbotron card of the home screen; whether it is running is judged once, when it is built.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

class VLConfigurationJumbotron : public ns::Object {
public:
    VLConfigurationJumbotron() = default;
    explicit VLConfigurationJumbotron(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<VLConfigurationJumbotron> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<std::string>& imageUrl() const { return imageUrl_; }
    [[nodiscard]] const std::optional<std::string>& imageMessage() const { return imageMessage_; }
    [[nodiscard]] const std::optional<std::string>& clickAction() const { return clickAction_; }
    [[nodiscard]] const std::optional<std::string>& type() const { return type_; }
    [[nodiscard]] const std::optional<std::string>& genreId() const { return genreId_; }
    [[nodiscard]] const std::optional<ns::Date>& startDate() const { return startDate_; }
    [[nodiscard]] const std::optional<ns::Date>& endDate() const { return endDate_; }
    [[nodiscard]] const std::optional<ns::Value>& otherInfo() const { return otherInfo_; }
    // Started and not yet ended at build time; an item without a readable start counts as running.
    [[nodiscard]] bool enabled() const { return enabled_; }

    [[nodiscard]] std::string className() const override { return "VLConfigurationJumbotron"; }

private:
    struct Fields;

    std::optional<std::string> imageUrl_;
    std::optional<std::string> imageMessage_;
    std::optional<std::string> clickAction_;
    std::optional<std::string> type_;
    std::optional<std::string> genreId_;
    std::optional<ns::Date> startDate_;
    std::optional<ns::Date> endDate_;
    std::optional<ns::Value> otherInfo_;
    bool enabled_ = true;
};
