#pragma once
// A tagged analytics event: a tag of the fixed vocabulary, the time it was made and a copy of its extra
// values. Made only through eventWithTag (there is no event without a tag).

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>

class VLAnalyticsEvent : public ns::Object {
public:
    // A missing tag is a programming error ("Tag should not be nil.").
    VLAnalyticsEvent(const std::optional<std::string>& tag, std::optional<ns::Value> extra);
    [[nodiscard]] static std::shared_ptr<VLAnalyticsEvent> eventWithTag(const std::optional<std::string>& tag,
                                                                        std::optional<ns::Value> extra = std::nullopt);

    [[nodiscard]] const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // Seconds since 1970.
    [[nodiscard]] double timestamp() const { return timestamp_; }
    void setTimestamp(double timestamp) { timestamp_ = timestamp; }
    [[nodiscard]] const std::optional<ns::Value>& extra() const { return extra_; }
    void setExtra(std::optional<ns::Value> extra) { extra_ = std::move(extra); }

    [[nodiscard]] std::string className() const override { return "VLAnalyticsEvent"; }

private:
    std::string tag_;
    double timestamp_ = 0;
    std::optional<ns::Value> extra_; // a copy: the caller's later changes never reach it
};
