// The features and disclosures row: the heading, the grouped traits and the attendee notice, and how the
// three stack in the cell.

#include "SeatsCellsTestSupport.h"

#include "Source/Views/VLTicketDisclosuresAndFeaturesCell.h"

#include "VLCore/Models/VLTicketTrait.h"

#include "UIKit/Controls/TableView.h"

using namespace seats_cells_test;

namespace {

std::shared_ptr<VLTicketTrait> trait(const std::string& id, long long category, const std::string& name,
                                     const std::string& type = "Ticket Feature") {
    return VLTicketTrait::initWithDictionary(ns::Value::object({{"id", ns::Value(id)},
                                                                {"categoryId", ns::Value(category)},
                                                                {"name", ns::Value(name)},
                                                                {"type", ns::Value(type)}}));
}

class DisclosuresCellTests : public SeatsCellsTest {
protected:
    // The cell laid out at a width in a host's view.
    static std::shared_ptr<VLTicketDisclosuresAndFeaturesCell>
    cell(HostScreen& host, std::optional<std::string> message, std::vector<std::shared_ptr<VLTicketTrait>> traits) {
        auto made = VLTicketDisclosuresAndFeaturesCell::make();
        made->setAttendeeMessage(std::move(message));
        host.view()->addSubview(made);
        made->setFrame({0, 60, 375, 400});
        made->setDisclosures(std::move(traits));
        made->layoutIfNeeded();
        return made;
    }
};

TEST_F(DisclosuresCellTests, GroupsTraitsInTheirFixedOrder) {
    onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
        auto made = cell(host, std::nullopt,
                         {trait("900", 9, "Seller connected", "Connected"), trait("77", 0, "No re-entry"),
                          trait("202", 2, "Wheelchair space"), trait("101", 6, "Aisle seat"),
                          trait("300", 3, "Age limit 18+", "Listing Restrictions")});
        std::vector<std::string> icons;
        for (const auto& group : made->disclosuresListView()->groupedDisclosures()) {
            icons.push_back(group.iconName);
        }
        EXPECT_EQ(icons, (std::vector<std::string>{"aisle_seat", "wheelchair", "listing_restrictions",
                                                   "other_disclosures", "connected_seller"}));
        EXPECT_EQ(made->headerLabel()->text(), "Features and disclosures");
        EXPECT_TRUE(ui::testing::isTextVisible(made, "Wheelchair space"));
        EXPECT_DOUBLE_EQ(made->cellHeight(), ui::TableViewAutomaticDimension);
    });
}

TEST_F(DisclosuresCellTests, TheNoticeSitsUnderTheListOrUnderTheHeadingWhenThereIsNoList) {
    struct Case {
        std::string name;
        std::optional<std::string> message;
        bool traits;
    };
    for (const auto& c : std::vector<Case>{{"traits only", std::nullopt, true},
                                           {"empty message", std::string(), true},
                                           {"notice only", "Each attendee must give a name.", false},
                                           {"both", "Each attendee must give a name.", true}}) {
        SCOPED_TRACE(c.name);
        onHost([&](HostScreen& host, const std::shared_ptr<ui::Window>&) {
            auto made = cell(host, c.message,
                             c.traits ? std::vector{trait("101", 6, "Aisle seat")}
                                      : std::vector<std::shared_ptr<VLTicketTrait>>{});
            const auto content = made->contentView()->bounds();
            const auto heading = made->headerLabel()->frame();
            const auto list = made->disclosuresListView()->frame();
            EXPECT_DOUBLE_EQ(list.origin.y, heading.maxY() + 5);
            auto notice = made->attendeeInfoView();
            if (!c.message || c.message->empty()) {
                EXPECT_EQ(notice, nullptr);
                EXPECT_TRUE(made->disclosuresListViewBottomConstraint()->isActive());
                EXPECT_DOUBLE_EQ(list.maxY(), content.maxY() - 15);
                return;
            }
            ASSERT_NE(notice, nullptr);
            EXPECT_FALSE(made->disclosuresListViewBottomConstraint()->isActive());
            const auto box = notice->frame();
            EXPECT_DOUBLE_EQ(box.origin.x, 15);
            EXPECT_DOUBLE_EQ(box.maxX(), content.maxX() - 15);
            EXPECT_DOUBLE_EQ(box.maxY(), content.maxY() - 15);
            EXPECT_GE(box.size.height, 100);
            if (c.traits) {
                EXPECT_DOUBLE_EQ(box.origin.y, list.maxY() + 5) << "the notice never covers the list";
            } else {
                EXPECT_DOUBLE_EQ(box.origin.y, heading.maxY() + 5);
            }
            EXPECT_EQ(notice->attendeeTitleLabel()->text(), "Attendee information required");
            EXPECT_DOUBLE_EQ(notice->addAttendeeButtonHeightConstraint()->constant(), 0);

            // A later list replaces the shown one and never adds a second notice.
            made->setDisclosures({trait("102", 4, "Parking pass")});
            made->layoutIfNeeded();
            EXPECT_EQ(made->attendeeInfoView(), notice);
            std::size_t notices = 0;
            for (const auto& view : made->contentView()->subviews()) {
                notices += view == notice ? 1 : 0;
            }
            EXPECT_EQ(notices, 1u);
            EXPECT_EQ(made->disclosuresListView()->groupedDisclosures().front().iconName, "parking");
            EXPECT_DOUBLE_EQ(notice->frame().origin.y, made->disclosuresListView()->frame().maxY() + 5);
        });
    }
}

} // namespace
