#include "VLCore/Managers/VLFulfillmentWindowManager.h"

#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLFulfillmentWindow.h"

std::vector<std::shared_ptr<VLDeliveryMethod>> VLFulfillmentWindowManager::deliveryMethodsFromFulfillmentWindows(
    const std::vector<std::shared_ptr<VLFulfillmentWindow>>& windows) {
    std::vector<std::shared_ptr<VLDeliveryMethod>> methods;
    for (const auto& window : windows) {
        if (!window || !window->deliveryMethod()) {
            continue;
        }
        const auto& method = window->deliveryMethod();
        if (!method->date()) {
            method->setDate(window->endTime());
        }
        if (window->deliveryMethodDisplayName()) {
            method->setName(window->deliveryMethodDisplayName());
        }
        methods.push_back(method);
    }
    return methods;
}
