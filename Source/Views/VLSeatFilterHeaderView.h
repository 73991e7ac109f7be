#pragma once
// The filter summary of the seats screen's listing table: the chosen quantity, the chosen price range, the
// fee note and the count of further active filters, as captions in a row (hidden captions take no room).

#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>

class VLSeatFilterParameter;

class VLSeatFilterHeaderView : public ui::View, public ui::NibLoadable<VLSeatFilterHeaderView> {
public:
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLSeatFilterHeaderView"; }

    // The text shown when prices include fees.
    void setFeesIncludedString(std::string text) { feesIncludedString_ = std::move(text); }
    [[nodiscard]] const std::string& feesIncludedString() const { return feesIncludedString_; }
    void setupWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filter, bool feeNotification);
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }

    [[nodiscard]] std::shared_ptr<ui::Label> quantityLabel() const { return quantityLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> priceLabel() const { return priceLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> feeLabel() const { return feeLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> feeNotIncludedLabel() const { return feeNotIncludedLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> moreFiltersLabel() const { return moreFiltersLabel_.lock(); }

private:
    std::string feesIncludedString_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    std::weak_ptr<ui::Label> quantityLabel_;
    std::weak_ptr<ui::Label> priceLabel_;
    std::weak_ptr<ui::Label> feeLabel_;
    std::weak_ptr<ui::Label> feeNotIncludedLabel_;
    std::weak_ptr<ui::Label> moreFiltersLabel_;
};
