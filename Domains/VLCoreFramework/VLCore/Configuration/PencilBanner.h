#pragma once
// The thin banner of the home, explore and event pages: a message with a linked part and a colour.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Range.h"
#include "Foundation/Core/Value.h"
#include "UIKit/Core/Color.h"

#include <memory>
#include <optional>
#include <string>

class PencilBanner : public ns::Object {
public:
    PencilBanner() = default;
    explicit PencilBanner(const ns::Value& dictionary);
    [[nodiscard]] static std::shared_ptr<PencilBanner> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] const std::optional<ui::Color>& bgColor() const { return bgColor_; }
    [[nodiscard]] const std::optional<std::string>& link() const { return link_; }
    [[nodiscard]] const std::optional<std::string>& message() const { return message_; }
    // Characters of the message that carry the link; empty unless the document gives [start, end] with
    // start < end.
    [[nodiscard]] const ns::Range& linkRangeInMessage() const { return linkRangeInMessage_; }
    [[nodiscard]] const std::optional<ns::Value>& events() const { return events_; }
    [[nodiscard]] bool showOnHome() const { return home_; }
    [[nodiscard]] bool showOnExplore() const { return explore_; }
    [[nodiscard]] const std::optional<ns::Value>& otherInfo() const { return otherInfo_; }

    [[nodiscard]] std::string className() const override { return "PencilBanner"; }

private:
    std::optional<ui::Color> bgColor_;
    std::optional<std::string> link_;
    std::optional<std::string> message_;
    ns::Range linkRangeInMessage_;
    std::optional<ns::Value> events_;
    bool home_ = false;
    bool explore_ = false;
    std::optional<ns::Value> otherInfo_;
};
