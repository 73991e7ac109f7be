#pragma once
// How a caller tunes the event page it opens (a deep link, a price alert, the cart, the seller's price
// comparison). Every field starts at NO, 0 or empty; a null configuration behaves as a fresh one.

#include "Foundation/Core/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class VLPriceAlert;

class VLEventPageConfiguration : public ns::Object {
public:
    [[nodiscard]] bool presentedAsDeepLink() const { return presentedAsDeepLink_; }
    // YES also makes the page modal; NO leaves `presentedModally` as it is.
    void setPresentedAsDeepLink(bool v) {
        presentedAsDeepLink_ = v;
        if (v) {
            presentedModally_ = true;
        }
    }
    [[nodiscard]] bool presentedModally() const { return presentedModally_; }
    void setPresentedModally(bool v) { presentedModally_ = v; }
    [[nodiscard]] bool hideQuantityPreselectPage() const { return hideQuantityPreselectPage_; }
    void setHideQuantityPreselectPage(bool v) { hideQuantityPreselectPage_ = v; }
    [[nodiscard]] bool usedForPriceRecommendation() const { return usedForPriceRecommendation_; }
    void setUsedForPriceRecommendation(bool v) { usedForPriceRecommendation_ = v; }
    [[nodiscard]] std::int64_t initialQuantity() const { return initialQuantity_; }
    void setInitialQuantity(std::int64_t v) { initialQuantity_ = v; }
    // In the unit of the filter's prices.
    [[nodiscard]] std::int64_t initialMaxPrice() const { return initialMaxPrice_; }
    void setInitialMaxPrice(std::int64_t v) { initialMaxPrice_ = v; }
    // Carried for the caller; the page does not read it.
    [[nodiscard]] const std::vector<std::string>& initialZonesSelected() const { return initialZonesSelected_; }
    void setInitialZonesSelected(std::vector<std::string> v) { initialZonesSelected_ = std::move(v); }
    [[nodiscard]] bool startOnInfoPage() const { return startOnInfoPage_; }
    void setStartOnInfoPage(bool v) { startOnInfoPage_ = v; }
    // Carried for the caller; the page does not read it.
    [[nodiscard]] const std::shared_ptr<VLPriceAlert>& priceAlert() const { return priceAlert_; }
    void setPriceAlert(std::shared_ptr<VLPriceAlert> v) { priceAlert_ = std::move(v); }

    [[nodiscard]] std::string className() const override { return "VLEventPageConfiguration"; }

private:
    bool presentedAsDeepLink_ = false;
    bool presentedModally_ = false;
    bool hideQuantityPreselectPage_ = false;
    bool usedForPriceRecommendation_ = false;
    std::int64_t initialQuantity_ = 0;
    std::int64_t initialMaxPrice_ = 0;
    std::vector<std::string> initialZonesSelected_;
    bool startOnInfoPage_ = false;
    std::shared_ptr<VLPriceAlert> priceAlert_;
};
