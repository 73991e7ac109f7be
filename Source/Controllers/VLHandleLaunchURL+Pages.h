#pragma once
// The page-opening half of the launch router: turns a page type into the screen it names. Before every page
// it ends a guest order on the My Tickets tab and marks onboarding as skipped; it dismisses what is
// presented over the tab bar, signs the user in where the page needs it, then selects the tab that holds the
// page or presents the page full screen with a close button. Installed as the router's page opener.

#include "Source/Controllers/VLHandleLaunchURL.h"
#include "Source/Screens/VLLoginViewController.h"
#include "Source/Screens/VLPageScreens.h"

#include "Foundation/Core/Object.h"

#include <functional>
#include <memory>
#include <typeindex>

namespace ui {
class ViewController;
}

class VLProfileViewController;

class VLLaunchPages : public ns::Object,
                      public VLLoginViewControllerDelegate,
                      public VLTicketDetailsViewControllerDelegate {
public:
    using Completion = std::function<void()>;
    using ScreenAction = std::function<void(const std::shared_ptr<ui::ViewController>& screen)>;
    // Which screens a tab's primary screen may be: the class's name and its test (subclasses pass).
    struct ClassTest {
        std::string name;
        std::function<bool(const ui::ViewController&)> test;
        explicit operator bool() const { return static_cast<bool>(test); }
    };

    [[nodiscard]] static std::shared_ptr<VLLaunchPages> shared();
    // Makes the shared opener the router's page opener and its Home-disclosure presenter.
    static void install();
    [[nodiscard]] std::string className() const override { return "VLLaunchPages"; }

    void gotoPage(VLHandleLaunchURL& router, long pageType);
    void prepareForGoingToPage();
    void dismissPresentedViewControllerWithCompletion(const Completion& completion);
    void presentDeepLinkViewController(const std::shared_ptr<ui::ViewController>& screen, unsigned long closePosition);
    void showTab(long tab, const ClassTest& primaryViewControllerClass, const ScreenAction& action);
    void openProfile();
    void openExplore();
    void openSearch();
    void openHome();
    void loginIfNecessaryWithSuccessCompletionBlock(const Completion& block);
    void loginIfNecessaryWithCompletion(const std::function<void(bool success)>& completion);
    void requestPushNotifications();

    // Discovery and event pages.
    void showEventPageWithEventInfo(bool info);
    void showGenrePage();
    void showCategoryPage();
    void showGroupingPage();
    void showGroupingPageWithFilters();
    void showMultipleEventsPage();
    void showPerfomerPage();
    void showVenuePage();
    void showSearchControllerWithSearchQuery(const ns::Value& rules, long searchType);
    void showExplorePagesWithCategory(long type);
    void showViewControllerWithLocationAndDate(const std::shared_ptr<ui::ViewController>& screen,
                                               const std::optional<std::string>& title);
    void showCategorySubcategoryPage(const char* className, const char* title,
                                     const std::optional<std::string>& subcategory);
    void showCategoryVideosPage();
    void handleNetworkError();
    void updateHomePageDisclosure();

    // Account, order and sell pages.
    void showTicketPage();
    void ticketDetailsVCDidClose(VLTicketDetailsViewController& screen) override;
    void viewOrder(const std::string& orderId);
    void viewListing(const std::string& listingId);
    void showSalePage();
    void openSell();
    void openDocument();
    void showFavoriteType(long kind, const ScreenAction& completed = nullptr);
    void showProfileSelectingType(long type);
    void showProfileType(long type);
    void openResetPassword();
    void showMyTickets();
    void showMyAccountListingType(long type);
    void showMyAccountSelectListingType(long type);
    void viewReviewOrder();
    void showAttendeeReviewScreen();
    void showGuestOrderLookupPage();
    void showGuestOrderLookupPageV2();

    // Sign-in callbacks of the screen the router started.
    void didCompleteLogin() override;
    void didCancelLogin() override;
    void didRequestBrowseEvents() override;

private:
    void runPage(long type);
    [[nodiscard]] std::shared_ptr<VLHandleLaunchURL> router() const;
    std::shared_ptr<VLProfileViewController> keptProfile_;
};
