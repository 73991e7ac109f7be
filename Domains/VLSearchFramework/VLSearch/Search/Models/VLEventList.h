#pragma once
// One page of an event search: the events of the page in answer order and the number of events the
// server found for the search (which can exceed the page).

#include "VLCore/Models/VLEvent.h"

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

// Response keys of the event search.
inline const std::string VLEventListTotalFound = "numFound";
inline const std::string VLEventListEvents = "events";

class VLEventList : public ns::Object, public ns::Coding {
public:
    using Events = std::vector<std::shared_ptr<VLEvent>>;

    VLEventList() = default;
    // "numFound" and one event per element of "events" (none without the array).
    [[nodiscard]] static std::shared_ptr<VLEventList> initWithDictionary(const ns::Value& dictionary);
    // The same with the recommendation shape of each event.
    [[nodiscard]] static std::shared_ptr<VLEventList>
    initWithDictionaryForEventRecommendations(const ns::Value& dictionary);
    // totalFound is the number of events given.
    [[nodiscard]] static std::shared_ptr<VLEventList> initWithEvents(Events events);

    // nullopt when the answer had no number under "numFound".
    [[nodiscard]] const std::optional<long long>& totalFound() const { return totalFound_; }
    void setTotalFound(std::optional<long long> v) { totalFound_ = v; }
    [[nodiscard]] const Events& events() const;
    void setEvents(Events v) { events_ = std::move(v); }

    [[nodiscard]] bool isEqual(const ns::Object* other) const override;
    [[nodiscard]] std::size_t hash() const override;
    [[nodiscard]] std::string className() const override { return "VLEventList"; }
    [[nodiscard]] std::string description() const override;

    void encodeWithCoder(ns::KeyedArchiver& coder) const override;
    [[nodiscard]] static std::shared_ptr<VLEventList> initWithCoder(ns::KeyedUnarchiver& coder);
    [[nodiscard]] static bool supportsSecureCoding() { return true; }

private:
    struct Fields;
    template <class Make> static std::shared_ptr<VLEventList> build(const ns::Value& dictionary, Make make);

    std::optional<long long> totalFound_;
    std::optional<Events> events_;
};
