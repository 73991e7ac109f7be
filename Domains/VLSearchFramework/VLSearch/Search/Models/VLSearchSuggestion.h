#pragma once
// The type-ahead answer of the suggest service: matching performers, venues and events with the number
// of matches of each kind on the service, and the raw answer for callers that read more of it.

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLPerformer.h"
#include "VLCore/Models/VLVenue.h"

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

class VLSearchSuggestion : public ns::Object, public ns::Coding {
public:
    using Performers = std::vector<std::shared_ptr<VLPerformer>>;
    using Venues = std::vector<std::shared_ptr<VLVenue>>;
    using Events = std::vector<std::shared_ptr<VLEvent>>;

    VLSearchSuggestion() = default;
    [[nodiscard]] static std::shared_ptr<VLSearchSuggestion> initWithDictionary(const ns::Value& dictionary);

    [[nodiscard]] long long totalPerformersFound() const { return totalPerformersFound_; }
    [[nodiscard]] long long totalVenuesFound() const { return totalVenuesFound_; }
    [[nodiscard]] long long totalEventsFound() const { return totalEventsFound_; }
    [[nodiscard]] const Performers& performerSuggestions() const {
        return performerSuggestions_ ? *performerSuggestions_ : empty<Performers>();
    }
    [[nodiscard]] const Venues& venueSuggestions() const {
        return venueSuggestions_ ? *venueSuggestions_ : empty<Venues>();
    }
    [[nodiscard]] const Events& eventSuggestions() const {
        return eventSuggestions_ ? *eventSuggestions_ : empty<Events>();
    }
    // Only on a suggestion read from an answer: neither archived nor copied.
    [[nodiscard]] const std::optional<ns::Value>& responseDictionary() const { return responseDictionary_; }

    // The totals and the three lists (the models themselves are shared).
    [[nodiscard]] std::shared_ptr<VLSearchSuggestion> copy() const;

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;
    [[nodiscard]] std::string className() const override { return "VLSearchSuggestion"; }

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLSearchSuggestion> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;
    template <class L> static const L& empty() {
        static const L none;
        return none;
    }

    long long totalPerformersFound_ = 0;
    long long totalVenuesFound_ = 0;
    long long totalEventsFound_ = 0;
    std::optional<Performers> performerSuggestions_;
    std::optional<Venues> venueSuggestions_;
    std::optional<Events> eventSuggestions_;
    std::optional<ns::Value> responseDictionary_;
};
