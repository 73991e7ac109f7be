#include "VLSearch/Search/DataControllers/VLPerformerDataController.h"

#include "VLSearch/Search/Managers/VLPerformerListManager.h"

std::shared_ptr<VLPerformerDataController>
VLPerformerDataController::dataControllerWithDelegate(const std::shared_ptr<VLBaseDataControllerDelegate>& delegate,
                                                      const std::shared_ptr<VLSearchQuery>& query, long type) {
    auto controller = VLBaseDataController::dataControllerWithDelegate<VLPerformerDataController>(delegate, query);
    controller->setDataControllerType(type);
    if (type == VLPerformerDataControllerTypeEventGroupings) {
        controller->setStartKey("startIndex");
        controller->setRowsKey("limit");
    }
    return controller;
}

void VLPerformerDataController::requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query,
                                                       ResponseSuccess success, Failure failure) {
    const auto manager = VLPerformerListManager::sharedInstance();
    auto done = [success = std::move(success)](const std::shared_ptr<VLPerformerList>& list) { success(list); };
    setLastRequest(
        pagesGroupings()
            ? manager->getEventGroupingsForRecommendationsWithSearchQuery(query, std::move(done), std::move(failure))
            : manager->getPerformersWithSearchQuery(query, std::move(done), std::move(failure)));
}

VLBaseDataController::Items VLPerformerDataController::dataFromResponse(const std::shared_ptr<ns::Object>& response) {
    const auto list = std::dynamic_pointer_cast<VLPerformerList>(response);
    if (!list) {
        return {};
    }
    if (pagesGroupings() && defaultCategoryId_) {
        list->updatePerformersWithCategoryId(*defaultCategoryId_);
    }
    return Items(list->performers().begin(), list->performers().end());
}

long VLPerformerDataController::numFoundFromResponse(const std::shared_ptr<ns::Object>& response) {
    const auto list = std::dynamic_pointer_cast<VLPerformerList>(response);
    return list ? static_cast<long>(list->totalFound().value_or(0)) : 0;
}
