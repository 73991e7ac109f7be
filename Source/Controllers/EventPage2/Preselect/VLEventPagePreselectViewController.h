#pragma once
// The sheet that covers the event page once the event has loaded and asks how many tickets the buyer wants
// before the listings show: a row of quantities, an important message for events with a liability waiver, a
// 3-D block when the page offers the stadium view, and a bottom button that shows the matching ticket count
// (or, in one experiment variation, views all tickets).

#include "Source/Controllers/EventPage2/Preselect/VLEventPageQuantitiesViewController.h"
#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include "UIKit/Controllers/ViewController.h"

#include <memory>
#include <string>

class VLSeatFilterParameter;
namespace ui {
class Button;
class ImageView;
class Label;
class LayoutConstraint;
class TextView;
} // namespace ui

class VLEventPagePreselectServiceProvider : public virtual VLServiceProvider {
public:
    virtual bool getLiabilityWaiver() = 0;
    virtual void filterTicketWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filterParameter) = 0;
    virtual void viewFilteredTickets() = 0;
    virtual void show3DView() = 0;
};

enum VLEventPagePreselectViewType : long {
    VLEventPagePreselectViewTypeStandard = 0,
    VLEventPagePreselectViewType3D = 1,
};

class VLEventPagePreselectViewController : public ui::ViewController,
                                           public VLEventPageQuantitiesViewControllerDelegate,
                                           public VLServiceable {
public:
    static constexpr double kSlideDuration = 0.35;

    [[nodiscard]] std::string className() const override { return "VLEventPagePreselectViewController"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    void setFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filterParameter);
    void didSelectQuantity(const ns::Value& quantity) override;
    // The three ways out.
    void viewFilteredTickets();
    void view3DView();
    void closePickerView();
    void slideInAnimation();
    void slideOutAnimation();
    void updateViewFilteredTicketsButtonText();

    [[nodiscard]] std::shared_ptr<VLEventPagePreselectServiceProvider> preselectServiceDelegate() const {
        return serviceDelegateAs<VLEventPagePreselectServiceProvider>();
    }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParam() const { return filterParam_; }
    [[nodiscard]] bool shouldShow3D() const { return shouldShow3D_; }
    void setShouldShow3D(bool value) { shouldShow3D_ = value; }
    [[nodiscard]] bool shouldShowDivider() const { return shouldShowDivider_; }
    void setShouldShowDivider(bool value) { shouldShowDivider_ = value; }
    [[nodiscard]] long viewType() const { return viewType_; }
    [[nodiscard]] bool isViewAllTicketsCTAEnabled() const { return isViewAllTicketsCTAEnabled_; }
    [[nodiscard]] const std::shared_ptr<VLEventPageQuantitiesViewController>& quantitiesController() const {
        return quantitiesController_;
    }

    [[nodiscard]] std::shared_ptr<ui::Label> quantityTitle() const { return quantityTitle_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> quantityTitleLine() const { return quantityTitleLine_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> quantityContainer() const { return quantityContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::LayoutConstraint> quantityContainerLeadingConstraint() const {
        return quantityContainerLeadingConstraint_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::Button> cancelButton() const { return cancelButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::TextView> messageTextView() const { return messageTextView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> dividerLine() const { return dividerLine_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> viewTicketContainer() const { return viewTicketContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> viewFilteredTicketsButton() const {
        return viewFilteredTicketsButton_.lock();
    }
    [[nodiscard]] std::shared_ptr<ui::Button> viewAllTicketsButton() const { return viewAllTicketsButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> threeDContainer() const { return threeDContainer_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> threeDTitleLabel() const { return threeDTitleLabel_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::ImageView> threeDImageView() const { return threeDImageView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> allQuantitiesButton() const { return allQuantitiesButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> view3DButton() const { return view3DButton_.lock(); }

private:
    void setupABTest();
    void setupImportantMessage();
    void setupCollectionViewQuantitiesContainer();
    void setupPreselectViewType3DBottomButtons();
    void setup3DContainer();
    void setupViewTicketsButton();

    std::shared_ptr<VLSeatFilterParameter> filterParam_;
    bool shouldShow3D_ = false;
    bool shouldShowDivider_ = false;
    long viewType_ = VLEventPagePreselectViewTypeStandard;
    bool isViewAllTicketsCTAEnabled_ = false;
    std::shared_ptr<VLEventPageQuantitiesViewController> quantitiesController_;

    std::weak_ptr<ui::Label> quantityTitle_;
    std::weak_ptr<ui::View> quantityTitleLine_;
    std::weak_ptr<ui::View> quantityContainer_;
    std::weak_ptr<ui::LayoutConstraint> quantityContainerLeadingConstraint_;
    std::weak_ptr<ui::Button> cancelButton_;
    std::weak_ptr<ui::TextView> messageTextView_;
    std::weak_ptr<ui::View> dividerLine_;
    std::weak_ptr<ui::View> viewTicketContainer_;
    std::weak_ptr<ui::Button> viewFilteredTicketsButton_;
    std::weak_ptr<ui::Button> viewAllTicketsButton_;
    std::weak_ptr<ui::View> threeDContainer_;
    std::weak_ptr<ui::Label> threeDTitleLabel_;
    std::weak_ptr<ui::ImageView> threeDImageView_;
    std::weak_ptr<ui::Button> allQuantitiesButton_;
    std::weak_ptr<ui::Button> view3DButton_;
};
