#pragma once
// Pages venue search results through the venue search service; publishes the venue screen's default rules.

#include "VLSearch/Search/DataControllers/VLBaseDataController.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

class VLVenueDataController : public VLBaseDataController {
public:
    [[nodiscard]] static std::shared_ptr<VLVenueDataController>
    dataControllerWithDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                               const std::shared_ptr<VLSearchQuery>& query) {
        return VLBaseDataController::dataControllerWithDelegate<VLVenueDataController>(delegate, query);
    }

    // Active venues by name, 35 a page, near the chosen location.
    [[nodiscard]] static ns::Value defaultSearchQueryRules();

    void requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                Failure failure) override;
    [[nodiscard]] Items dataFromResponse(const std::shared_ptr<ns::Object>& response) override;
    [[nodiscard]] long numFoundFromResponse(const std::shared_ptr<ns::Object>& response) override;

    [[nodiscard]] std::string className() const override { return "VLVenueDataController"; }
};
