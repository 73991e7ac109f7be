// The filter page's delivery cell and the listing table's filter summary row: the check boxes and what a
// tap does to the selection, and which captions the summary shows for a filter and the fee settings.

#include "SeatsCellsTestSupport.h"

#include "Source/Views/VLSeatDeliveryFilterCell.h"
#include "Source/Views/VLSeatFilterHeaderCell.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLSeatFilterParameter.h"

#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Button.h"

using namespace seats_cells_test;
namespace uit = ui::testing;

namespace {

std::map<std::string, std::shared_ptr<VLDeliveryMethod>> methods(const std::vector<long long>& typeIds) {
    std::map<std::string, std::shared_ptr<VLDeliveryMethod>> result;
    for (long long typeId : typeIds) {
        auto method = std::make_shared<VLDeliveryMethod>();
        method->setTypeID(typeId);
        result[std::to_string(typeId)] = method;
    }
    return result;
}

class DeliveryLog : public VLSeatDeliveryFilterCellDelegate, public ns::Object {
public:
    void didSelectDeliveryMethodId(const std::string& id) override { told.push_back(id); }
    std::vector<std::string> told;
};

class DeliveryCellTests : public SeatsCellsTest {
protected:
    static std::shared_ptr<VLSeatDeliveryFilterCell> addCell(HostScreen& host, std::vector<std::string> selection,
                                                             const std::vector<long long>& typeIds) {
        auto cell = VLView::nibInstance<VLSeatDeliveryFilterCell>();
        host.view()->addSubview(cell);
        cell->setSelectedDeliveryMethodIds(std::move(selection));
        cell->setDeliveryMethods(methods(typeIds));
        cell->setFrame({0, 60, host.view()->bounds().size.width, cell->height()});
        cell->layoutIfNeeded();
        return cell;
    }
    static std::vector<long> selectedTags(const VLSeatDeliveryFilterCell& cell) {
        std::vector<long> tags;
        for (const auto& button : cell.deliveryButtons()) {
            if (button->isSelected()) {
                tags.push_back(button->tag());
            }
        }
        return tags;
    }
};

TEST_F(DeliveryCellTests, OneCheckBoxPerMethodAnyFirstUnderTheHeading) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto cell = addCell(host, {"0"}, {5, 0, 2, 8});
        EXPECT_EQ(cell->deliveryLabel()->text(), "Delivery method");
        std::vector<double> ys;
        std::vector<long> tags;
        for (const auto& button : cell->deliveryButtons()) {
            ys.push_back(button->frame().origin.y);
            tags.push_back(button->tag());
            EXPECT_EQ(button->frame().origin.x, 20);
            EXPECT_EQ(button->frame().size, (ui::Size{ui::Screen::mainScreen()->bounds().size.width - 40, 28}));
            EXPECT_EQ(button->superview().get(), cell.get()) << "on the cell itself, not its content view";
        }
        EXPECT_EQ(ys, (std::vector<double>{60, 110, 160, 210}));
        EXPECT_EQ(tags, (std::vector<long>{1000, 2, 5, 8}));
        EXPECT_DOUBLE_EQ(cell->height(), 259);
        EXPECT_EQ(selectedTags(*cell), (std::vector<long>{1000}));
        EXPECT_EQ(cell->deliveryButtons().front()->titleForState(ui::ControlStateNormal), "Any delivery");

        auto anyOnly = addCell(host, {"0"}, {0});
        EXPECT_DOUBLE_EQ(anyOnly->height(), 109);
        EXPECT_EQ(anyOnly->deliveryButtons().front()->frame().origin.y, 60);
    });
}

TEST_F(DeliveryCellTests, TapsKeepOneSelectionThatIsNeverEmpty) {
    struct Case {
        std::vector<std::string> before;
        std::string tapped;
        std::vector<std::string> after;
        std::vector<long> checked;
        std::vector<std::string> told;
    };
    const std::vector<Case> cases{
        {{"0"}, "2", {"2"}, {2}, {"2"}},         {{"2", "5"}, "2", {"5"}, {5}, {}},
        {{"5"}, "5", {"0"}, {1000}, {"0"}},      {{"2", "5"}, "0", {"0"}, {1000}, {"0"}},
        {{"2"}, "8", {"2", "8"}, {2, 8}, {"8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tapped);
        onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
            auto cell = addCell(host, c.before, {0, 2, 5, 8});
            auto log = std::make_shared<DeliveryLog>();
            cell->setDelegate(log);
            ASSERT_TRUE(uit::tap("DeliveryMethodButton" + c.tapped));
            EXPECT_EQ(cell->selectedDeliveryMethodIds(), c.after);
            EXPECT_EQ(selectedTags(*cell), c.checked);
            EXPECT_EQ(log->told, c.told);
        });
    }
}

TEST_F(DeliveryCellTests, AnOutsideSelectionMarksButtonsByIntegerValueWithoutRebuilding) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto cell = addCell(host, {"0"}, {0, 2, 5});
        const auto before = cell->deliveryButtons();
        // "9" has no button: it stays in the selection and shows nowhere.
        cell->updateWithSelectedDeliveryMethodIds({"05", "9"});
        EXPECT_EQ(cell->deliveryButtons(), before);
        EXPECT_EQ(selectedTags(*cell), (std::vector<long>{5}));
        EXPECT_EQ(cell->selectedDeliveryMethodIds(), (std::vector<std::string>{"05", "9"}));
        // Without a delegate taps still change the selection.
        ASSERT_TRUE(uit::tap("DeliveryMethodButton2"));
        EXPECT_EQ(selectedTags(*cell), (std::vector<long>{2, 5}));
    });
}

TEST_F(DeliveryCellTests, OnATabletEveryCheckBoxIsAsWideAsThePageLessForty) {
    onHost(
        [&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
            auto cell = addCell(host, {"0"}, {0, 2});
            for (const auto& button : cell->deliveryButtons()) {
                EXPECT_EQ(button->frame().size.width, 460);
            }
        },
        ui::DeviceProfile::tablet());
}

// --- Filter summary row ------------------------------------------------------------------------------------

class FilterHeaderTests : public SeatsCellsTest {
protected:
    static std::shared_ptr<VLSeatFilterParameter> filter() {
        auto f = std::make_shared<VLSeatFilterParameter>();
        f->setCurrency("USD");
        f->setOriginMinimumPrice(20);
        f->setOriginMaximumPrice(400);
        f->setOriginMinimumPriceWithFee(25);
        f->setOriginMaximumPriceWithFee(480);
        f->setSelectedMinimumPrice(20);
        f->setSelectedMaximumPrice(400);
        f->setSelectedDeliveryMethodIds({VLDeliveryAnyID});
        return f;
    }
    static void configure(bool showExcludeFees) {
        auto base = ns::Value::object({{"ribbonFeesNotIncludedTitle", ns::Value("velbrin_fees_not_included_test")},
                                       {"showExcludeFeesMessage", ns::Value(showExcludeFees)}});
        const auto document =
            ns::Value::object({{"base", ns::Value::object({{"default", ns::Value::object({{"VLEventPage", base}})}})}});
        ASSERT_TRUE(VLI18nConfigurationManager::sharedInstance()->setConfigurations(document, std::nullopt));
    }
    // Captions shown, in order, after one layout pass of a cell in a window.
    static std::vector<std::string> shown(const std::shared_ptr<VLSeatFilterHeaderCell>& cell) {
        cell->setNeedsLayout();
        cell->layoutIfNeeded();
        std::vector<std::string> texts;
        auto view = cell->headerView();
        for (const auto& label : {view->quantityLabel(), view->priceLabel(), view->feeLabel(),
                                  view->feeNotIncludedLabel(), view->moreFiltersLabel()}) {
            if (!label->isHidden()) {
                texts.push_back(label->text());
            }
        }
        return texts;
    }
};

TEST_F(FilterHeaderTests, SummarisesQuantityPriceFeesAndFurtherFilters) {
    struct Case {
        std::string name;
        std::function<void(VLSeatFilterParameter&)> change;
        bool feeNotification;
        bool showExcludeFees;
        std::vector<std::string> captions;
    };
    const std::vector<Case> cases{
        {"nothing chosen", [](VLSeatFilterParameter&) {}, false, false, {}},
        {"quantity and range",
         [](VLSeatFilterParameter& f) {
             f.setSelectedQuantity(2);
             f.setSelectedMinimumPrice(50);
         },
         false,
         false,
         {"2 TICKETS", "$50 – $400"}},
        {"one ticket, no maximum",
         [](VLSeatFilterParameter& f) {
             f.setSelectedQuantity(1);
             f.setSelectedMinimumPrice(50);
             f.setSelectedMaximumPrice(0);
         },
         false,
         false,
         {"1 TICKET"}},
        {"all-in at the full range",
         [](VLSeatFilterParameter& f) { f.setIsAllInPrice(true); },
         false,
         false,
         {"Prices include fees"}},
        {"fees not included note", [](VLSeatFilterParameter&) {}, true, false, {"velbrin_fees_not_included_test"}},
        {"exclude-fees strip without all-in",
         [](VLSeatFilterParameter&) {},
         false,
         true,
         {"velbrin_fees_not_included_test"}},
        {"exclude-fees strip with all-in",
         [](VLSeatFilterParameter& f) { f.setIsAllInPrice(true); },
         true,
         true,
         {"Prices include fees"}},
        {"delivery filter",
         [](VLSeatFilterParameter& f) { f.setSelectedDeliveryMethodIds({"2"}); },
         false,
         false,
         {"+1 FILTER"}},
        {"delivery and features",
         [](VLSeatFilterParameter& f) {
             f.setSelectedDeliveryMethodIds({"2"});
             f.setSelectedSeatFeatureIds({"6"});
         },
         false,
         false,
         {"+2 FILTERS"}},
    };
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            configure(c.showExcludeFees);
            auto cell = VLView::nibInstance<VLSeatFilterHeaderCell>();
            host.view()->addSubview(cell);
            cell->setFrame({0, 100, 375, 44});
            auto f = filter();
            c.change(*f);
            cell->setupWithFilterParameter(f, c.feeNotification);
            cell->setFeesIncludedString("Prices include fees");
            EXPECT_EQ(shown(cell), c.captions);
            EXPECT_EQ(cell->headerView()->frame(), cell->contentView()->frame());
            cell->removeFromSuperview();
        }
    });
}

TEST_F(FilterHeaderTests, ANewFilterShowsOnlyAfterTheNextLayoutPass) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        configure(false);
        auto cell = VLView::nibInstance<VLSeatFilterHeaderCell>();
        host.view()->addSubview(cell);
        cell->setFrame({0, 100, 375, 44});
        // The fees text reaches the view before the first pass.
        cell->setFeesIncludedString("Prices include fees");
        EXPECT_EQ(cell->headerView()->feesIncludedString(), "Prices include fees");
        auto allIn = filter();
        allIn->setIsAllInPrice(true);
        cell->setupWithFilterParameter(allIn, false);
        EXPECT_EQ(shown(cell), (std::vector<std::string>{"Prices include fees"}));

        auto quantity = filter();
        quantity->setSelectedQuantity(4);
        cell->setupWithFilterParameter(quantity, false);
        EXPECT_EQ(cell->headerView()->filterParameter(), allIn) << "the summary waits for a layout pass";
        EXPECT_EQ(shown(cell), (std::vector<std::string>{"4 TICKETS"}));
    });
}

} // namespace
