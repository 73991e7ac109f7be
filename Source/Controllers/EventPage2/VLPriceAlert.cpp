#include "Source/Controllers/EventPage2/VLPriceAlert.h"

#include "VLUtilities/Core/VLDictionary.h"

#include "Foundation/IO/NotificationCenter.h"

std::shared_ptr<VLPriceAlert> VLPriceAlert::initWithDictionary(const ns::Value& dictionary) {
    auto alert = std::make_shared<VLPriceAlert>();
    alert->setAlertId(VLDictionary::stringValueForKey(dictionary, "id"));
    alert->setEventId(VLDictionary::stringValueForKey(dictionary, "eventId"));
    alert->setQuantity(VLDictionary::integerValueForKey(dictionary, "quantity"));
    alert->setMaxPrice(VLDictionary::integerValueForKey(dictionary, "maxPrice"));
    return alert;
}

void VLPriceAlert::postUpdate(const std::string& operation) {
    ns::NotificationCenter::defaultCenter()->postNotification(
        ns::Notification(VLPriceAlertUpdatedNotification, nullptr,
                         ns::Value::object({{VLPriceAlertOperation, operation}}), shared_from_this()));
}
