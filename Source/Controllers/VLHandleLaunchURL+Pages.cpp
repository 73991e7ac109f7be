#include "Source/Controllers/VLHandleLaunchURL+Pages.h"

#include "Source/Controllers/EventPage2/VLEventPageConfiguration.h"
#include "Source/Controllers/EventPage2/VLEventPageFactory.h"
#include "Source/Controllers/VLSplitViewController.h"
#include "Source/Controllers/VLTabBarViewController.h"
#include "Source/Screens/VLTabScreens.h"
#include "Source/VLAppDelegate.h"
#include "Source/VLPermissionManager.h"

#include "VLUIKit/Categories/UIViewController+VLUIKit.h"
#include "VLUIKit/Controllers/Managers/VLErrorAlertManager.h"
#include "VLUIKit/Controllers/WebViewController/VLWebViewController.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "VLSearch/Search/Managers/VLEventListManager.h"
#include "VLSearch/Search/Managers/VLEventManager.h"
#include "VLSearch/Search/Models/VLEventList.h"

#include "VLTracking/Models/VLTrackingClient.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Managers/VLTicketManager.h"
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Search/VLEventSearchQuery.h"
#include "VLCore/User/VLUser.h"

#include "VLUtilities/Core/VLLogger.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"

#include "UIKit/Controllers/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/Bindings.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DispatchQueue.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

std::shared_ptr<VLTabBarViewController> rootController() {
    auto app = VLAppDelegate::app();
    return app ? app->rootViewController() : nullptr;
}

template <class T> VLLaunchPages::ClassTest isA(std::string name) {
    return {std::move(name),
            [](const ui::ViewController& screen) { return dynamic_cast<const T*>(&screen) != nullptr; }};
}

std::shared_ptr<ui::ViewController> routed(const char* pageClass, std::string subject, std::string detail = {}) {
    return std::make_shared<VLRoutedPage>(pageClass, std::move(subject), std::move(detail));
}

std::string idText(const std::optional<std::string>& id) {
    return id.value_or("");
}

} // namespace

std::shared_ptr<VLLaunchPages> VLLaunchPages::shared() {
    return vl::shared<VLLaunchPages>();
}

void VLLaunchPages::install() {
    VLHandleLaunchURL::setPageOpener(
        [](VLHandleLaunchURL& router, long pageType) { shared()->gotoPage(router, pageType); });
    VLHandleLaunchURL::setHomeDisclosurePresenter([](VLHandleLaunchURL&) {
        auto pages = shared();
        pages->showTab(VLAppDelegateTabIndexHome, isA<Velbrin::HomeViewController>("Velbrin.HomeViewController"),
                       [weak = std::weak_ptr(pages)](const std::shared_ptr<ui::ViewController>&) {
                           if (auto self = weak.lock()) {
                               VL_LOG_ERROR("Showing home page with disclosure because there was a problem showing "
                                            "performer page for ID: %@",
                                            idText(self->router()->performerID()));
                           }
                       });
        pages->updateHomePageDisclosure();
    });
    VLHandleLaunchURL::setWebpagePresenter([](VLHandleLaunchURL&, const ns::URL& url) {
        auto web = std::make_shared<VLWebViewController>();
        web->setUrl(url);
        web->setTitleString(url.host().value_or(""));
        shared()->presentDeepLinkViewController(web, 1);
    });
}

std::shared_ptr<VLHandleLaunchURL> VLLaunchPages::router() const {
    return VLHandleLaunchURL::currentVLHandleLaunchURL();
}

// MARK: Dispatch

void VLLaunchPages::gotoPage(VLHandleLaunchURL& router, long pageType) {
    prepareForGoingToPage();
    const long type = pageType == 0 ? router.launchURLType() : pageType;
    if (auto app = VLAppDelegate::app()) {
        app->setShouldSkipOnboarding(true);
    }
    if (type == 0) {
        return;
    }
    VL_LOG_INFO("Opening page %@", VLLaunchURLTypeName(type));
    auto self = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    dismissPresentedViewControllerWithCompletion([self, type] { self->runPage(type); });
}

void VLLaunchPages::runPage(long type) {
    auto r = router();
    auto self = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    auto later = [self](double delay, std::function<void(VLLaunchPages&)> work) {
        ns::DispatchQueue::main()->after(delay, [self, work = std::move(work)] { work(*self); });
    };
    auto signedIn = [this](Completion work) { loginIfNecessaryWithSuccessCompletionBlock(std::move(work)); };
    switch (type) {
    case VLLaunchURLTypeEvent:
        showEventPageWithEventInfo(false);
        break;
    case VLLaunchURLTypeTicket:
        showTicketPage();
        break;
    case VLLaunchURLTypeGenre:
        showGenrePage();
        break;
    case VLLaunchURLTypeCategory:
        showCategoryPage();
        break;
    case VLLaunchURLTypeGrouping:
        showGroupingPage();
        break;
    case VLLaunchURLTypeGroupingWithFilters:
        showGroupingPageWithFilters();
        break;
    case VLLaunchURLTypePerformer:
        showPerfomerPage();
        break;
    case VLLaunchURLTypeVenue:
        showVenuePage();
        break;
    case VLLaunchURLTypeSportsCategory:
        showCategorySubcategoryPage("VLSportsViewController", "Sports", r->sportSubcategory());
        break;
    case VLLaunchURLTypeVideosCategory:
        showCategoryVideosPage();
        break;
    case VLLaunchURLTypeMusicCategory:
        showCategorySubcategoryPage("VLMusicViewController", "Music", r->musicSubcategory());
        break;
    case VLLaunchURLTypeTheaterCategory:
        showCategorySubcategoryPage("VLTheaterViewController", "Theater", r->theaterSubcategory());
        break;
    case VLLaunchURLTypeOrder: {
        const std::string orderId = idText(r->orderId());
        signedIn([self, orderId] { self->viewOrder(orderId); });
        break;
    }
    case VLLaunchURLTypeListing: {
        const std::string listingId = idText(r->listingId());
        signedIn([self, listingId] { self->viewListing(listingId); });
        break;
    }
    case VLLaunchURLTypeSale:
        signedIn([self] { self->showSalePage(); });
        break;
    case VLLaunchURLTypeSell:
        signedIn([self] { self->openSell(); });
        break;
    case VLLaunchURLTypeDocument:
        openDocument();
        break;
    case VLLaunchURLTypeHappeningToday:
        showExplorePagesWithCategory(5);
        break;
    case VLLaunchURLTypeTopEvents:
        showExplorePagesWithCategory(3);
        break;
    case VLLaunchURLTypeRecentlyViewed:
        showExplorePagesWithCategory(6);
        break;
    case VLLaunchURLTypeVenues:
        showExplorePagesWithCategory(4);
        break;
    case VLLaunchURLTypeHome:
        openHome();
        break;
    case VLLaunchURLTypeExplore:
        openExplore();
        break;
    case VLLaunchURLTypeSearch:
        later(1.0, [](VLLaunchPages& p) { p.openSearch(); });
        break;
    case VLLaunchURLTypeFavorites:
        later(1.0, [](VLLaunchPages& p) { p.showProfileSelectingType(0); });
        break;
    case VLLaunchURLTypeFavoriteEvents:
        later(0.4, [](VLLaunchPages& p) { p.showFavoriteType(3); });
        break;
    case VLLaunchURLTypeFavoriteArtists:
        later(0.4, [](VLLaunchPages& p) { p.showFavoriteType(0); });
        break;
    case VLLaunchURLTypeFavoriteTeams:
        later(0.4, [](VLLaunchPages& p) { p.showFavoriteType(1); });
        break;
    case VLLaunchURLTypeFavoriteVenues:
        later(0.4, [](VLLaunchPages& p) { p.showFavoriteType(2); });
        break;
    case VLLaunchURLTypeMyAccount:
        openProfile();
        break;
    case VLLaunchURLTypeResetPassword:
        openResetPassword();
        break;
    case VLLaunchURLTypeMyTickets:
        signedIn([self] { self->showMyTickets(); });
        break;
    case VLLaunchURLTypeActiveListings:
        signedIn([self] { self->showMyAccountListingType(0); });
        break;
    case VLLaunchURLTypeSales:
        signedIn([self] { self->showMyAccountListingType(4); });
        break;
    case VLLaunchURLTypeMultipleEvents:
        showMultipleEventsPage();
        break;
    case VLLaunchURLTypeInbox: {
        const auto configuration = VLI18nConfigurationManager::sharedInstance()->deviceConfiguration();
        if (!(configuration && configuration->inboxKillSwitch())) {
            showProfileSelectingType(1);
        }
        break;
    }
    case VLLaunchURLTypeReviewOrder:
        viewReviewOrder();
        break;
    case VLLaunchURLTypeAttendeeReview:
        signedIn([self] { self->showAttendeeReviewScreen(); });
        break;
    case VLLaunchURLTypeEventInfo:
        showEventPageWithEventInfo(true);
        break;
    case VLLaunchURLTypeGuestOrderLookup:
        showGuestOrderLookupPage();
        break;
    case VLLaunchURLTypeGuestOrderLookupWithCode:
        showGuestOrderLookupPageV2();
        break;
    case VLLaunchURLTypePushPermission:
        requestPushNotifications();
        break;
    default: // 35 (settings) and anything outside the table open nothing
        break;
    }
}

void VLLaunchPages::prepareForGoingToPage() {
    auto app = VLAppDelegate::app();
    auto tickets = app ? std::dynamic_pointer_cast<ui::NavigationController>(
                             app->viewControllerForType(VLAppDelegateTabIndexMyTickets))
                       : nullptr;
    if (!tickets) {
        return;
    }
    // A guest order ends its guest session when a page opens; the order screens are not built, so no
    // guest order is ever on this stack.
    for (const auto& screen : tickets->viewControllers()) {
        if (screen->className() == "VLOrderDetailBaseViewController") {
            VL_LOG_INFO("Order screen left on the My Tickets tab");
            break;
        }
    }
}

void VLLaunchPages::dismissPresentedViewControllerWithCompletion(const Completion& completion) {
    auto root = rootController();
    auto presented = root ? root->presentedViewController() : nullptr;
    if (!presented) {
        if (completion) {
            completion();
        }
        return;
    }
    root->dismiss(router()->presentDeepLinkViewControllerAnimated(), [completion] {
        if (completion) {
            completion();
        }
    });
}

void VLLaunchPages::presentDeepLinkViewController(const std::shared_ptr<ui::ViewController>& screen,
                                                  unsigned long closePosition) {
    auto root = rootController();
    if (!root || !screen) {
        return;
    }
    auto r = router();
    VLUIKit::presentNavigationControllerWithCloseButtonAndViewController(*root, screen, closePosition,
                                                                         r->presentDeepLinkViewControllerAnimated());
    r->setPresentDeepLinkViewControllerAnimated(false);
}

void VLLaunchPages::showTab(long tab, const ClassTest& primaryViewControllerClass, const ScreenAction& action) {
    auto app = VLAppDelegate::app();
    if (!app) {
        return;
    }
    (void)app->selectTab(tab);
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(app->viewControllerForType(tab));
    if (!navigation) {
        return;
    }
    navigation->popToRootViewControllerAnimated(false);
    auto top = navigation->topViewController();
    auto split = std::dynamic_pointer_cast<VLIASplitViewController>(top);
    if (primaryViewControllerClass && split) {
        auto primaryOf = [](VLSplitViewController& container) {
            return container.viewControllers().empty() ? nullptr : container.viewControllers().front();
        };
        if (auto primary = primaryOf(*split); primary && primaryViewControllerClass.test(*primary)) {
            if (action) {
                action(primary);
            }
            return;
        }
        split->setViewDidAppearCompletionBlock(
            [primaryViewControllerClass, action, primaryOf](VLIASplitViewController& c) {
                auto primary = primaryOf(c);
                if (primary && primaryViewControllerClass.test(*primary)) {
                    if (action) {
                        action(primary);
                    }
                } else {
                    VL_LOG_WARNING("WARNING: The primary view controller is not %@", primaryViewControllerClass.name);
                }
            });
        return;
    }
    if (action) {
        action(top);
    }
}

void VLLaunchPages::openProfile() {
    if (auto app = VLAppDelegate::app()) {
        (void)app->selectTab(VLAppDelegateTabIndexProfile);
    }
}

void VLLaunchPages::openExplore() {
    if (auto app = VLAppDelegate::app()) {
        (void)app->selectTab(VLAppDelegateTabIndexExplore);
    }
}

void VLLaunchPages::openSearch() {
    if (auto app = VLAppDelegate::app()) {
        auto selected = app->selectTab(VLAppDelegateTabIndexExplore);
        if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(selected)) {
            navigation->popToRootViewControllerAnimated(false);
        }
    }
}

void VLLaunchPages::openHome() {
    auto app = VLAppDelegate::app();
    auto root = rootController();
    if (!app) {
        return;
    }
    const bool wasHome = root && root->selectedIndex() == std::optional<std::size_t>(0);
    app->selectAndResetHomeTab();
    if (wasHome) {
        updateHomePageDisclosure();
    }
}

// MARK: Sign-in

void VLLaunchPages::loginIfNecessaryWithSuccessCompletionBlock(const Completion& block) {
    if (VLUser::currentUser()->isLoggedIn()) {
        if (block) {
            block();
        }
        return;
    }
    loginIfNecessaryWithCompletion([block](bool success) {
        if (success && block) {
            block();
        }
    });
}

void VLLaunchPages::loginIfNecessaryWithCompletion(const std::function<void(bool success)>& completion) {
    router()->setLoginCompletion(completion);
    std::weak_ptr<VLLaunchPages> weak = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    auto screen = LoginRedesignManager::startWithType(
        VLLoginTypeProfile, std::nullopt,
        [weak]() -> std::shared_ptr<VLLoginViewControllerDelegate> { return weak.lock(); });
    screen->setDelegate(std::static_pointer_cast<VLLaunchPages>(shared_from_this()));
    screen->setCloseButtonEnabled(true);
    screen->setTrackingFlow("Favorited");
    auto window = ui::Application::sharedApplication()->keyWindow();
    auto windowRoot = window ? window->rootViewController() : nullptr;
    if (!windowRoot) {
        if (completion) {
            completion(false);
        }
        return;
    }
    if (auto presented = windowRoot->presentedViewController()) {
        if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(presented)) {
            navigation->pushViewController(screen, false);
            return;
        }
        VL_LOG_ERROR("Root view controller '%@' is already presenting a view controller '%@' but it is not a "
                     "navigation controller",
                     windowRoot->className(), presented->className());
        if (completion) {
            completion(false);
        }
        return;
    }
    auto navigation = std::make_shared<VLNavigationController>(screen);
    navigation->setModalPresentationStyle(ui::ModalPresentationFormSheet);
    windowRoot->present(navigation, true);
}

void VLLaunchPages::didCompleteLogin() {
    if (auto done = router()->loginCompletion()) {
        done(true);
    }
}

void VLLaunchPages::didCancelLogin() {
    if (auto done = router()->loginCompletion()) {
        done(false);
    }
}

void VLLaunchPages::didRequestBrowseEvents() {
    auto r = router();
    if (auto done = r->loginCompletion()) {
        done(false);
        r->gotoPage(VLLaunchURLTypeHome);
    }
}

void VLLaunchPages::requestPushNotifications() {
    VLPermissionManager::sharedManager()->softAskForPushNotifications(
        [](bool) { std::printf("ALLOWED NOTIFICATIONS\n"); });
}

// MARK: Discovery and event pages

void VLLaunchPages::showEventPageWithEventInfo(bool info) {
    auto r = router();
    if (!r->eventID()) {
        return;
    }
    auto query = VLEventSearchQuery::initWithRules(ns::Value::object({{"id", *r->eventID()}}));
    std::weak_ptr<VLLaunchPages> weak = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    (void)VLEventListManager::sharedInstance()->getFilteredEventsWithSearchQuery(
        query,
        [weak, info](const std::shared_ptr<VLEventList>& list) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            auto r = self->router();
            const auto event = list && !list->events().empty() ? list->events().front() : nullptr;
            if (!event || !event->eventId()) {
                r->handleNetworkError();
                const std::string message = VLString::localized("velbrin_looks_too_late_for_this_event");
                if (auto delegate = r->delegate()) {
                    delegate->errorHappened(*r, message);
                } else {
                    VLAlertView::showSimpleAlert(message);
                }
                return;
            }
            auto configuration = std::make_shared<VLEventPageConfiguration>();
            configuration->setPresentedAsDeepLink(true);
            configuration->setHideQuantityPreselectPage(true);
            if (std::fabs(r->maxPrice() - 99999.0) >= std::numeric_limits<float>::epsilon()) {
                if (r->quantity() > 0) {
                    configuration->setInitialQuantity(r->quantity());
                }
                if (r->maxPrice() > 0) {
                    configuration->setInitialMaxPrice(static_cast<long long>(r->maxPrice()));
                }
                if (!r->zonesIdsArray().empty()) {
                    configuration->setInitialZonesSelected(r->zonesIdsArray());
                }
            }
            configuration->setStartOnInfoPage(info);
            auto page =
                VLEventPageFactory::eventPageViewControllerEmbeddedInNavControllerForEvent(event, configuration);
            if (auto root = rootController(); root && page) {
                page->setModalPresentationStyle(ui::ModalPresentationFullScreen);
                root->present(page, !info);
            }
        },
        [weak](const VLNetworkErrorPtr& error) {
            if (auto self = weak.lock()) {
                self->router()->handleNetworkError();
                VLErrorAlertManager::sharedInstance()->showGenericError(error);
            }
        });
}

void VLLaunchPages::showGenrePage() {
    auto r = router();
    if (!r->genreID()) {
        return;
    }
    // The catalogue's node-type service is not built: a genre opens as its category page.
    r->setCategoryID(r->genreID());
    showCategoryPage();
}

void VLLaunchPages::showCategoryPage() {
    auto r = router();
    if (!r->categoryID()) {
        return;
    }
    presentDeepLinkViewController(routed("VLGroupingPageViewController", "Category " + *r->categoryID(),
                                         "The category's landing page (performerType \"category\")."),
                                  0);
}

void VLLaunchPages::showGroupingPage() {
    auto r = router();
    if (!r->groupingID()) {
        return;
    }
    presentDeepLinkViewController(routed("VLGroupingPageViewController", "Grouping " + *r->groupingID(),
                                         "The grouping's landing page (performerType \"grouping\")."),
                                  0);
}

void VLLaunchPages::showGroupingPageWithFilters() {
    auto r = router();
    if (!r->groupingID()) {
        return;
    }
    showSearchControllerWithSearchQuery(ns::Value::object({{"groupingId", *r->groupingID()}}), 3);
}

void VLLaunchPages::showMultipleEventsPage() {
    auto r = router();
    if (!r->eventIDs()) {
        return;
    }
    std::string joined;
    for (const auto& part : ns::text::componentsSeparatedByString(*r->eventIDs(), ",")) {
        joined += (joined.empty() ? "" : " |") + part;
    }
    showSearchControllerWithSearchQuery(ns::Value::object({{"id", joined}}), 4);
}

void VLLaunchPages::showSearchControllerWithSearchQuery(const ns::Value& rules, long searchType) {
    std::optional<std::string> title;
    if (searchType == 4) {
        title = VLString::localized("velbrin_generic_events_capital");
    }
    auto list =
        routed("VLEventsWithSearchParametersViewController", title.value_or("Events"), "Search: " + rules.jsonString());
    showViewControllerWithLocationAndDate(list, title);
}

void VLLaunchPages::showExplorePagesWithCategory(long type) {
    static const char* const titles[] = {"", "", "", "Top Events", "Venues", "Happening Tonight", "Recently Viewed"};
    const std::string title = type >= 0 && type < 7 ? titles[type] : "";
    showViewControllerWithLocationAndDate(routed("VLExploreCategoryViewController", title), title);
}

void VLLaunchPages::showViewControllerWithLocationAndDate(const std::shared_ptr<ui::ViewController>& screen,
                                                          const std::optional<std::string>& title) {
    // The location and date bar's wrapper is not built: the screen is presented as it is.
    if (title) {
        screen->setTitle(*title);
    }
    presentDeepLinkViewController(screen, 0);
}

void VLLaunchPages::showCategorySubcategoryPage(const char* className, const char* title,
                                                const std::optional<std::string>& subcategory) {
    auto page = std::make_shared<VLCategoryPageViewController>(className, title);
    page->selectSubcategory(subcategory ? ns::text::integerValue(*subcategory) : 0);
    showViewControllerWithLocationAndDate(page, std::string(title));
}

void VLLaunchPages::showCategoryVideosPage() {
    auto empty = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<VLNavigationController>(empty);
    navigation->setModalPresentationStyle(ui::ModalPresentationFullScreen);
    navigation->setModalTransitionStyle(ui::ModalTransitionStyleCoverVertical);
    empty->navigationItem()->setRightBarButtonItem(
        ui::barButtonItem(VLString::localized("velbrin_generic_close"), "CloseVideosButton", this, [](VLLaunchPages&) {
            if (auto root = rootController()) {
                root->dismiss(true);
            }
        }));
    if (auto root = rootController()) {
        root->present(navigation, false);
    }
}

void VLLaunchPages::handleNetworkError() {
    router()->handleNetworkError();
}

void VLLaunchPages::updateHomePageDisclosure() {
    auto app = VLAppDelegate::app();
    auto home = app ? std::dynamic_pointer_cast<ui::NavigationController>(app->viewControllerForType(0)) : nullptr;
    if (home && !std::dynamic_pointer_cast<Velbrin::HomeViewController>(home->topViewController())) {
        VL_LOG_ERROR("Failed to show home page root controller - %@",
                     home->topViewController() ? home->topViewController()->className() : std::string("nil"));
    }
}

void VLLaunchPages::showPerfomerPage() {
    auto r = router();
    if (!r->performerID()) {
        return;
    }
    std::weak_ptr<VLLaunchPages> weak = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    const std::string id = *r->performerID();
    VLCatalogLookup::getPerformerById(
        id,
        [weak, id](const ns::Value& performer) {
            if (auto self = weak.lock()) {
                self->presentDeepLinkViewController(routed("VLLandingPageViewController",
                                                           performer["name"].asString().value_or("Performer " + id),
                                                           "Performer " + id),
                                                    0);
            }
        },
        [weak](const VLNetworkErrorPtr&) {
            if (auto self = weak.lock()) {
                self->handleNetworkError();
            }
        });
}

void VLLaunchPages::showVenuePage() {
    auto r = router();
    if (!r->venueID()) {
        return;
    }
    std::weak_ptr<VLLaunchPages> weak = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    VLCatalogLookup::getVenueById(
        *r->venueID(),
        [weak](const ns::Value& venue) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            const auto venueId = venue["id"].asString()    ? venue["id"].asString()
                                 : venue["id"].asInteger() ? std::optional(std::to_string(*venue["id"].asInteger()))
                                                           : std::nullopt;
            if (!venueId) {
                self->handleNetworkError();
                return;
            }
            self->presentDeepLinkViewController(routed("VLLandingPageViewController",
                                                       venue["name"].asString().value_or("Venue " + *venueId),
                                                       "Venue " + *venueId),
                                                0);
        },
        [weak](const VLNetworkErrorPtr&) {
            if (auto self = weak.lock()) {
                self->handleNetworkError();
            }
        });
}

// MARK: Account, order and sell pages

void VLLaunchPages::showTicketPage() {
    auto r = router();
    if (!r->ticketID()) {
        return;
    }
    std::weak_ptr<VLLaunchPages> weak = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    auto failed = [weak](const VLNetworkErrorPtr& error) {
        if (auto self = weak.lock()) {
            self->handleNetworkError();
            VLErrorAlertManager::sharedInstance()->showGenericError(error);
        }
    };
    (void)VLTicketManager::sharedInstance()->getTicketWithId(
        *r->ticketID(),
        [weak, failed](const std::shared_ptr<VLTicket>& ticket) {
            auto self = weak.lock();
            if (!self || !ticket) {
                return;
            }
            auto r = self->router();
            const std::string missing = VLString::localized("velbrin_no_ticket_listing_for_this_event");
            if (!ticket->eventId()) {
                if (auto delegate = r->delegate()) {
                    delegate->errorHappened(*r, missing);
                    return;
                }
            }
            VLEventManager::sharedInstance()->getEventForId(
                ticket->eventId(),
                [weak, ticket, missing](const std::shared_ptr<VLEvent>& event) {
                    auto self = weak.lock();
                    if (!self) {
                        return;
                    }
                    auto r = self->router();
                    if (!event) {
                        self->handleNetworkError();
                        if (auto delegate = r->delegate()) {
                            delegate->errorHappened(*r, missing);
                        }
                        return;
                    }
                    auto screen = std::make_shared<VLTicketDetailsViewController>();
                    screen->setEvent(event);
                    auto listing = VLBlendedListing::initBlendedListingWithTicket(ticket);
                    if (listing && ticket->ticketTraits()) {
                        listing->setupTicketTraits(ticket->ticketTraits());
                    }
                    screen->setTicket(listing, true);
                    screen->setDelegate(self);
                    screen->setDesiredQuantity(r->ticketQuantity() != 0 ? r->ticketQuantity()
                                                                        : static_cast<long long>(ticket->quantity()));
                    self->dismissPresentedViewControllerWithCompletion(
                        [self, screen] { self->presentDeepLinkViewController(screen, 1); });
                },
                failed);
        },
        failed);
}

void VLLaunchPages::ticketDetailsVCDidClose(VLTicketDetailsViewController&) {
    dismissPresentedViewControllerWithCompletion(nullptr);
}

void VLLaunchPages::viewOrder(const std::string& orderId) {
    // The order service is not built: the order's screen opens with its id.
    presentDeepLinkViewController(routed("VLOrderDetailBaseViewController", "Order " + orderId), 0);
}

void VLLaunchPages::viewListing(const std::string& listingId) {
    presentDeepLinkViewController(routed("VLMyAccountListingDetailViewController", "Listing " + listingId), 1);
}

void VLLaunchPages::showSalePage() {
    presentDeepLinkViewController(routed("VLMySalesDetailViewController", "Sale " + idText(router()->saleId())), 1);
}

void VLLaunchPages::openSell() {
    auto app = VLAppDelegate::app();
    auto root = rootController();
    if (!app || !root) {
        return;
    }
    app->selectAndResetTab(VLAppDelegateTabIndexSell);
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(root->selectedViewController());
    if (!navigation || navigation->viewControllers().empty()) {
        return;
    }
    // Only a split container starts the sell flow; a plain Sell tab ends on its root screen.
    if (auto split = std::dynamic_pointer_cast<VLIASplitViewController>(navigation->viewControllers().front())) {
        split->loadViewIfNeeded();
        if (!split->viewControllers().empty()) {
            if (auto account = std::dynamic_pointer_cast<VLMyAccountViewController>(split->viewControllers().front())) {
                account->sell(nullptr);
            }
        }
    }
}

void VLLaunchPages::openDocument() {
    auto r = router();
    const std::string document = idText(r->documentId());
    std::string address;
    if (document == "user_agreement") {
        VLTrackingClient::sharedClient()->queueImpressionByKey(
            "Native Register User Agreement",
            ns::Value::object({{"prop61", "pageView:User Aggrement Click :User Aggrement"},
                               {"prop62", "User Aggrement Click"},
                               {"prop63", "User Aggrement"}}));
        address = VLI18nConfigurationUtil::userAgreementURL();
    } else if (document == "privacy_policy") {
        VLTrackingClient::sharedClient()->queueImpressionByKey(
            "Native Register Privacy Policy",
            ns::Value::object({{"prop61", "pageView:Privacy Policy Click :Privacy Policy"},
                               {"prop62", "Privacy Policy Click"},
                               {"prop63", "Privacy Policy"}}));
        address = VLI18nConfigurationUtil::privacyPolicyURL();
    }
    if (const auto url = ns::URL::URLWithString(address); url && !address.empty()) {
        ns::DispatchQueue::main()->async(
            [url = *url] { ui::Application::sharedApplication()->openURL(url, ns::Value::object()); });
    }
}

void VLLaunchPages::showFavoriteType(long /*kind*/, const ScreenAction& completed) {
    auto self = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    loginIfNecessaryWithSuccessCompletionBlock([self, completed] {
        self->showTab(VLAppDelegateTabIndexProfile, isA<VLProfileViewController>("VLProfileViewController"),
                      [completed](const std::shared_ptr<ui::ViewController>& screen) {
                          if (completed) {
                              completed(screen);
                          }
                      });
    });
}

void VLLaunchPages::showProfileSelectingType(long type) {
    auto self = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    loginIfNecessaryWithSuccessCompletionBlock([self, type] {
        self->showTab(VLAppDelegateTabIndexProfile, isA<VLProfileViewController>("VLProfileViewController"),
                      [type](const std::shared_ptr<ui::ViewController>& screen) {
                          if (auto profile = std::dynamic_pointer_cast<VLProfileViewController>(screen)) {
                              profile->selectType(type);
                          }
                      });
    });
}

void VLLaunchPages::showProfileType(long type) {
    auto self = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    loginIfNecessaryWithSuccessCompletionBlock([self, type] {
        if (!self->keptProfile_) {
            self->keptProfile_ = std::make_shared<VLProfileViewController>();
        }
        if (auto screen = self->keptProfile_->viewControllerForProfileRowType(type)) {
            self->presentDeepLinkViewController(screen, 0);
        }
    });
}

void VLLaunchPages::openResetPassword() {
    auto web = std::make_shared<VLWebViewController>();
    web->setUrl(router()->launchURL());
    web->setTitleString(VLString::localized("velbrin_explore_reset"));
    presentDeepLinkViewController(web, 1);
}

void VLLaunchPages::showMyTickets() {
    auto app = VLAppDelegate::app();
    if (!app) {
        return;
    }
    app->setupTabs();
    if (auto tickets = std::dynamic_pointer_cast<ui::NavigationController>(app->viewControllerForType(2))) {
        if (!tickets->viewControllers().empty()) {
            if (auto orders =
                    std::dynamic_pointer_cast<VLOrdersCollectionViewController>(tickets->viewControllers()[0])) {
                orders->collectionView()->setContentOffset({0, 0}, false);
            }
        }
    }
    showTab(VLAppDelegateTabIndexMyTickets, isA<VLOrdersCollectionViewController>("VLOrdersCollectionViewController"),
            nullptr);
}

void VLLaunchPages::showMyAccountListingType(long type) {
    // The listings service is not built: the summary is empty and the type's screen opens.
    auto account = std::make_shared<VLMyAccountViewController>();
    account->setListingSummary(ns::Value::object());
    if (auto screen = account->getViewControllerForListingType(type)) {
        presentDeepLinkViewController(screen, 0);
    }
}

void VLLaunchPages::showMyAccountSelectListingType(long type) {
    auto self = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
    loginIfNecessaryWithSuccessCompletionBlock([self, type] {
        self->showTab(VLAppDelegateTabIndexSell, isA<VLMyAccountViewController>("VLMyAccountViewController"),
                      [type](const std::shared_ptr<ui::ViewController>& screen) {
                          if (auto account = std::dynamic_pointer_cast<VLMyAccountViewController>(screen)) {
                              account->loadController(type, true);
                          }
                      });
    });
}

void VLLaunchPages::viewReviewOrder() {
    auto app = VLAppDelegate::app();
    auto navigation = app ? app->navigationController() : nullptr;
    if (auto review = navigation ? std::dynamic_pointer_cast<VLReviewOrderController>(navigation->topViewController())
                                 : nullptr) {
        review->updateOrderForAdyenPayment(router()->launchURL());
    }
}

void VLLaunchPages::showAttendeeReviewScreen() {
    auto r = router();
    presentDeepLinkViewController(
        routed("VLAttendeesReviewController", VLString::localized("velbrin_attendees_title"),
               "Sale " + idText(r->attendeeSaleId()) + ", event " + idText(r->attendeeEventId())),
        0);
}

void VLLaunchPages::showGuestOrderLookupPage() {
    auto app = VLAppDelegate::app();
    auto root = rootController();
    if (!app || !root) {
        return;
    }
    app->setupTabs();
    const long selected = static_cast<long>(root->selectedIndex().value_or(0));
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(app->viewControllerForType(selected));
    if (!navigation) {
        return;
    }
    const auto stack = navigation->viewControllers();
    std::shared_ptr<VLGuestOrderLookupViewController> lookup;
    for (const auto& screen : stack) {
        if (auto found = std::dynamic_pointer_cast<VLGuestOrderLookupViewController>(screen)) {
            lookup = found;
        }
    }
    showTab(selected, {}, nullptr);
    if (!lookup) {
        lookup = std::make_shared<VLGuestOrderLookupViewController>();
    }
    auto r = router();
    lookup->setPrefillEmail(r->guestOrderEmail());
    lookup->setPrefillAccessCode(r->guestOrderAccessCode());
    lookup->setPrefillPhone(r->guestOrderPhone());
    if (!stack.empty()) {
        navigation->setViewControllers({stack.front(), lookup}, r->animated());
    }
}

void VLLaunchPages::showGuestOrderLookupPageV2() {
    auto r = router();
    if (!r->guestOrderCode() || r->guestOrderCode()->empty() || !r->orderId() || r->orderId()->empty()) {
        VLAlertView::showAlertWithTitle(VLString::localized("velbrin_error_title"),
                                        VLString::localized("velbrin_error_message_something_went_wrong_try_again"),
                                        VLString::localized("velbrin_ok"), "", nullptr, nullptr, nullptr);
        return;
    }
    auto root = rootController();
    auto tickets = root && root->viewControllers().size() > 2 ? root->viewControllers()[2] : nullptr;
    if (!tickets) {
        std::weak_ptr<VLLaunchPages> weak = std::static_pointer_cast<VLLaunchPages>(shared_from_this());
        ns::DispatchQueue::main()->after(0.3, [weak] {
            if (auto self = weak.lock()) {
                self->showGuestOrderLookupPageV2();
            }
        });
        return;
    }
    auto waiting = routed("XOWaitingViewController", "Order " + *r->orderId(), "Guest checkout code received.");
    showTab(VLAppDelegateTabIndexMyTickets, {}, nullptr);
    auto navigation = std::make_shared<VLNavigationController>(waiting);
    navigation->setModalPresentationStyle(ui::ModalPresentationCurrentContext);
    navigation->setPreferredContentSize({682, 722});
    tickets->showDetailViewController(navigation, nullptr);
}
