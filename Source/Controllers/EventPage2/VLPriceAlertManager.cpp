#include "Source/Controllers/EventPage2/VLPriceAlertManager.h"

#include "Source/Controllers/EventPage2/VLPriceAlert.h"

#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"
#include "VLNetwork/VLURL.h"

#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLShared.h"

#include "HTTP/ResponseObject.h"

#include "Foundation/Core/Format.h"

namespace {

// The user's guid goes into the path: only a plain path segment is accepted.
std::optional<std::string> alertsPath(const std::optional<std::string>& suffix = std::nullopt) {
    auto user = VLUser::currentUser();
    const auto guid = user ? user->guid() : std::nullopt;
    const auto plain = [](const std::string& text) {
        return !text.empty() && text.find_first_of("/?#%\\ ") == std::string::npos && text != "." && text != "..";
    };
    if (!guid || !plain(*guid) || (suffix && !plain(*suffix))) {
        return std::nullopt;
    }
    std::string path = ns::format("/user/customers/v1/%@/pricealerts", *guid);
    if (suffix) {
        path += "/" + *suffix;
    }
    return path;
}

VLNetworkErrorPtr notSignedIn() {
    return std::make_shared<VLNetworkError>("VLNetworkErrorDomain", 401);
}

ns::Value bodyOf(const http::ResponseObject& response) {
    return response.json() ? *response.json() : ns::Value();
}

} // namespace

std::shared_ptr<VLPriceAlertManager> VLPriceAlertManager::sharedInstance() {
    return vl::shared<VLPriceAlertManager>();
}

void VLPriceAlertManager::getPriceAlertsForEvent(const std::string& eventId, std::function<void(const Alerts&)> success,
                                                 Failure failure) {
    const auto path = alertsPath();
    if (!path) {
        if (failure) {
            failure(notSignedIn());
        }
        return;
    }
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, *path));
    request->setParameters(ns::Value::object({{"eventId", eventId}}));
    request->setAuthorization(VLRequestAuthorizationUserToken);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success = std::move(success)](const http::ResponseObject& response) {
            Alerts alerts;
            const auto list = VLDictionary::arrayValueForKey(bodyOf(response), "priceAlerts");
            if (list) {
                for (const auto& entry : list->elements()) {
                    if (entry.isObject()) {
                        auto alert = VLPriceAlert::initWithDictionary(entry);
                        alert->setAlertId(VLDictionary::stringValueForKey(entry, "priceAlertId"));
                        alerts.push_back(alert);
                    }
                }
            }
            if (success) {
                success(alerts);
            }
        },
        std::move(failure));
}

void VLPriceAlertManager::postCreatePriceAlert(const std::shared_ptr<VLPriceAlert>& alert,
                                               std::function<void()> success, Failure failure) {
    const auto path = alertsPath();
    if (!path || !alert) {
        if (failure) {
            failure(notSignedIn());
        }
        return;
    }
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, *path), VLRequestMethodPOST);
    request->setParameters(ns::Value::object(
        {{"priceAlert", ns::Value::object({{"eventId", alert->eventId().value_or("")},
                                           {"quantity", alert->quantity()},
                                           {"maxTicketPrice", ns::Value::object({{"amount", alert->maxPrice()}})},
                                           {"allZones", true}})}}));
    request->setAuthorization(VLRequestAuthorizationUserToken);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [alert, success = std::move(success)](const http::ResponseObject& response) {
            alert->setAlertId(VLDictionary::stringValueForKeyPath(bodyOf(response), "priceAlert.priceAlertId"));
            if (success) {
                success();
            }
        },
        std::move(failure));
}

void VLPriceAlertManager::deletePriceAlert(const std::string& alertId, std::function<void()> success, Failure failure) {
    const auto path = alertsPath(alertId);
    if (!path) {
        if (failure) {
            failure(notSignedIn());
        }
        return;
    }
    auto request = VLRequest::requestWithURL(VLURL::host(VLHostKindApp, *path), VLRequestMethodDELETE);
    request->setAuthorization(VLRequestAuthorizationUserToken);
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success = std::move(success)](const http::ResponseObject&) {
            if (success) {
                success();
            }
        },
        std::move(failure));
}
