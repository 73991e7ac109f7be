#pragma once
// A buyer's order as the shell reads it from the server (the Spotlight entries of current orders): its id,
// its items and the principal item with the event it is for. The order screens' own model is richer.

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLEvent;

// One item of an order: its event and, for the seat chooser of the order screens, its seat number.
class VLOrderItem : public ns::Object {
public:
    VLOrderItem() = default;
    explicit VLOrderItem(std::optional<std::string> seat) : seat_(std::move(seat)) {}
    [[nodiscard]] static std::shared_ptr<VLOrderItem> initWithDictionary(const ns::Value& dictionary);
    [[nodiscard]] std::string className() const override { return "VLOrderItem"; }

    [[nodiscard]] const std::optional<std::string>& eventId() const { return eventId_; }
    [[nodiscard]] const std::optional<std::string>& eventDescription() const { return eventDescription_; }
    [[nodiscard]] const std::optional<ns::Date>& eventDateLocal() const { return eventDateLocal_; }
    [[nodiscard]] const std::optional<std::string>& venueDescription() const { return venueDescription_; }
    [[nodiscard]] const std::shared_ptr<VLEvent>& event() const { return event_; }
    void setEvent(std::shared_ptr<VLEvent> event) { event_ = std::move(event); }
    // The seat number; may be missing.
    [[nodiscard]] const std::optional<std::string>& seat() const { return seat_; }

private:
    std::optional<std::string> eventId_;
    std::optional<std::string> eventDescription_;
    std::optional<ns::Date> eventDateLocal_;
    std::optional<std::string> venueDescription_;
    std::shared_ptr<VLEvent> event_;
    std::optional<std::string> seat_;
};

class VLOrder : public ns::Object {
public:
    // The server's order: "id", "items", "principalItemIndex" and the events of its items under "events"
    // (search answers when "eventsAreFromSearch", else catalogue answers).
    [[nodiscard]] static std::shared_ptr<VLOrder> initWithDictionary(const ns::Value& dictionary, bool isPast);
    [[nodiscard]] std::string className() const override { return "VLOrder"; }

    [[nodiscard]] const std::string& orderId() const { return orderId_; }
    [[nodiscard]] const std::vector<std::shared_ptr<VLOrderItem>>& items() const { return items_; }
    [[nodiscard]] bool isPast() const { return isPast_; }
    // The item at the principal index when it lies within the items, else null.
    [[nodiscard]] std::shared_ptr<VLOrderItem> principalItem() const;
    // The principal item's event name, else its event description; null when neither exists.
    [[nodiscard]] std::optional<std::string> displayName() const;

private:
    std::string orderId_;
    std::vector<std::shared_ptr<VLOrderItem>> items_;
    long long principalItemIndex_ = 0;
    bool isPast_ = false;
};
