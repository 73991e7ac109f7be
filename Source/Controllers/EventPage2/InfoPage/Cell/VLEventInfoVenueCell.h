#pragma once
// The event info page's row that names the event's venue and shows its address (without the address's last
// line).

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Nib.h"

#include <memory>
#include <string>

class VLVenue;

class VLEventInfoVenueCell : public ui::TableViewCell,
                             public ui::NibLoadable<VLEventInfoVenueCell>,
                             public ui::NibAwakable {
public:
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLEventInfoVenueCell"; }
    void awakeFromNib() override;
    void setupUI();
    void loadUIWithVenue(const std::shared_ptr<VLVenue>& venue);
    // The name label's bottom edge plus 20: the address does not count.
    [[nodiscard]] double cellHeight() const;

    [[nodiscard]] std::shared_ptr<ui::Label> venueTitleLabel() const { return venueTitleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> venueNameLabel() const { return venueNameLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> venueImage() const { return venueImage_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> venueAddressLabel() const { return venueAddressLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> divider() const { return divider_.lock(); }

private:
    std::weak_ptr<ui::Label> venueTitleLabel_, venueNameLabel_;
    std::weak_ptr<ui::ImageView> venueImage_;
    std::weak_ptr<ui::Label> venueAddressLabel_;
    std::weak_ptr<ui::View> divider_;
};
