#include "VLSearch/Catalog/Managers/VLCatalogPerformerManager.h"

#include "VLSearch/Search/Managers/VLSearchRequest.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"
#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/Application.h"

#include <set>

VLCatalogPerformerManager::VLCatalogPerformerManager()
    : memoryWarning_(ns::NotificationCenter::defaultCenter()->addObserverForName(
          ui::UIApplicationDidReceiveMemoryWarningNotification, nullptr, nullptr,
          [](const ns::Notification&) { sharedPerformerCache()->removeAllObjects(); })) {}

std::shared_ptr<VLCatalogPerformerManager> VLCatalogPerformerManager::sharedInstance() {
    return vl::shared<VLCatalogPerformerManager>();
}

std::shared_ptr<VLCatalogPerformerManager::PerformerCache> VLCatalogPerformerManager::sharedPerformerCache() {
    auto cache = vl::shared<PerformerCache>();
    if (cache->countLimit() != VLCatalogPerformerCacheLimit) {
        cache->setCountLimit(VLCatalogPerformerCacheLimit);
    }
    return cache;
}

void VLCatalogPerformerManager::evictPerformers(const ns::Notification& /*notification*/) {
    sharedPerformerCache()->removeAllObjects();
}

void VLCatalogPerformerManager::getPerformerById(const std::optional<std::string>& performerId, Success success,
                                                 Failure failure) {
    if (!performerId || performerId->empty()) {
        if (failure) {
            failure(VLNetworkError::invalidArgumentErrorWithArgumentName("performerId", className()));
        }
        return;
    }
    if (const auto cached = sharedPerformerCache()->objectForKey(*performerId)) {
        if (success) {
            success(cached);
        }
        return;
    }
    const auto request =
        VLSearchRequest::apiGET(ns::format(kCatalogPerformersPath, *performerId), VLRequestAuthorizationAppToken,
                                ns::Value::object({{"mode", ns::Value("internal")}}));
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Array, VLResponseClass::Dictionary});
    VLSearchRequest::send(
        request,
        [id = *performerId, success = std::move(success)](const ns::Value& body) {
            // The first element of an array answer, or the dictionary itself.
            ns::Value dictionary;
            if (body.isArray() && !body.elements().empty()) {
                dictionary = body.elements().front();
            } else if (body.isObject()) {
                dictionary = body;
            }
            auto performer = VLPerformer::initWithDictionary(dictionary.isObject() ? dictionary : ns::Value());
            sharedPerformerCache()->setObject(performer, id);
            if (success) {
                success(performer);
            }
        },
        std::move(failure));
}
