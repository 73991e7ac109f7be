#pragma once
// Pages event search results through the event search service (on the API host, or on a signed gateway
// path), and publishes the default rule sets screens build their event queries from.

#include "VLSearch/Search/DataControllers/VLBaseDataController.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

class VLEventDataController : public VLBaseDataController {
public:
    [[nodiscard]] static std::shared_ptr<VLEventDataController>
    dataControllerWithDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                               const std::shared_ptr<VLSearchQuery>& query) {
        return VLBaseDataController::dataControllerWithDelegate<VLEventDataController>(delegate, query);
    }
    [[nodiscard]] static std::shared_ptr<VLEventDataController>
    sellDataControllerWithDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                                   const std::shared_ptr<VLSearchQuery>& query) {
        return VLBaseDataController::sellDataControllerWithDelegate<VLEventDataController>(delegate, query);
    }

    // Gateway-relative when useHawk is set.
    [[nodiscard]] const std::string& urlPath() const { return urlPath_; }
    void setUrlPath(std::string v) { urlPath_ = std::move(v); }
    [[nodiscard]] bool useHawk() const { return useHawk_; }
    void setUseHawk(bool v) { useHawk_ = v; }

    // Each builds on the one before it; the date and location are read at the call.
    // "sort" (date, then distance) and "minAvailableTickets" 0.
    [[nodiscard]] static ns::Value defaultSearchQueryRulesWithoutLocationAndDate();
    // Plus "dateLocal" of the chosen dates (when both are set) and "rows" 30.
    [[nodiscard]] static ns::Value defaultSearchQueryRulesWithoutLocation();
    // Plus the chosen location's "point", "radius" and "units".
    [[nodiscard]] static ns::Value defaultSearchQueryRules();
    // With "minAvailableTickets" 1.
    [[nodiscard]] static ns::Value defaultSearchQueryRulesWithoutEmptyInventoryEvent();

    void requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                Failure failure) override;
    [[nodiscard]] Items dataFromResponse(const std::shared_ptr<ns::Object>& response) override;
    [[nodiscard]] long numFoundFromResponse(const std::shared_ptr<ns::Object>& response) override;

    [[nodiscard]] std::string className() const override { return "VLEventDataController"; }

private:
    std::string urlPath_ = "/search/catalog/events/v3/";
    bool useHawk_ = false;
};
