#pragma once
// The root screens of the five tabs, as far as this application has them: Home and Explore (the home and
// explore shells), the buyer's orders list, the seller's account and the profile. Their subsystems are not
// built yet, so each is the class its tab needs showing what it is for; the operations the launch router
// and the tab bar call on them are here and do what can be done without their subsystem.

#include "Source/Screens/VLPendingScreen.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <optional>

namespace ui {
class CollectionView;
class NavigationController;
} // namespace ui

namespace Velbrin {

// The Home tab's root ("Velbrin.HomeViewController"): the upcoming events of the sandbox's catalogue.
class HomeViewController : public VLPendingScreen {
public:
    HomeViewController();
    [[nodiscard]] std::string className() const override { return "Velbrin.HomeViewController"; }
};

class ExploreViewController : public VLPendingScreen {
public:
    ExploreViewController();
    [[nodiscard]] std::string className() const override { return "Velbrin.ExploreViewController"; }
};

} // namespace Velbrin

// Builds the Home and Explore tabs (through the application delegate's tab builder).
class HomeExploreFactory {
public:
    [[nodiscard]] static std::shared_ptr<ui::NavigationController> homeNavigationController();
    [[nodiscard]] static std::shared_ptr<ui::NavigationController> explorNavigationController();
};

// The buyer's current orders.
class VLOrdersCollectionViewController : public VLPendingScreen {
public:
    [[nodiscard]] static std::shared_ptr<VLOrdersCollectionViewController>
    viewControllerWithScrollDirection(long direction);
    VLOrdersCollectionViewController();
    [[nodiscard]] std::string className() const override { return "VLOrdersCollectionViewController"; }

    [[nodiscard]] long scrollDirection() const { return scrollDirection_; }
    [[nodiscard]] const std::shared_ptr<ui::CollectionView>& collectionView();
    void scrollToTop();
    [[nodiscard]] int scrollToTopCount() const { return scrollToTopCount_; }

private:
    long scrollDirection_ = 0;
    std::shared_ptr<ui::CollectionView> collectionView_;
    int scrollToTopCount_ = 0;
};

// The seller's account: listings, sales, payouts and the start of the sell flow.
class VLMyAccountViewController : public VLPendingScreen {
public:
    VLMyAccountViewController();
    [[nodiscard]] std::string className() const override { return "VLMyAccountViewController"; }
    // Starts the sell flow (not built: records the request).
    void sell(const std::shared_ptr<ns::Object>& sender);
    [[nodiscard]] int sellCount() const { return sellCount_; }
    void setListingSummary(const ns::Value& summary) { listingSummary_ = summary; }
    [[nodiscard]] const ns::Value& listingSummary() const { return listingSummary_; }
    // The screen of a listing type (0 active listings ... 4 sales, 5 payments).
    [[nodiscard]] std::shared_ptr<ui::ViewController> getViewControllerForListingType(long type);
    void loadController(long type, bool animated);

private:
    int sellCount_ = 0;
    ns::Value listingSummary_;
};

// The profile: favourites, inbox, price alerts, help, fan codes, contacts.
class VLProfileViewController : public VLPendingScreen {
public:
    VLProfileViewController();
    [[nodiscard]] std::string className() const override { return "VLProfileViewController"; }
    // Shows the row's screen as its detail (0 favourites, 1 inbox, 2 price alerts, 3 help, 4 fan codes, 5 contacts).
    void selectType(long type);
    [[nodiscard]] std::optional<long> selectedType() const { return selectedType_; }
    // The row's screen, or nothing for a row type without one (6 or more, negative).
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewControllerForProfileRowType(long type);
    [[nodiscard]] static std::string titleForProfileRowType(long type);

private:
    std::optional<long> selectedType_;
};
