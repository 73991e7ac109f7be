// The event page's filter bars and the chip row under the newer one: what the bars show and when the chip row
// shows, the chips each filter gives and what tapping one removes, the older seats screen's bar (sort titles,
// arrows, placeholder, font fitting) and the floating filters button.

#include "EventPageFiltersSupport.h"

#include "Source/Controllers/EventPage2/Filter/VLEventPageFilterViewController.h"
#include "Source/Controllers/EventPage2/Filter/VLEventPageQuantityFilterSheetViewController.h"
#include "Source/Controllers/EventPage2/VLEventPageFilterController.h"
#include "Source/Controllers/EventPage2/VLSeatsFilterViewController.h"
#include "Source/Controllers/VLNavigationRouter.h"

#include "Source/Controllers/EventPage2/Views/VLRangeSlider.h"
#include "Source/Controllers/Seats/VLEventFilterView.h"
#include "UIKit/Controllers/NavigationController.h"

#include "VLCore/Managers/VLI18nConfiguration.h"
#include "VLCore/Managers/VLI18nConfigurationManager.h"

#include "UIKit/Controls/ImageView.h"
#include "UIKit/Core/Image.h"

namespace {

using namespace eventpagetest;

// The filter service as the bar sees it: it hands out the bar and records what the bar asks.
class RecordingFilterService : public VLEventPageFilterServiceProvider,
                               public VLEventPageFloatingFilterServiceProvider {
public:
    std::shared_ptr<ui::ViewController> createViewController() override { return screen; }
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return screen; }
    void showFilterPage() override { log.push_back("filter page"); }
    void showSortPage() override { log.push_back("sort page"); }
    void updateFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) override {
        log.push_back("update");
        updated = filter;
    }
    std::shared_ptr<ui::ViewController> screen;
    std::vector<std::string> log;
    std::shared_ptr<VLSeatFilterParameter> updated;
};

class FilterBarTest : public EventPageTest {
protected:
    std::shared_ptr<VLEventPageFilterViewController> makeBar() {
        auto bar = std::make_shared<VLEventPageFilterViewController>();
        service->screen = bar;
        bar->setServiceDelegate(service);
        return bar;
    }
    static std::string title(const std::shared_ptr<ui::Button>& button) {
        return button->titleForState(ui::ControlStateNormal).value_or("<none>");
    }
    // The chip cells on screen, left to right.
    static std::vector<std::shared_ptr<VLEventPageFilterInfoCollectionViewCell>>
    chipCells(const std::shared_ptr<VLEventPageFilterViewController>& bar) {
        bar->view()->layoutIfNeeded();
        auto cells = uit::findViewsOfClass<VLEventPageFilterInfoCollectionViewCell>(bar->view());
        std::sort(cells.begin(), cells.end(),
                  [](const auto& a, const auto& b) { return a->frame().origin.x < b->frame().origin.x; });
        return cells;
    }
    // The chip titles the row shows, in order.
    static std::vector<std::string> chipTitles(const std::shared_ptr<VLEventPageFilterViewController>& bar) {
        std::vector<std::string> titles;
        for (const auto& cell : chipCells(bar)) {
            titles.push_back(cell->titleLabel()->text());
        }
        return titles;
    }
    std::shared_ptr<RecordingFilterService> service = std::make_shared<RecordingFilterService>();
};

TEST_F(FilterBarTest, NewerBarCarriesItsTitlesAndIdentifiersAndPassesTapsToItsService) {
    auto bar = makeBar();
    show(bar, [&] {
        EXPECT_EQ(title(bar->filterButton()), "Filter");
        EXPECT_EQ(title(bar->sortButton()), "Sort");
        EXPECT_EQ(bar->filterButton()->titleLabel()->font(), VLFont::mediumVelBrinFontOfSize(15));
        EXPECT_EQ(bar->topDivider()->backgroundColor(), VLColor::velBrinDividerColor());
        bar->updateSortLabelWithMessage("Lowest price");
        EXPECT_EQ(title(bar->sortButton()), "Lowest price");
        ASSERT_TRUE(uit::tap("SortButton"));
        ASSERT_TRUE(uit::tap("FilterButton"));
        EXPECT_EQ(service->log, (std::vector<std::string>{"sort page", "filter page"}));

        bar->showLoadingView();
        EXPECT_TRUE(uit::isVisible(bar->loadingView()));
        EXPECT_FALSE(uit::isVisible(bar->filterButton()));
        EXPECT_FALSE(uit::tap("SortButton"));
        bar->hideLoadingView();
        EXPECT_TRUE(bar->loadingView()->isHidden());
        EXPECT_TRUE(uit::isVisible(bar->sortButton()));
    });
}

TEST_F(FilterBarTest, ChipRowShowsOnlyForAFilterWithSomethingChosen) {
    setFilterForwardVariation(VLFilterForwarABTestControlVariation);
    struct Case {
        const char* name;
        std::function<void(VLSeatFilterParameter&)> change;
        bool chips;
    };
    const Case cases[] = {
        {"nothing chosen", [](VLSeatFilterParameter&) {}, false},
        {"fees on", [](VLSeatFilterParameter& f) { f.setIsAllInPrice(true); }, true},
        {"empty delivery list", [](VLSeatFilterParameter& f) { f.setSelectedDeliveryMethodIds({}); }, true},
        {"any delivery and a feature", [](VLSeatFilterParameter& f) { f.setSelectedSeatFeatureIds({"1"}); }, true},
        {"quantity", [](VLSeatFilterParameter& f) { f.setSelectedQuantity(2); }, true},
        {"minimum 0 with another origin", [](VLSeatFilterParameter& f) { f.setSelectedMinimumPrice(0); }, false},
        {"minimum raised", [](VLSeatFilterParameter& f) { f.setSelectedMinimumPrice(60); }, true},
        {"maximum at the origin", [](VLSeatFilterParameter& f) { f.setSelectedMaximumPrice(400); }, false},
        {"maximum lowered", [](VLSeatFilterParameter& f) { f.setSelectedMaximumPrice(300); }, true},
    };
    auto bar = makeBar();
    show(bar, [&] {
        for (const auto& c : cases) {
            auto filter = sampleFilter();
            c.change(*filter);
            bar->updateUIBaseOnInformation(filter, "US");
            EXPECT_EQ(bar->shouldShowFilterInfoView(), c.chips) << c.name;
            EXPECT_EQ(bar->heightForFilterView(), c.chips ? 105 : 53) << c.name;
            EXPECT_EQ(bar->infoViewContainerHeightConstraint()->constant(), c.chips ? 51 : 0) << c.name;
            EXPECT_EQ(bar->filterInfoViewContainer()->isHidden(), !c.chips) << c.name;
            EXPECT_EQ(bar->filterInfoViewDivider()->isHidden(), !c.chips) << c.name;
        }
    });
}

TEST_F(FilterBarTest, ChipsFollowTheFilterInTheirOrderAndVariation) {
    const std::string feePill = VLI18nConfigurationManager::sharedInstance()
                                    ->deviceConfiguration()
                                    ->filterPillWithFeeTitleWithEventCountry("US")
                                    .value_or("");
    ASSERT_FALSE(feePill.empty());
    auto probe = sampleFilter();
    const std::string mobile = probe->deliveryMethods().at("9")->deliveryTypeName();
    const std::string obstructed = probe->seatFeatures().at("1")->name().value_or("");
    struct Case {
        const char* name;
        std::optional<std::string> variation;
        std::function<void(VLSeatFilterParameter&)> change;
        std::vector<std::string> chips;
    };
    const Case cases[] = {
        {"nothing", VLFilterForwarABTestControlVariation, [](VLSeatFilterParameter&) {}, {}},
        {"fees only",
         VLFilterForwarABTestControlVariation,
         [](VLSeatFilterParameter& f) { f.setIsAllInPrice(true); },
         {feePill}},
        {"quantity, price and fees",
         VLFilterForwarABTestControlVariation,
         [](VLSeatFilterParameter& f) {
             f.setIsAllInPrice(true);
             f.setSelectedQuantity(2);
             f.setSelectedMinimumPrice(60);
             f.setSelectedMaximumPrice(300);
         },
         {"2 ticket(s)", "$60 – $300", feePill}},
        {"maximum 0 never gives a price chip",
         VLFilterForwarABTestControlVariation,
         [](VLSeatFilterParameter& f) {
             f.setSelectedMinimumPrice(70);
             f.setSelectedMaximumPrice(0);
         },
         {}},
        {"minimum 0 with a changed maximum",
         VLFilterForwarABTestControlVariation,
         [](VLSeatFilterParameter& f) {
             f.setSelectedMinimumPrice(0);
             f.setSelectedMaximumPrice(250);
         },
         {"$0 – $250"}},
        {"delivery and features besides any and all",
         VLFilterForwarABTestControlVariation,
         [](VLSeatFilterParameter& f) {
             f.setSelectedDeliveryMethodIds({"0", "9"});
             f.setSelectedSeatFeatureIds({"All", "1"});
         },
         {mobile, obstructed}},
        {"variation A leaves quantity and price to its bar",
         VLFilterForwarABTestTestVariationA,
         [](VLSeatFilterParameter& f) {
             f.setSelectedQuantity(2);
             f.setSelectedMaximumPrice(300);
             f.setIsAllInPrice(true);
         },
         {feePill}},
        {"no variation known",
         std::nullopt,
         [](VLSeatFilterParameter& f) {
             f.setSelectedQuantity(2);
             f.setSelectedMaximumPrice(300);
         },
         {}},
    };
    auto bar = makeBar();
    show(bar, [&] {
        for (const auto& c : cases) {
            if (c.variation) {
                setFilterForwardVariation(*c.variation);
            } else {
                VLOptimizelyManager::sharedInstance()->setVariantKeysDictionary(std::nullopt);
            }
            auto filter = sampleFilter();
            c.change(*filter);
            bar->updateUIBaseOnInformation(filter, "US");
            (void)bar->heightForFilterView();
            bar->view()->layoutIfNeeded();
            EXPECT_EQ(bar->filterInfoViewController()->dataArray(), c.chips) << c.name;
            if (bar->shouldShowFilterInfoView()) {
                EXPECT_EQ(chipTitles(bar), c.chips) << c.name;
            }
        }
    });
}

TEST_F(FilterBarTest, TappingAChipRemovesThatFilterAndReportsTheParameter) {
    setFilterForwardVariation(VLFilterForwarABTestControlVariation);
    auto filter = sampleFilter();
    filter->setSelectedQuantity(4);
    filter->setSelectedDeliveryMethodIds({"9"});
    filter->setSelectedSeatFeatureIds({"1"});
    auto bar = makeBar();
    show(bar, [&] {
        bar->updateUIBaseOnInformation(filter, "US");
        (void)bar->heightForFilterView();
        auto chips = chipCells(bar);
        ASSERT_EQ(chips.size(), 3u);
        EXPECT_EQ(chips[0]->titleLabel()->text(), "4 ticket(s)");
        EXPECT_EQ(chips[0]->layer()->cornerRadius(), 15);
        EXPECT_EQ(chips[0]->frame().size.height, 30);

        ASSERT_TRUE(uit::tap(chips[0]));
        EXPECT_EQ(filter->selectedQuantity(), 0);
        EXPECT_EQ(service->log, (std::vector<std::string>{"update"}));
        EXPECT_EQ(service->updated, filter) << "the shared parameter, changed in place";

        // The delivery chip is now first; its removal leaves "any".
        ASSERT_TRUE(uit::tap(chipCells(bar).front()));
        EXPECT_EQ(filter->selectedDeliveryMethodIds(), std::vector<std::string>{"0"});
        ASSERT_TRUE(uit::tap(chipCells(bar).front()));
        EXPECT_TRUE(filter->selectedSeatFeatureIds().empty()) << "never \"All\"";
        EXPECT_TRUE(bar->filterInfoViewController()->dataArray().empty());
        EXPECT_EQ(service->log.size(), 3u);
    });
}

TEST_F(FilterBarTest, RemovedChipsAreNotRebuiltUntilTheNextSetUp) {
    setFilterForwardVariation(VLFilterForwarABTestControlVariation);
    auto filter = sampleFilter();
    filter->setSelectedMinimumPrice(60);
    filter->setSelectedMaximumPrice(300);
    filter->setIsAllInPrice(true);
    auto row = std::make_shared<VLEventPageFilterInfoController>();
    (void)row->view();
    row->setupWithFilterParam(filter, "US");
    ASSERT_EQ(row->dataArray().size(), 2u);
    const auto priceChip = row->dataArray()[0];
    row->didSelectItemAtIndexPath(ui::IndexPath::forItem(1, 0)); // the fee chip
    EXPECT_FALSE(filter->isAllInPrice());
    EXPECT_EQ(row->dataArray(), std::vector<std::string>{priceChip}) << "the price chip keeps its old text";
    row->didSelectItemAtIndexPath(ui::IndexPath::forItem(5, 0));
    EXPECT_EQ(row->dataArray().size(), 1u) << "a row past the end changes nothing";
    row->didSelectItemAtIndexPath(ui::IndexPath::forItem(0, 0));
    EXPECT_EQ(filter->selectedMinimumPrice(), 48) << "back to the with-fee origin the chip was built from";
    EXPECT_EQ(filter->selectedMaximumPrice(), 460);
}

class RecordingSeatsScreen : public VLEventFilterViewDelegate {
public:
    std::optional<bool> loadFilterPage() override {
        log.push_back("filter page");
        return true;
    }
    std::optional<bool> loadSortPage() override {
        log.push_back("sort page");
        return true;
    }
    std::vector<std::string> log;
};

TEST_F(FilterBarTest, OlderBarTitlesAndMarksEverySortType) {
    struct Case {
        long sortType;
        const char* title;
        const char* image;
    };
    const Case cases[] = {{0, "BEST VALUE", "sort_high_to_low"}, {1, "PRICE", "sort_low_to_high"},
                          {2, "BEST SEAT", "sort_high_to_low"},  {3, "ROW", "sort_low_to_high"},
                          {7, "PRICE", "sort_high_to_low"},      {-1, "PRICE", "sort_high_to_low"}};
    auto bar = VLEventFilterView::loadFromNib();
    EXPECT_EQ(title(bar->filterButton()), "FILTERS");
    EXPECT_EQ(title(bar->sortButton()), "SORT");
    EXPECT_EQ(bar->filterButton()->accessibilityIdentifier(), "FilterButton");
    EXPECT_EQ(bar->sortButton()->accessibilityIdentifier(), "SortButton");
    EXPECT_TRUE(bar->loadingContainer()->isHidden());
    for (const auto& c : cases) {
        bar->updateUIWithSortType(c.sortType);
        EXPECT_EQ(title(bar->sortButton()), c.title) << c.sortType;
        auto image = bar->sortButton()->imageForState(ui::ControlStateNormal);
        ASSERT_TRUE(image) << c.sortType;
        EXPECT_EQ(image->name(), c.image) << c.sortType;
    }
}

TEST_F(FilterBarTest, OlderBarTapsReachOnlyADelegateThatImplementsThem) {
    auto bar = VLEventFilterView::loadFromNib();
    auto host = std::make_shared<ui::ViewController>();
    show(host, [&] {
        host->view()->addSubview(bar);
        bar->setFrame({0, 100, 375, 50});
        host->view()->layoutIfNeeded();
        auto silent = std::make_shared<VLEventFilterViewDelegate>();
        bar->setDelegate(silent);
        EXPECT_TRUE(uit::tap(bar->filterButton()));
        EXPECT_TRUE(uit::tap(bar->sortButton()));
        auto screen = std::make_shared<RecordingSeatsScreen>();
        bar->setDelegate(screen);
        EXPECT_TRUE(uit::tap(bar->sortButton()));
        EXPECT_TRUE(uit::tap(bar->filterButton()));
        EXPECT_EQ(screen->log, (std::vector<std::string>{"sort page", "filter page"}));

        bar->addLoadingView();
        EXPECT_TRUE(uit::isVisible(bar->loadingContainer()));
        bar->removeLoadingView();
        EXPECT_EQ(bar->loadingContainer(), nullptr) << "gone for good";
        bar->addLoadingView();
        EXPECT_TRUE(uit::tap(bar->sortButton()));
    });
}

TEST_F(FilterBarTest, OlderBarRefitsItsFontOnlyWhenTheFilterButtonChangesSize) {
    auto bar = VLEventFilterView::loadFromNib();
    bar->setFrame({0, 0, 375, 50});
    auto pass = [&] {
        bar->setNeedsLayout();
        bar->layoutIfNeeded();
    };
    pass();
    pass(); // the buttons lay out their images after the first pass
    const long fits = bar->fontFitCount();
    EXPECT_GE(fits, 1);
    EXPECT_EQ(bar->filterButton()->titleLabel()->font().pointSize(),
              bar->sortButton()->titleLabel()->font().pointSize());
    EXPECT_LE(bar->filterButton()->titleLabel()->font().pointSize(), 14);
    pass();
    EXPECT_EQ(bar->fontFitCount(), fits) << "same size: no refit";
    bar->setFrame({0, 0, 200, 50});
    pass();
    pass();
    EXPECT_EQ(bar->fontFitCount(), fits + 1);
    EXPECT_EQ(
        bar->lastFiltersTitleSizeUsedForFontSize(),
        (ui::Size{bar->filterButton()->frame().size.width - bar->filterButton()->imageView()->frame().size.width - 12,
                  50 - 16}));
}

TEST_F(FilterBarTest, FloatingButtonOpensTheFilterPageAndHidesWhileLoading) {
    auto floating = std::make_shared<VLEventPageFloatingFilterViewController>();
    floating->setServiceDelegate(service);
    service->screen = floating;
    show(floating, [&] {
        EXPECT_EQ(title(floating->floatingFilterButton()), "Filters");
        EXPECT_EQ(floating->floatingFilterButton()->titleColorForState(ui::ControlStateNormal),
                  ui::Color::whiteColor());
        ASSERT_TRUE(uit::tap("FloatingFilterButton"));
        EXPECT_EQ(service->log, std::vector<std::string>{"filter page"});
        floating->showLoadingView();
        EXPECT_FALSE(uit::tap("FloatingFilterButton"));
        floating->hideLoadingView();
        EXPECT_TRUE(uit::tap("FloatingFilterButton"));
    });
}

class RecordingListings : public VLEventPageFilterControllerDelegate {
public:
    void filterListingsWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) override {
        filters.push_back(filter);
    }
    void sortListingsWithSortType(long sortType) override { sorts.push_back(sortType); }
    std::vector<std::shared_ptr<VLSeatFilterParameter>> filters;
    std::vector<long> sorts;
};

// A buyer changes the sort from the bar's sort button; the page reloads in that order and the bar says so.
TEST_F(FilterBarTest, BuyerChangesTheSortFromTheBar) {
    auto filterService = std::make_shared<VLEventPageFilterController>();
    auto bar = std::dynamic_pointer_cast<VLEventPageFilterViewController>(filterService->createViewController());
    ASSERT_TRUE(bar);
    auto listings = std::make_shared<RecordingListings>();
    filterService->setFilterDelegate(listings);
    auto page = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(page);
    auto router = std::make_shared<VLNavigationRouter>();
    router->setNavigationController(navigation);
    router->setMainViewController(page);
    filterService->setRouter(router);
    show(navigation, [&] {
        page->addChildViewController(bar);
        page->view()->addSubview(bar->view());
        bar->view()->setFrame({0, 120, 375, VLEventPageFilterViewController::kHeightWithoutChips});
        bar->didMoveToParentViewController(page);
        filterService->setFilterParameter(sampleFilter());
        filterService->setSortType(0);
        EXPECT_EQ(title(bar->sortButton()), "Best value");

        ASSERT_TRUE(uit::tap("SortButton"));
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_TRUE(uit::tap("LowestPriceCell"));
        ASSERT_TRUE(uit::waitForAnimations());
        EXPECT_EQ(listings->sorts, std::vector<long>{1});
        EXPECT_EQ(title(bar->sortButton()), "Lowest price");
    });
}

// A buyer opens the quantity sheet from the page, steps to 4 tickets and applies: the page reloads for 4.
TEST_F(FilterBarTest, BuyerChangesTheQuantityOnTheSheetOfTheFilterService) {
    auto filterService = std::make_shared<VLEventPageFilterController>();
    (void)filterService->createViewController();
    auto listings = std::make_shared<RecordingListings>();
    filterService->setFilterDelegate(listings);
    auto page = std::make_shared<ui::ViewController>();
    auto navigation = std::make_shared<ui::NavigationController>(page);
    auto router = std::make_shared<VLNavigationRouter>();
    router->setNavigationController(navigation);
    router->setMainViewController(page);
    filterService->setRouter(router);
    auto filter = sampleFilter();
    filterService->setFilterParameter(filter);
    show(navigation, [&] {
        filterService->showNewQuantityPage();
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_TRUE(uit::tap("QuantityPlusButton"));
        ASSERT_TRUE(uit::tap("QuantityPlusButton"));
        ASSERT_TRUE(uit::tap("QuantityFilterApplyButton"));
        ASSERT_TRUE(uit::waitForAnimations());
        ASSERT_EQ(listings->filters.size(), 1u);
        EXPECT_EQ(listings->filters[0]->selectedQuantity(), 4);
        EXPECT_EQ(navigation->presentedViewController(), nullptr) << "the sheet is gone";
    });
}

class RecordingPriceService : public VLEventPageQuantityFilterSheetViewControllerDelegate {
public:
    void filterTicketsWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filter) override {
        applied = filter;
    }
    void filterCancelButtonDidClick() override {}
    std::shared_ptr<VLSeatFilterParameter> applied;
};

// A buyer narrows the price on the filter page with the slider, sees the price chip under the bar, and
// removes it again with one tap.
TEST_F(FilterBarTest, BuyerNarrowsThePriceAndRemovesItWithTheChip) {
    setFilterForwardVariation(VLFilterForwarABTestControlVariation);
    auto filter = sampleFilter();
    auto pricePage = std::make_shared<VLSeatsFilterViewController>(filter);
    auto pageService = std::make_shared<RecordingPriceService>();
    pricePage->setDelegate(pageService);
    show(pricePage, [&] {
        auto slider = pricePage->slider();
        EXPECT_DOUBLE_EQ(slider->max(), 400);
        const auto thumb = slider->rightThumb()->convertPointToView(slider->rightThumb()->bounds().center(), nullptr);
        uit::drag(uit::keyWindow(), thumb, {thumb.x - 100, thumb.y});
        const long max = static_cast<long>(slider->max());
        EXPECT_LT(max, 400);
        EXPECT_TRUE(uit::isTextVisible(pricePage->view(), "$" + std::to_string(max))) << "the label follows";
        ASSERT_TRUE(uit::tap("FilterApplyButton"));
        ASSERT_EQ(pageService->applied, filter);
        EXPECT_EQ(filter->selectedMaximumPrice(), max);
    });
    auto bar = makeBar();
    show(bar, [&] {
        bar->updateUIBaseOnInformation(filter, "US");
        EXPECT_EQ(bar->heightForFilterView(), 105);
        const auto chips = chipCells(bar);
        ASSERT_EQ(chips.size(), 1u);
        EXPECT_EQ(chips[0]->titleLabel()->text(), "$40 – $" + std::to_string(filter->selectedMaximumPrice()));
        ASSERT_TRUE(uit::tap(chips[0]));
        EXPECT_EQ(filter->selectedMaximumPrice(), 400);
        EXPECT_EQ(filter->selectedMinimumPrice(), 40);
        EXPECT_EQ(service->updated, filter);
        EXPECT_EQ(bar->heightForFilterView(), 53) << "nothing left to show";
    });
}

} // namespace
