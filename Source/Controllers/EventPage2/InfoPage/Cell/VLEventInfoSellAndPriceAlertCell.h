#pragma once
// The event info page's title cell: date and time, title, venue and location, Sell and Price alert buttons
// and the event's follow button in a rounded, shadowed box.

#include "Source/Controllers/EventPage2/InfoPage/VLFavoriteButton.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"

#include <memory>
#include <string>

class VLEvent;

class VLEventInfoSellAndPriceAlertCellDelegate {
public:
    virtual ~VLEventInfoSellAndPriceAlertCellDelegate() = default;
    virtual void sellAction() = 0;
    virtual void priceAlertAction() = 0;
};

class VLEventInfoSellAndPriceAlertCell : public ui::TableViewCell {
public:
    VLEventInfoSellAndPriceAlertCell();
    // The cell as its interface file makes it, awoken.
    [[nodiscard]] static std::shared_ptr<VLEventInfoSellAndPriceAlertCell> nibInstance();
    [[nodiscard]] std::string className() const override { return "VLEventInfoSellAndPriceAlertCell"; }

    void awakeFromNib();
    void loadUIWithEvent(const std::shared_ptr<VLEvent>& event);
    [[nodiscard]] double cellHeight();
    void sellAction();
    void showPriceAlert();
    void updateFavorite();

    [[nodiscard]] std::shared_ptr<ui::Label> dateLabel() const { return dateLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> eventTitleLabel() const { return eventTitleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> venueLabel() const { return venueLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> sellButton() const { return sellButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> priceAlertButton() const { return priceAlertButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> favorButtonContainer() const { return favorButtonContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> divider() const { return divider_.lock(); }
    [[nodiscard]] const std::shared_ptr<VLFavoriteButton>& favoriteButton() const { return favoriteButton_; }
    [[nodiscard]] std::shared_ptr<VLEventInfoSellAndPriceAlertCellDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<VLEventInfoSellAndPriceAlertCellDelegate> d) { delegate_ = std::move(d); }

private:
    std::weak_ptr<ui::Label> dateLabel_;
    std::weak_ptr<ui::Label> eventTitleLabel_;
    std::weak_ptr<ui::Label> venueLabel_;
    std::weak_ptr<ui::Button> sellButton_;
    std::weak_ptr<ui::Button> priceAlertButton_;
    std::weak_ptr<ui::View> favorButtonContainer_;
    std::weak_ptr<ui::View> divider_;
    std::shared_ptr<VLFavoriteButton> favoriteButton_;
    std::weak_ptr<VLEventInfoSellAndPriceAlertCellDelegate> delegate_;
};
