#pragma once
// A horizontally scrolling row of pill buttons, one per ticket quantity that can be bought, optionally led
// by an any-quantity button: the buyer picks how many tickets the listings must offer. A tap marks the
// button and tells the delegate; setting the chosen quantity directly does not redraw.

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <string>
#include <vector>

class VLQuantitiesFilterViewDelegate {
public:
    virtual ~VLQuantitiesFilterViewDelegate() = default;
    // Optional.
    virtual void filterTicketWithQuantity(long long quantity) { (void)quantity; }
};

class VLQuantitiesFilterView : public ui::View, public ui::NibLoadable<VLQuantitiesFilterView> {
public:
    static constexpr long kAnyButtonTag = 1000;
    static constexpr double kButtonHeight = 30;
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLQuantitiesFilterView"; }

    void loadUIWithQuanitiesAvailable(std::vector<long long> quantities, long long selectedQuantity);
    void loadUIWithQuanitiesAvailable(std::vector<long long> quantities, long long selectedQuantity, bool addAnyButton);
    // Every button's action.
    void selectQuantity(ui::Button& button);
    // Position i among the quantity buttons.
    [[nodiscard]] ui::Rect frameForButtonAtIndex(long index) const;
    [[nodiscard]] double marginForFirstButton() const { return 20; }
    void drawButtons();

    [[nodiscard]] const std::vector<long long>& quantitiesAvailable() const { return quantitiesAvailable_; }
    [[nodiscard]] long long selectedQuantity() const { return selectedQuantity_; }
    void setSelectedQuantity(long long quantity) { selectedQuantity_ = quantity; }
    [[nodiscard]] long long firstButtonWidth() const { return firstButtonWidth_; }
    [[nodiscard]] bool addAnyButton() const { return addAnyButton_; }
    [[nodiscard]] bool needBackgroundColor() const { return needBackgroundColor_; }
    void setNeedBackgroundColor(bool need) { needBackgroundColor_ = need; }
    [[nodiscard]] std::shared_ptr<VLQuantitiesFilterViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLQuantitiesFilterViewDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] std::shared_ptr<ui::Label> quantityLabel() const { return quantityLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ScrollView> quantityChoiceScrollView() const {
        return quantityChoiceScrollView_.lock();
    }

private:
    void drawButtonWithTitle(const std::string& title, const ui::Rect& frame, long tag, bool isSelected, bool status);
    static void applyLook(ui::Button& button, bool selected);

    std::vector<long long> quantitiesAvailable_;
    long long selectedQuantity_ = 0;
    long long firstButtonWidth_ = 0;
    bool addAnyButton_ = false;
    bool needBackgroundColor_ = false;
    std::weak_ptr<VLQuantitiesFilterViewDelegate> delegate_;
    std::weak_ptr<ui::Label> quantityLabel_;
    std::weak_ptr<ui::ScrollView> quantityChoiceScrollView_;
};
