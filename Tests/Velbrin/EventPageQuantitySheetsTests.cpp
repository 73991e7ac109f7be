// Choosing a quantity on the event page: the stepper (taps over the available quantities, holding a button),
// the quantity filter sheet (apply, close, backdrop, its slide) and the quantity preselect sheet (its variants,
// the count button, the important message and the three ways out).

#include "EventPageFiltersSupport.h"

#include "Source/Controllers/EventPage2/Filter/VLEventPageQuantityFilterSheetViewController.h"
#include "Source/Controllers/EventPage2/Preselect/VLEventPagePreselectViewController.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/TextView.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/LayoutConstraint.h"

#include "VLUtilities/Core/VLString.h"

namespace {

using namespace eventpagetest;

ns::Value quantities(std::initializer_list<long> list) {
    std::string json = "[";
    for (long q : list) {
        json += (json.size() > 1 ? "," : "") + std::to_string(q);
    }
    return ns::Value::parseJSON(json + "]").value_or(ns::Value::array({}));
}

class RecordingStepperOwner : public VLTabRangeViewDelegate {
public:
    void tapLeftThumbWithSelectedNumber(long n) override { log.push_back("minus " + std::to_string(n)); }
    void tapRightThumbWithSelectedNumber(long n) override { log.push_back("plus " + std::to_string(n)); }
    std::vector<std::string> log;
};

class QuantitySheetTest : public EventPageTest {
protected:
    static std::string imageName(const std::shared_ptr<ui::Button>& button) {
        auto image = button->imageForState(ui::ControlStateNormal);
        return image ? image->name() : "<none>";
    }
};

TEST_F(QuantitySheetTest, StepperStartsOnTheWantedQuantityOrTheFirstAvailable) {
    struct Case {
        const char* name;
        ns::Value data;
        long selected;
        long shown;
        bool minus;
        bool plus;
    };
    const Case cases[] = {
        {"none chosen: 2", quantities({1, 2, 3, 4}), 0, 2, true, true},
        {"2 not offered: the first", quantities({1, 3, 4}), 0, 1, false, true},
        {"chosen quantity", quantities({1, 2, 3, 4}), 4, 4, true, false},
        {"chosen outside the list: the first", quantities({1, 2, 3, 4}), 5, 1, false, true},
        {"a single quantity", quantities({6}), 0, 6, false, false},
    };
    for (const auto& c : cases) {
        auto stepper = VLTabRangeView::loadFromNib();
        stepper->setupWithAvailableData(c.data, c.selected);
        EXPECT_EQ(stepper->selectedNumber(), c.shown) << c.name;
        EXPECT_EQ(stepper->countLabel()->text(), std::to_string(c.shown)) << c.name;
        EXPECT_EQ(stepper->leftButton()->isEnabled(), c.minus) << c.name;
        EXPECT_EQ(stepper->rightButton()->isEnabled(), c.plus) << c.name;
        EXPECT_EQ(imageName(stepper->leftButton()),
                  c.minus ? "seat-picker-ga-remove-selectable" : "seat-picker-ga-remove-unselectable")
            << c.name;
        EXPECT_EQ(imageName(stepper->rightButton()),
                  c.plus ? "seat-picker-ga-add-selectable" : "seat-picker-ga-add-unselectable")
            << c.name;
    }
    auto stepper = VLTabRangeView::loadFromNib();
    stepper->setupWithAvailableData(quantities({1, 2, 3}));
    EXPECT_EQ(stepper->selectedNumber(), 2) << "the default quantity";
    EXPECT_EQ(stepper->backgroundImageView()->image()->name(), "seat-picker-ga-container");
    EXPECT_EQ(stepper->countLabel()->font(), VLFont::boldVelBrinFontOfSize(20));
}

TEST_F(QuantitySheetTest, TapsStepThroughTheListWhileHoldingCountsEveryNumber) {
    auto stepper = VLTabRangeView::loadFromNib();
    auto owner = std::make_shared<RecordingStepperOwner>();
    stepper->setDelegate(owner);
    stepper->setupWithAvailableData(quantities({2, 4, 6}), 0);
    auto host = std::make_shared<ui::ViewController>();
    show(host, [&] {
        host->view()->addSubview(stepper);
        stepper->setFrame({80, 200, 200, 60});
        host->view()->layoutIfNeeded();
        (void)uit::tap(stepper->leftButton());
        EXPECT_TRUE(owner->log.empty()) << "at the lowest quantity the minus button is off";
        stepper->leftAction(); // its action still reports the quantity when reached
        ASSERT_TRUE(uit::tap(stepper->rightButton()));
        ASSERT_TRUE(uit::tap(stepper->rightButton()));
        EXPECT_EQ(stepper->countLabel()->text(), "6");
        EXPECT_FALSE(stepper->rightButton()->isEnabled());
        stepper->rightAction();
        EXPECT_EQ(owner->log, (std::vector<std::string>{"minus 2", "plus 4", "plus 6", "plus 6"}));

        stepper->setSelectedNumber(2);
        owner->log.clear();
        // Held: begins after half a second, then one step every 0.3 s, through numbers not in the list.
        ASSERT_TRUE(uit::longPress(stepper->rightButton(), 0.9));
        EXPECT_EQ(stepper->selectedNumber(), 3);
        EXPECT_EQ(stepper->timer(), nullptr) << "released: the timer is gone";
        ASSERT_TRUE(uit::longPress(stepper->rightButton(), 2.5));
        EXPECT_EQ(stepper->selectedNumber(), 6) << "stops at the last quantity";
        EXPECT_TRUE(owner->log.empty()) << "holding tells nobody";
        clock->advance(1);
        EXPECT_EQ(stepper->selectedNumber(), 6);
    });
}

class RecordingQuantityService : public VLEventPageQuantityFilterSheetViewControllerDelegate {
public:
    void filterTicketsWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filter) override {
        applied.push_back(filter ? filter->selectedQuantity() : -1);
        if (host) {
            host->dismiss(true);
        }
    }
    void filterCancelButtonDidClick() override {
        ++closed;
        if (host) {
            host->dismiss(true);
        }
    }
    std::shared_ptr<ui::ViewController> host;
    std::vector<long long> applied;
    int closed = 0;
};

TEST_F(QuantitySheetTest, BuyerChangesTheQuantityOnTheSheetAndApplies) {
    auto filter = sampleFilter();
    auto service = std::make_shared<RecordingQuantityService>();
    auto page = std::make_shared<ui::ViewController>();
    show(page, [&] {
        auto sheet = std::make_shared<VLEventPageQuantityFilterSheetViewController>();
        sheet->setDelegate(service);
        sheet->setFilterParameter(filter);
        sheet->prepareCustomPresentation();
        service->host = sheet;
        page->present(sheet, true);
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_EQ(sheet->modalPresentationStyle(), ui::ModalPresentationCustom);
        EXPECT_TRUE(sheet->isPresenting());
        EXPECT_EQ(sheet->actionSheetContainerTopConstraint()->constant(),
                  -sheet->actionSheetContainerHeightConstraint()->constant());
        EXPECT_TRUE(uit::isVisible(sheet->applyButton()));
        EXPECT_EQ(sheet->quantityTitle()->text(), "How many tickets?");
        EXPECT_EQ(sheet->applyButton()->titleForState(ui::ControlStateNormal), "Apply");
        EXPECT_EQ(sheet->cancelButton()->accessibilityIdentifier(), "QuantityFilterCloseButton");
        EXPECT_DOUBLE_EQ(sheet->backdropView()->alpha(), 1);
        EXPECT_EQ(sheet->tapQuantityView()->selectedNumber(), 2);

        ASSERT_TRUE(uit::tap("QuantityPlusButton"));
        ASSERT_TRUE(uit::tap("QuantityPlusButton"));
        ASSERT_TRUE(uit::tap("QuantityMinusButton"));
        ASSERT_TRUE(uit::runUntil(
            [] { return impressions("Event Details: Toggle Splitscreen: QtyQuestionOverlay").size() == 3; }));
        const auto last = impressions("Event Details: Toggle Splitscreen: QtyQuestionOverlay").back();
        EXPECT_EQ(last["prop61"].stringValue(),
                  "Event Details: Toggle Splitscreen: QtyQuestionOverlay: Reduce Quantity");
        EXPECT_EQ(last["prop36"].stringValue(), "Selected Quantity: 3");
        EXPECT_EQ(last["prop11"].stringValue(), "Event Details: Toggle Splitscreen");
        EXPECT_EQ(last["prop63"].stringValue(), "Event Details");

        ASSERT_TRUE(uit::tap("QuantityFilterApplyButton"));
        EXPECT_EQ(service->applied, std::vector<long long>{3});
        EXPECT_EQ(filter->selectedQuantity(), 3);
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_FALSE(sheet->isPresenting());
        EXPECT_EQ(page->presentedViewController(), nullptr);
    });
}

TEST_F(QuantitySheetTest, BackdropClosesTheSheetLikeTheCloseButtonKeepingTheQuantity) {
    for (const char* way : {"QuantityFilterCloseButton", "QuantityFilterBackdrop"}) {
        auto filter = sampleFilter();
        filter->setSelectedQuantity(4);
        auto service = std::make_shared<RecordingQuantityService>();
        auto page = std::make_shared<ui::ViewController>();
        show(page, [&] {
            auto sheet = std::make_shared<VLEventPageQuantityFilterSheetViewController>();
            sheet->setDelegate(service);
            sheet->setFilterParameter(filter);
            sheet->prepareCustomPresentation();
            service->host = sheet;
            page->present(sheet, true);
            ASSERT_TRUE(uit::waitForAnimations());
            ASSERT_TRUE(uit::tap("QuantityPlusButton"));
            if (std::string(way) == "QuantityFilterBackdrop") {
                ASSERT_TRUE(uit::tapAt(uit::keyWindow(), {180, 100}));
            } else {
                ASSERT_TRUE(uit::tap(way));
            }
            EXPECT_EQ(service->closed, 1) << way;
            EXPECT_TRUE(service->applied.empty()) << way;
            EXPECT_EQ(filter->selectedQuantity(), 4) << way;
            ASSERT_TRUE(uit::waitForAnimations());
            EXPECT_EQ(page->presentedViewController(), nullptr) << way;
        });
    }
}

// The preselect service: answers the waiver question, records the sheet's requests, and plays the page
// (a reload sets the matching ticket count and hands the filter back).
class RecordingPreselectService : public VLEventPagePreselectServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return sheet; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return sheet; }
    bool getLiabilityWaiver() override { return liabilityWaiver; }
    void filterTicketWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) override {
        log.push_back("filter " + std::to_string(filter ? filter->selectedQuantity() : -1));
        if (filter) {
            filter->setAvailableTickets(filter->selectedQuantity() == 0 ? 120 : ticketsForQuantity);
            if (auto s = std::dynamic_pointer_cast<VLEventPagePreselectViewController>(sheet)) {
                s->setFilterParameter(filter);
            }
        }
    }
    void viewFilteredTickets() override { log.push_back("view tickets"); }
    void show3DView() override { log.push_back("3D"); }

    std::shared_ptr<ui::ViewController> sheet;
    bool liabilityWaiver = false;
    long long ticketsForQuantity = 36;
    std::vector<std::string> log;
};

class PreselectTest : public QuantitySheetTest {
protected:
    std::shared_ptr<VLEventPagePreselectViewController> makeSheet(bool threeD = false) {
        auto sheet = std::make_shared<VLEventPagePreselectViewController>();
        sheet->setServiceDelegate(service);
        sheet->setShouldShow3D(threeD);
        sheet->setFilterParameter(filter);
        service->sheet = sheet;
        return sheet;
    }
    std::shared_ptr<RecordingPreselectService> service = std::make_shared<RecordingPreselectService>();
    std::shared_ptr<VLSeatFilterParameter> filter = sampleFilter();
};

TEST_F(PreselectTest, ChoosingAQuantityKeepsTheSheetOpenAndTheCountFollowsThePage) {
    auto sheet = makeSheet();
    show(sheet, [&] {
        EXPECT_EQ(service->log, std::vector<std::string>{"filter 0"}) << "the filter is re-applied at load";
        EXPECT_EQ(sheet->viewType(), VLEventPagePreselectViewTypeStandard);
        EXPECT_EQ(sheet->quantityTitle()->text(), "How many tickets?");
        EXPECT_EQ(sheet->quantityTitle()->font(), VLFont::boldVelbrinFontOfSize(24));
        EXPECT_EQ(sheet->quantityTitleLine()->backgroundColor(), VLColor::velbrinPinkColor());
        EXPECT_EQ(sheet->cancelButton()->accessibilityIdentifier(), "QuantityPreselectCloseButton");
        EXPECT_FALSE(uit::isVisible(sheet->messageTextView())) << "no waiver, no message";
        EXPECT_FALSE(uit::isVisible(sheet->dividerLine()));
        EXPECT_FALSE(uit::isVisible(sheet->allQuantitiesButton()));
        EXPECT_FALSE(uit::isVisible(sheet->threeDContainer()));
        EXPECT_FALSE(uit::isVisible(sheet->viewAllTicketsButton()));
        EXPECT_EQ(sheet->viewFilteredTicketsButton()->titleForState(ui::ControlStateNormal), "View 120 ticket(s)");
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_EQ(sheet->quantityContainerLeadingConstraint()->constant(), 0) << "slid in";

        ASSERT_TRUE(uit::tap("QuantityCell4"));
        EXPECT_EQ(filter->selectedQuantity(), 4);
        EXPECT_EQ(service->log.back(), "filter 4");
        EXPECT_EQ(sheet->viewFilteredTicketsButton()->titleForState(ui::ControlStateNormal), "View 36 ticket(s)");
        service->ticketsForQuantity = 0;
        ASSERT_TRUE(uit::tap("QuantityCell6"));
        EXPECT_EQ(sheet->viewFilteredTicketsButton()->titleForState(ui::ControlStateNormal), "View 0 ticket(s)");
        EXPECT_EQ(service->log.size(), 3u) << "the sheet stays open";

        ASSERT_TRUE(uit::tap("ViewFilteredTicketsButton"));
        EXPECT_EQ(service->log.back(), "view tickets");
        EXPECT_EQ(filter->selectedQuantity(), 6) << "the chosen quantity stays";
        EXPECT_EQ(sheet->quantityContainerLeadingConstraint()->constant(), sheet->view()->frame().size.width)
            << "slid out";
    });
}

TEST_F(PreselectTest, ClosingShowsTheListingsUnfiltered) {
    auto sheet = makeSheet();
    filter->setIsAllInPrice(true);
    show(sheet, [&] {
        ASSERT_TRUE(uit::tap("QuantityCell3"));
        ASSERT_TRUE(uit::tap("QuantityPreselectCloseButton"));
        EXPECT_EQ(filter->selectedQuantity(), 0);
        EXPECT_FALSE(filter->isAllInPrice()) << "every filter value goes back";
        EXPECT_EQ(service->log, (std::vector<std::string>{"filter 0", "filter 3", "filter 0", "view tickets"}));
    });
}

TEST_F(PreselectTest, ViewAllTicketsVariationClosesOnTheFirstTapWithTheQuantityApplied) {
    forceVariation(VLViewAllTicketsCTAABTestKey, VLViewAllTicketsCTAABTestId, VLViewAllTicketsCTAABTestEnable);
    auto sheet = makeSheet();
    show(sheet, [&] {
        EXPECT_TRUE(sheet->isViewAllTicketsCTAEnabled());
        EXPECT_FALSE(uit::isVisible(sheet->viewFilteredTicketsButton()));
        EXPECT_EQ(sheet->viewAllTicketsButton()->titleForState(ui::ControlStateNormal), "View all tickets");
        ASSERT_TRUE(uit::tap("QuantityCell2"));
        EXPECT_EQ(service->log, (std::vector<std::string>{"filter 0", "filter 2", "view tickets"}));
        EXPECT_EQ(filter->selectedQuantity(), 2);
    });
}

TEST_F(PreselectTest, ThreeDVariantOffersStandardAndThreeDViews) {
    auto sheet = makeSheet(true);
    show(sheet, [&] {
        EXPECT_EQ(sheet->viewType(), VLEventPagePreselectViewType3D);
        EXPECT_TRUE(uit::isVisible(sheet->threeDContainer()));
        EXPECT_EQ(sheet->threeDTitleLabel()->text(), "See the stadium in 3-D");
        EXPECT_EQ(sheet->threeDImageView()->image()->name(), "stadium");
        EXPECT_FALSE(uit::isVisible(sheet->viewTicketContainer()));
        EXPECT_EQ(sheet->dividerLine(), nullptr) << "removed from the view";
        EXPECT_EQ(sheet->quantityTitle()->font(), VLFont::semiboldVelbrinFontOfSize(20));
        EXPECT_EQ(sheet->allQuantitiesButton()->titleForState(ui::ControlStateNormal), "Standard view");
        EXPECT_EQ(sheet->view3DButton()->titleForState(ui::ControlStateNormal), "3-D view");
        EXPECT_GE(sheet->quantityTitle()->frame().origin.y, sheet->threeDContainer()->frame().origin.y +
                                                                sheet->threeDContainer()->frame().size.height + 30 -
                                                                0.5);

        ASSERT_TRUE(uit::tap("QuantityCell4"));
        ASSERT_TRUE(uit::tap("View3DButton"));
        EXPECT_EQ(service->log, (std::vector<std::string>{"filter 0", "filter 4", "filter 4", "3D"}));
    });
    service->log.clear();
    auto standard = makeSheet(true);
    show(standard, [&] {
        ASSERT_TRUE(uit::tap("QuantityCell2"));
        ASSERT_TRUE(uit::tap("AllQuantitiesButton"));
        EXPECT_EQ(service->log.back(), "view tickets");
        EXPECT_EQ(filter->selectedQuantity(), 2) << "the standard view keeps the quantity";
    });
}

TEST_F(PreselectTest, LiabilityWaiverShowsTheImportantMessageWithARedLeadIn) {
    service->liabilityWaiver = true;
    auto sheet = makeSheet();
    show(sheet, [&] {
        ASSERT_TRUE(uit::isVisible(sheet->messageTextView()));
        const auto text = sheet->messageTextView()->attributedText();
        EXPECT_EQ(text.string(), VLString::localized("velbrin_event_preselect_message"));
        const auto leadIn = std::string("Important update:").size();
        EXPECT_EQ(text.attributesAtIndex(0).foregroundColor, VLColor::velbrinImportantMessageRedColor());
        EXPECT_EQ(text.attributesAtIndex(leadIn - 1).foregroundColor, VLColor::velbrinImportantMessageRedColor());
        EXPECT_EQ(text.attributesAtIndex(leadIn).foregroundColor, VLColor::velbrinImportantMessageTextColor());
        EXPECT_EQ(text.attributesAtIndex(leadIn).font, ui::Font("HelveticaNeue", 14));
    });
}

} // namespace
