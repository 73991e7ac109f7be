#pragma once
// Pages performer results: the performer search, or the recommended event groupings read as performers
// (whose paging parameters are "startIndex" and "limit").

#include "VLSearch/Search/DataControllers/VLBaseDataController.h"

#include <memory>
#include <optional>
#include <string>

enum VLPerformerDataControllerType : long {
    VLPerformerDataControllerTypePerformers = 0,
    VLPerformerDataControllerTypeEventGroupings = 1,
};

class VLPerformerDataController : public VLBaseDataController {
public:
    [[nodiscard]] static std::shared_ptr<VLPerformerDataController>
    dataControllerWithDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                               const std::shared_ptr<VLSearchQuery>& query,
                               long type = VLPerformerDataControllerTypePerformers);

    // Any value but 1 pages the performer search.
    [[nodiscard]] long dataControllerType() const { return dataControllerType_; }
    void setDataControllerType(long v) { dataControllerType_ = v; }
    // Given to the groupings that come without ancestors.
    [[nodiscard]] const std::optional<std::string>& defaultCategoryId() const { return defaultCategoryId_; }
    void setDefaultCategoryId(std::optional<std::string> v) { defaultCategoryId_ = std::move(v); }

    void requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                Failure failure) override;
    [[nodiscard]] Items dataFromResponse(const std::shared_ptr<ns::Object>& response) override;
    [[nodiscard]] long numFoundFromResponse(const std::shared_ptr<ns::Object>& response) override;

    [[nodiscard]] std::string className() const override { return "VLPerformerDataController"; }

private:
    [[nodiscard]] bool pagesGroupings() const {
        return dataControllerType_ == VLPerformerDataControllerTypeEventGroupings;
    }

    long dataControllerType_ = VLPerformerDataControllerTypePerformers;
    std::optional<std::string> defaultCategoryId_;
};
