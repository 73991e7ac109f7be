// The listing row: feature icons (each once, in order, at most seven), the section and row line, the price
// by the dollar-display experiment, the best-value bar and the own-listing mark across reuse.

#include "Source/Controllers/EventPage2/VLEventPageHooks.h"
#include "Source/Controllers/EventPage2/VLEventPageSeatCell.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLTracking/Models/VLOptimizelyConstants.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketTrait.h"

#include "VLUtilities/Core/VLString.h"

#include "UIKit/Core/Image.h"

#include "Foundation/Core/CurrentLocale.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

std::shared_ptr<VLTicketTrait> trait(const char* id, long long category, long long type = 1) {
    auto t = std::make_shared<VLTicketTrait>();
    t->setTraitId(id);
    t->setCategoryId(category);
    t->setType(type);
    return t;
}

std::shared_ptr<VLBlendedListing> listing(const std::string& currency = "USD", double amount = 42.7) {
    auto row = VLBlendedListing::initWithDictionary(ns::Value::fromJSON(nlohmann::json::parse(R"({
        "price": {"amount": 0, "currency": "USD"}, "valuePercentage": 50, "sectionId": "40201",
        "sectionName": "Section 101", "row": "F", "deliveryTypeList": [2],
        "deliveryMethodList": [{"id": 22, "name": "Instant Download", "deliveryTypeId": 2}],
        "seats": [{"seatId": "1", "row": "F", "seatNumber": "1", "listingId": "700", "sectionId": "40201",
                   "sectionName": "Section 101"},
                  {"seatId": "2", "row": "F", "seatNumber": "2", "listingId": "700", "sectionId": "40201",
                   "sectionName": "Section 101"}]})")));
    row->setPrice(VLMoney::moneyWithAmount(ns::Decimal::fromDouble(amount), currency));
    row->firstTicket()->setInstantDownload(true);
    return row;
}

class SeatCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        ns::setCurrentLocaleIdentifierForTesting("en_US");
        VLUIKit::registerLibraryHooks();
        VLEventPage::registerLibraryHooks();
        cell = ui::Nib::load<VLEventPageSeatCell>();
        ASSERT_NE(cell, nullptr);
    }
    void TearDown() override { ns::setCurrentLocaleIdentifierForTesting(std::nullopt); }

    [[nodiscard]] std::vector<std::string> icons() const {
        std::vector<std::string> names;
        for (const auto& slot : cell->attributeImagesArray()) {
            if (slot->image()) {
                names.push_back(slot->image()->name());
            }
        }
        return names;
    }
    void setup(const std::shared_ptr<VLBlendedListing>& row, bool ga = false, bool seller = true,
               bool rowAndSeat = true, bool hideBestValue = false) {
        cell->setupCellWithTicket(row, false, hideBestValue, ga, seller, rowAndSeat);
    }
    static void dollarVariant(const std::string& variant) {
        auto experiments = VLOptimizelyManager::sharedInstance();
        auto all = experiments->variantKeysDictionary().value_or(std::map<std::string, std::string>{});
        all[VLEventPageListingPriceDollarDisplayABTestVariantKey] = variant;
        experiments->setVariantKeysDictionary(all);
    }

    std::shared_ptr<VLEventPageSeatCell> cell;
};

TEST_F(SeatCellTest, IconsEachOnceInOrderAtMostSeven) {
    auto row = listing();
    row->setTicketTraits(
        std::vector{trait("101", 6), trait("9", 6), trait("5", 9, 5), trait("6", 9, 5), trait("202", 2)});
    setup(row);
    EXPECT_EQ(icons(), (std::vector<std::string>{"aisle_seat", "connected_seller", "wheelchair"}));

    row->setTicketTraits(std::vector{trait("101", 6), trait("102", 4), trait("201", 1), trait("202", 2),
                                     trait("7", 9, 5), trait("8", 0)});
    row->firstTicket()->setBusinessGuid("business-1");
    setup(row);
    EXPECT_EQ(icons(), (std::vector<std::string>{"aisle_seat", "parking", "obstructed_view", "wheelchair",
                                                 "connected_seller", "listing_trader", "other_disclosures"}));
    setup(row, false, false);
    const auto withoutSeller = icons();
    EXPECT_EQ(std::count(withoutSeller.begin(), withoutSeller.end(), "listing_trader"), 0)
        << "no seller icon when not asked";
}

TEST_F(SeatCellTest, SectionAndRowLine) {
    struct Case {
        bool ga;
        bool rowAndSeat;
        std::string section;
        std::string lineStart;
    };
    const Case cases[] = {
        {false, true, "Section 101",
         VLString::localizedFormat("velbrin_order_details_info_drawer_row", "F") + " | 2 tickets"},
        {false, false, "Section 101", "2 tickets"},
        {true, true, VLString::localized("velbrin_order_details_general_admission_section"), "2 tickets"},
    };
    for (const auto& c : cases) {
        setup(listing(), c.ga, true, c.rowAndSeat);
        EXPECT_EQ(cell->sectionLabel()->text(), c.section);
        const auto line = cell->rowAndTicketNumberLabel()->attributedText().string();
        EXPECT_EQ(line.rfind(c.lineStart, 0), 0u) << line;
        EXPECT_NE(line.find(VLString::localized("velbrin_explore_instant_delivery")), std::string::npos);
    }
}

TEST_F(SeatCellTest, PriceFollowsTheDollarDisplayVariation) {
    struct Case {
        std::string variant;
        std::string currency;
        std::string text;
    };
    const Case cases[] = {
        {VLEventPageListingPriceDollarDisplayABTest2NoDollarSign, "USD", "43"},
        {VLEventPageListingPriceDollarDisplayABTestControl, "USD", "$42.70"},
        {"", "USD", "$42.70"},
        {VLEventPageListingPriceDollarDisplayABTest3SmallerFont, "USD", "$43"},
        {VLEventPageListingPriceDollarDisplayABTest2NoDollarSign, "EUR", "€42.70"},
    };
    for (const auto& c : cases) {
        dollarVariant(c.variant);
        setup(listing(c.currency));
        EXPECT_EQ(cell->priceLabel()->text(), c.text) << c.variant << " " << c.currency;
        EXPECT_EQ(cell->priceLabel()->accessibilityIdentifier(), "PriceLabel");
    }
    dollarVariant(VLEventPageListingPriceDollarDisplayABTestControl);
}

TEST_F(SeatCellTest, BestValueBarColoursFromTheLeft) {
    const std::pair<long, int> cases[] = {{0, 1}, {1, 1}, {3, 3}, {4, 4}, {5, 5}};
    for (const auto& [value, pink] : cases) {
        cell->setImageForBestValueBarForValue(value);
        int count = 0;
        for (const auto& bar : cell->barImageViews()) {
            count += bar->image()->name().find("pink") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(count, pink) << value;
    }
    setup(listing(), false, true, true, true);
    EXPECT_TRUE(cell->bestValueContainer()->isHidden());
    EXPECT_TRUE(cell->valueBarLabel()->isHidden());
}

TEST_F(SeatCellTest, OwnListingMarkAndItsReuse) {
    auto own = listing();
    own->setSellerOwnInd(true);
    setup(own);
    EXPECT_FALSE(cell->yourListingLabel()->isHidden());
    EXPECT_EQ(cell->ownListingLabelZeroHeight()->constant(), 18);
    EXPECT_TRUE(cell->colorViewFullHeightConstraint()->isActive());
    EXPECT_TRUE(cell->ownListingToSectionConstraint()->isActive());
    EXPECT_EQ(cell->ticketId(), "700");
    cell->prepareForReuse();
    EXPECT_EQ(cell->priceLabel()->accessibilityIdentifier(), "");
    setup(listing());
    EXPECT_TRUE(cell->yourListingLabel()->isHidden());
    EXPECT_EQ(cell->ownListingLabelZeroHeight()->constant(), 0);
    EXPECT_TRUE(cell->colorViewPartialHeightConstraint()->isActive());
    EXPECT_FALSE(cell->colorViewFullHeightConstraint()->isActive());
    EXPECT_EQ(cell->colorView()->backgroundColor(), ui::Color::clearColor());
    cell->setupCellWithLoadingState();
    EXPECT_FALSE(cell->loadingContainer()->isHidden());
    setup(listing());
    EXPECT_TRUE(cell->loadingContainer()->isHidden());
}

} // namespace
