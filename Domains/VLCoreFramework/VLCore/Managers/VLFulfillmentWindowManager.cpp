#include "VLCore/Managers/VLFulfillmentWindowManager.h"

#include "VLCore/Managers/VLDeliveryMethodManager.h"
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLFulfillmentMethod.h"
#include "VLCore/Models/VLFulfillmentWindow.h"
#include "VLCore/Models/VLTicket.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLNetworkConstants.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Dispatch/DispatchGroup.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <map>
#include <mutex>
#include <set>

namespace {

using Windows = VLFulfillmentWindowManager::Windows;

VLRequestPtr windowsRequest(const std::string& path, const ns::Value& parameters, bool background) {
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, path));
    request->setMethod(VLRequestMethodGET);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setParameters(parameters);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    request->setBackgroundCallback(background);
    return request;
}

void addIfGiven(ns::Value& parameters, const char* key, const std::optional<std::string>& value) {
    if (value) {
        parameters.set(key, ns::Value(*value));
    }
}

Windows windowsFromResponse(const http::ResponseObject& response) {
    Windows windows;
    const ns::Value* json = response.json();
    if (!json) {
        return windows;
    }
    for (const auto& element : (*json)["fulfillmentWindows"].elements()) {
        if (element.isObject()) {
            windows.push_back(VLFulfillmentWindow::initWithDictionary(element));
        }
    }
    return windows;
}

} // namespace

std::shared_ptr<VLFulfillmentWindowManager> VLFulfillmentWindowManager::sharedInstance() {
    return vl::shared<VLFulfillmentWindowManager>();
}

VLRequestPtr VLFulfillmentWindowManager::getFulfillmentWindowForListingId(
    const std::string& listingId, const std::optional<std::string>& sellerContactId,
    const std::optional<std::string>& sellerContactGuid, const std::optional<std::string>& buyerContactId,
    const std::optional<std::string>& buyerContactGuid, WindowsSuccess success, Failure failure) {
    ns::Value parameters = ns::Value::object();
    addIfGiven(parameters, "sellerContactId", sellerContactId);
    addIfGiven(parameters, "sellerContactGuid", sellerContactGuid);
    addIfGiven(parameters, "buyerContactId", buyerContactId);
    addIfGiven(parameters, "buyerContactGuid", buyerContactGuid);
    auto request = windowsRequest(ns::format(VLCoreFulfillmentWindowForListingPath, listingId), parameters, true);
    std::weak_ptr<VLFulfillmentWindowManager> weakSelf = selfAs<VLFulfillmentWindowManager>();
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [weakSelf, success](const http::ResponseObject& response) {
            if (!success) {
                return;
            }
            if (!weakSelf.lock()) {
                success(std::nullopt);
                return;
            }
            success(
                filteredFulfillmentWindowsByUniqueFulfillmentMethodTypeIdFromWindows(windowsFromResponse(response)));
        },
        [failure](const VLNetworkErrorPtr& error) {
            if (failure) {
                failure(error);
            }
        });
    return request;
}

VLRequestPtr VLFulfillmentWindowManager::getFulfillmentWindowForEventId(
    const std::string& eventId, const std::optional<std::string>& sellerContactId,
    const std::optional<std::string>& sellerContactGuid, WindowsSuccess success, Failure failure) {
    ns::Value parameters = ns::Value::object();
    addIfGiven(parameters, "sellerContactId", sellerContactId);
    addIfGiven(parameters, "sellerContactGuid", sellerContactGuid);
    auto request = windowsRequest(ns::format(VLCoreFulfillmentWindowForEventPath, eventId), parameters, false);
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success](const http::ResponseObject& response) {
            if (success) {
                success(windowsFromResponse(response));
            }
        },
        [failure](const VLNetworkErrorPtr& error) {
            if (failure) {
                failure(error);
            }
        });
    return request;
}

void VLFulfillmentWindowManager::getFulfillmentWindowWithEstimatedDeliveryDateForListingId(
    const std::string& listingId, const std::optional<std::string>& sellerContactId,
    const std::optional<std::string>& sellerContactGuid, const std::optional<std::string>& buyerContactId,
    const std::optional<std::string>& buyerContactGuid, WindowsSuccess success, Failure failure) {
    (void)getFulfillmentWindowForListingId(
        listingId, sellerContactId, sellerContactGuid, buyerContactId, buyerContactGuid,
        [listingId, success, failure](const std::optional<Windows>& found) {
            const Windows windows = found.value_or(Windows{});
            if (windows.empty()) {
                if (failure) {
                    failure(VLNetworkError::errorWithCode(VLFulfillmentWindowErrorNoWindows, std::nullopt));
                }
                return;
            }
            const auto finish = [windows, success] {
                if (success) {
                    success(windows);
                }
            };
            VLDeliveryMethodManager::sharedInstance()->getEstimatedDeliveryDateWithListingId(
                listingId, getDeliveryMethodIdsFromFulfillmentWindows(windows),
                [windows, finish](const std::vector<std::shared_ptr<VLDeliveryMethod>>& methods) {
                    std::map<std::string, std::optional<ns::Date>> dates;
                    for (const auto& method : methods) {
                        dates[ns::format("%lld", method->methodID())] = method->date();
                    }
                    for (const auto& window : windows) {
                        const auto& method = window->deliveryMethod();
                        if (!method) {
                            continue;
                        }
                        if (const auto entry = dates.find(ns::format("%lld", method->methodID()));
                            entry != dates.end()) {
                            method->setDate(entry->second);
                        }
                    }
                    finish();
                },
                // A failed estimate is no failure of the operation.
                [finish](const VLNetworkErrorPtr&) { finish(); });
        },
        failure);
}

void VLFulfillmentWindowManager::getFulfillmentWindowWithEstimatedDeliveryDateForListing(
    const std::shared_ptr<VLBlendedListing>& listing, const std::optional<std::string>& sellerContactId,
    const std::optional<std::string>& sellerContactGuid, const std::optional<std::string>& buyerContactId,
    const std::optional<std::string>& buyerContactGuid, ListingSuccess success, Failure failure) {
    struct Shared {
        std::mutex mutex;
        VLNetworkErrorPtr error;
    };
    auto shared = std::make_shared<Shared>();
    auto group = std::make_shared<ns::DispatchGroup>();
    for (const auto& ticketId : listing->ticketIds()) {
        group->enter();
        getFulfillmentWindowWithEstimatedDeliveryDateForListingId(
            ticketId, sellerContactId, sellerContactGuid, buyerContactId, buyerContactGuid,
            [listing, ticketId, group](const std::optional<Windows>& windows) {
                for (const auto& ticket : listing->tickets().value_or(std::vector<std::shared_ptr<VLTicket>>{})) {
                    if (ticket && ticket->ticketId() == ticketId) {
                        ticket->setFulfillmentWindows(windows);
                    }
                }
                group->leave();
            },
            [shared, group](const VLNetworkErrorPtr& error) {
                {
                    std::lock_guard lock(shared->mutex);
                    shared->error = error;
                }
                group->leave();
            });
    }
    group->notify(ns::DispatchQueue::main(), [shared, listing, success, failure] {
        if (shared->error) {
            failure(shared->error);
        } else {
            success(listing);
        }
    });
}

std::vector<std::string>
VLFulfillmentWindowManager::getDeliveryMethodIdsFromFulfillmentWindows(const Windows& windows) {
    std::vector<std::string> ids;
    for (const auto& window : windows) {
        if (window && window->deliveryMethod()) {
            ids.push_back(ns::format("%lld", window->deliveryMethod()->methodID()));
        }
    }
    return ids;
}

Windows VLFulfillmentWindowManager::filteredFulfillmentWindowsByUniqueFulfillmentMethodTypeIdFromWindows(
    const Windows& windows) {
    std::set<std::string> taken;
    Windows kept;
    for (const auto& window : windows) {
        const auto& method = window ? window->fulfillmentMethod() : nullptr;
        const std::pair<const char*, bool> kinds[] = {
            {"Electronic", method && method->isElectronic()},
            {"Shipping", method && method->requireShippingAddress()},
            {"Pickup", method && method->isLMS()},
            {"TMTransfer", method && method->isTMTransfer()},
        };
        bool anyKind = false;
        bool keep = false;
        for (const auto& [kind, matches] : kinds) {
            if (!matches) {
                continue;
            }
            anyKind = true;
            if (taken.insert(kind).second) {
                keep = true;
                break;
            }
        }
        if (keep || !anyKind) {
            kept.push_back(window);
        }
    }
    return kept;
}

std::vector<std::shared_ptr<VLDeliveryMethod>>
VLFulfillmentWindowManager::deliveryMethodsFromFulfillmentWindows(const Windows& windows) {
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
