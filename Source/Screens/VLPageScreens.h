#pragma once
// The screens the launch router opens whose subsystems are not built yet, each of the class its page needs,
// showing what it was asked to show, with the operations the router calls on it; and the least of the
// catalogue and order services the router asks before opening them.

#include "Source/Screens/VLPendingScreen.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Value.h"
#include "Foundation/IO/URL.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class VLEvent;
class VLPerformer;
class VLTicket;
class VLTicketTrait;
class VLBlendedListing;
class VLEventSearchQuery;

namespace ui {
class NavigationController;
}

// A page of the router shown under a title with the identifiers it was given.
class VLRoutedPage : public VLPendingScreen {
public:
    VLRoutedPage(std::string pageClass, std::string subject, std::string detail = {});
    [[nodiscard]] std::string className() const override { return pageClass_; }

private:
    std::string pageClass_;
};

// The listing before purchase.
class VLTicketDetailsViewController;
class VLTicketDetailsViewControllerDelegate {
public:
    virtual ~VLTicketDetailsViewControllerDelegate() = default;
    virtual void ticketDetailsVCDidClose(VLTicketDetailsViewController& screen) = 0;
};

class VLTicketDetailsViewController : public VLPendingScreen {
public:
    VLTicketDetailsViewController();
    [[nodiscard]] std::string className() const override { return "VLTicketDetailsViewController"; }
    void setEvent(const std::shared_ptr<VLEvent>& event);
    void setTicket(const std::shared_ptr<VLBlendedListing>& listing, bool isDetailedTicket);
    [[nodiscard]] const std::shared_ptr<VLBlendedListing>& ticket() const { return ticket_; }
    [[nodiscard]] long long desiredQuantity() const { return desiredQuantity_; }
    void setDesiredQuantity(long long quantity);
    void setDelegate(const std::shared_ptr<VLTicketDetailsViewControllerDelegate>& d) { delegate_ = d; }
    void close();
    [[nodiscard]] bool isShowingPricesWithFees() const { return isShowingPricesWithFees_; }
    void setIsShowingPricesWithFees(bool v) { isShowingPricesWithFees_ = v; }
    [[nodiscard]] bool threeDViewShown() const { return threeDViewShown_; }
    void setThreeDViewShown(bool v) { threeDViewShown_ = v; }
    [[nodiscard]] const std::map<std::string, std::shared_ptr<VLTicketTrait>>& eventTraits() const { return eventTraits_; }
    void setEventTraits(std::map<std::string, std::shared_ptr<VLTicketTrait>> v) { eventTraits_ = std::move(v); }

private:
    void describe();
    std::shared_ptr<VLEvent> event_;
    std::shared_ptr<VLBlendedListing> ticket_;
    long long desiredQuantity_ = 0;
    std::weak_ptr<VLTicketDetailsViewControllerDelegate> delegate_;
    bool isShowingPricesWithFees_ = false;
    bool threeDViewShown_ = false;
    std::map<std::string, std::shared_ptr<VLTicketTrait>> eventTraits_;
};

// A category, sports, music or theatre page with its chosen sub-category.
class VLCategoryPageViewController : public VLRoutedPage {
public:
    using VLRoutedPage::VLRoutedPage;
    void selectSubcategory(long long subcategory) { subcategory_ = subcategory; }
    [[nodiscard]] long long subcategory() const { return subcategory_; }

private:
    long long subcategory_ = 0;
};

// The guest order lookup with its pre-filled fields.
class VLGuestOrderLookupViewController : public VLPendingScreen {
public:
    VLGuestOrderLookupViewController();
    [[nodiscard]] std::string className() const override { return "VLGuestOrderLookupViewController"; }
    void setPrefillEmail(std::optional<std::string> v) { email_ = std::move(v); }
    void setPrefillAccessCode(std::optional<std::string> v) { accessCode_ = std::move(v); }
    void setPrefillPhone(std::optional<std::string> v) { phone_ = std::move(v); }
    [[nodiscard]] const std::optional<std::string>& prefillEmail() const { return email_; }
    [[nodiscard]] const std::optional<std::string>& prefillAccessCode() const { return accessCode_; }
    [[nodiscard]] const std::optional<std::string>& prefillPhone() const { return phone_; }

private:
    std::optional<std::string> email_, accessCode_, phone_;
};

// The page a review order is resumed on after the hosted payment page.
class VLReviewOrderController : public VLPendingScreen {
public:
    VLReviewOrderController() : VLPendingScreen("Review order") {}
    [[nodiscard]] std::string className() const override { return "VLReviewOrderController"; }
    void updateOrderForAdyenPayment(const std::optional<ns::URL>& url) { resumedWith_ = url; }
    [[nodiscard]] const std::optional<ns::URL>& resumedWith() const { return resumedWith_; }

private:
    std::optional<ns::URL> resumedWith_;
};

// The least of the catalogue's performer and venue look-ups (the sandbox answers them).
class VLCatalogLookup {
public:
    using Success = std::function<void(const ns::Value& object)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;
    static void getPerformerById(const std::string& performerId, Success success, Failure failure);
    static void getVenueById(const std::string& venueId, Success success, Failure failure);
};
