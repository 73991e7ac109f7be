#include "Source/Models/VLOrder.h"

#include "VLCore/Models/VLDateHelpers.h"
#include "VLCore/Models/VLEvent.h"

#include "VLUtilities/Core/VLDictionary.h"

std::shared_ptr<VLOrderItem> VLOrderItem::initWithDictionary(const ns::Value& dictionary) {
    auto item = std::make_shared<VLOrderItem>();
    item->eventId_ = VLDictionary::stringValueForKey(dictionary, "eventId");
    item->eventDescription_ = VLDictionary::stringValueForKey(dictionary, "eventDescription");
    item->eventDateLocal_ =
        VLDateHelpers::dateFromDateTimeStringNoTimezone(VLDictionary::stringValueForKey(dictionary, "eventDateLocal"));
    item->venueDescription_ = VLDictionary::stringValueForKey(dictionary, "venueDescription");
    return item;
}

std::shared_ptr<VLOrder> VLOrder::initWithDictionary(const ns::Value& dictionary, bool isPast) {
    auto order = std::make_shared<VLOrder>();
    order->orderId_ = VLDictionary::stringValueForKey(dictionary, "id").value_or("");
    order->isPast_ = isPast;
    order->principalItemIndex_ = VLDictionary::integerValueForKey(dictionary, "principalItemIndex");
    const bool fromSearch = VLDictionary::boolValueForKey(dictionary, "eventsAreFromSearch");
    std::vector<std::shared_ptr<VLEvent>> events;
    for (const auto& event :
         VLDictionary::arrayValueForKey(dictionary, "events").value_or(ns::Value::array()).elements()) {
        if (auto parsed = fromSearch ? VLEvent::initWithDictionaryForMyTicketsBFN(event)
                                     : VLEvent::initWithDictionaryForMyTicketsCatalogBFN(event)) {
            events.push_back(std::move(parsed));
        }
    }
    for (const auto& entry :
         VLDictionary::arrayValueForKey(dictionary, "items").value_or(ns::Value::array()).elements()) {
        if (!entry.isObject()) {
            continue;
        }
        auto item = VLOrderItem::initWithDictionary(entry);
        for (const auto& event : events) {
            if (item->eventId() && event->eventId() == item->eventId()) {
                item->setEvent(event);
                break;
            }
        }
        order->items_.push_back(std::move(item));
    }
    return order;
}

std::shared_ptr<VLOrderItem> VLOrder::principalItem() const {
    if (principalItemIndex_ < 0 || principalItemIndex_ >= static_cast<long long>(items_.size())) {
        return nullptr;
    }
    return items_[static_cast<std::size_t>(principalItemIndex_)];
}

std::optional<std::string> VLOrder::displayName() const {
    const auto item = principalItem();
    if (!item) {
        return std::nullopt;
    }
    if (item->event() && item->event()->name()) {
        return item->event()->name();
    }
    return item->eventDescription();
}
