// The seats screen's cells and views, the sort sheet and chooser, the event info venue cell, the web
// redirection prompt and the seat picker tiles, each in the state worth seeing.

#include "Gallery.h"

#include "Source/Components/Tabs/My Tickets/DetailView/Actions/Transfer/VLSeatPickerCell.h"
#include "Source/Models/VLOrder.h"
#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLEventPageSeatsSortSheetViewController.h"
#include "Source/Controllers/EventPage2/InfoPage/Cell/VLEventInfoVenueCell.h"
#include "Source/Controllers/EventPage2/RedirectionViewController/VLEventPageRedirectionViewController.h"
#include "Source/Controllers/Seats/VLSeatsSortViewController.h"
#include "Source/Views/VLSeatCell.h"
#include "Source/Views/VLSeatDeliveryFilterCell.h"
#include "Source/Views/VLSeatFilterHeaderCell.h"
#include "Source/Views/VLSeatNavigationTitleView.h"
#include "Source/Views/VLSeatQuantitiesFilterCell.h"
#include "Source/Views/VLSeatsViews.h"
#include "Source/Views/VLTicketDisclosuresAndFeaturesCell.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLBlendedListing.h"
#include "VLCore/Models/VLDeliveryMethod.h"
#include "VLCore/Models/VLMoney.h"
#include "VLCore/Models/VLSeatFilterParameter.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLTicketSeat.h"
#include "VLCore/Models/VLTicketTrait.h"
#include "VLCore/Models/VLVenue.h"

#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLView.h"

#include "UIKit/Controllers/NavigationBar.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"

#include <functional>

namespace {

void registerAll() {
    VLUIKit::registerLibraryHooks();
    VLSeatsViews::registerInterfaceFiles();
}

// A screen whose content a function builds into its view.
class CellsScreen : public ui::ViewController {
public:
    using Build = std::function<void(CellsScreen&, const std::shared_ptr<ui::View>&)>;
    explicit CellsScreen(Build build) : build_(std::move(build)) {}
    [[nodiscard]] std::string className() const override { return "GalleryEventPageCellsScreen"; }
    void viewDidLoad() override {
        view()->setBackgroundColor(VLColor::velbrinGhostColor());
        build_(*this, view());
    }
    std::vector<std::shared_ptr<void>> keep;

private:
    Build build_;
};

std::shared_ptr<ui::ViewController> screen(CellsScreen::Build build) {
    registerAll();
    return std::make_shared<CellsScreen>(std::move(build));
}

// --- Sort sheet and chooser --------------------------------------------------------------------------------

// The sheet over a plain screen with the best-value explanation open and best seat in force.
gallery::Registrar sortSheet{{"velbrin-event-page-sort-sheet", "Velbrin",
                              [] { return screen([](CellsScreen&, const std::shared_ptr<ui::View>&) {}); },
                              [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& host) {
                                  auto sheet = std::make_shared<VLEventPageSeatsSortSheetViewController>();
                                  sheet->setShouldShowSortWithBestValue(true);
                                  sheet->setSelectedSortType(2);
                                  sheet->prepareCustomPresentation();
                                  host->present(sheet, true);
                                  gallery::settle();
                                  if (auto cell = sheet->bestValueCell()) {
                                      cell->showDetailView();
                                  }
                                  gallery::settle();
                              }}};

gallery::Registrar sortChooser{{"velbrin-seats-sort-chooser",
                                "Velbrin",
                                [] {
                                    registerAll();
                                    auto chooser = std::make_shared<VLSeatsSortViewController>();
                                    chooser->setShouldShowSortWithBestValue(true);
                                    chooser->setSelectedSortType(1);
                                    return std::shared_ptr<ui::ViewController>(
                                        std::make_shared<ui::NavigationController>(chooser));
                                },
                                {}}};

// --- Seats screen rows -------------------------------------------------------------------------------------

std::shared_ptr<VLTicketTrait> trait(const std::string& id, long long category, const std::string& name,
                                     const std::string& type = "Ticket Feature") {
    return VLTicketTrait::initWithDictionary(ns::Value::object({{"id", ns::Value(id)},
                                                                {"categoryId", ns::Value(category)},
                                                                {"name", ns::Value(name)},
                                                                {"type", ns::Value(type)}}));
}

std::shared_ptr<VLBlendedListing> listing(const std::string& section, const std::string& row, int seats, int price,
                                          long long value, std::vector<std::shared_ptr<VLTicketTrait>> traits) {
    auto ticket = std::make_shared<VLTicket>();
    ticket->setTicketId("T-" + section);
    ticket->setSectionName(section);
    auto result = std::make_shared<VLBlendedListing>();
    result->setTickets(std::vector{ticket});
    std::vector<std::shared_ptr<VLTicketSeat>> list;
    for (int i = 0; i < seats; ++i) {
        auto seat = std::make_shared<VLTicketSeat>();
        seat->setRow(row);
        list.push_back(seat);
    }
    result->setSeats(list);
    result->setTicketTraits(std::move(traits));
    result->setPrice(VLMoney::moneyWithAmount(ns::Decimal(price), "USD"));
    result->setValuePercentage(value);
    return result;
}

// Four rows: an instant-delivery row with features, the user's own listing, a business seller's row
// highlighted, and a plain one; each strip in its section's colour.
gallery::Registrar listingRows{
    {"velbrin-seats-listing-rows",
     "Velbrin",
     [] {
         return screen([](CellsScreen&, const std::shared_ptr<ui::View>& root) {
             auto column = ui::vstack({}, {.spacing = 0});
             const std::vector<ui::Color> colours{ui::Color::colorWithRGB(0x2F7CF6), ui::Color::colorWithRGB(0xE8336D),
                                                  ui::Color::colorWithRGB(0x1BB5B0), ui::Color::colorWithRGB(0xF5A623)};
             auto first = listing("Lower 112", "K", 2, 145, 90,
                                  {trait("101", 6, "Aisle"), trait("202", 2, "Wheelchair"), trait("77", 0, "Note")});
             first->firstTicket()->setInstantDownload(true);
             auto own = listing("Upper 312", "C", 4, 62, 40, {});
             own->setSellerOwnInd(true);
             auto business = listing("Club 204", "A", 2, 230, 70, {trait("102", 4, "Parking")});
             business->firstTicket()->setBusinessGuid("B-1");
             auto plain = listing("Floor B", "3", 1, 310, 10, {trait("201", 1, "Obstructed")});
             const std::vector<std::shared_ptr<VLBlendedListing>> rows{first, own, business, plain};
             for (std::size_t i = 0; i < rows.size(); ++i) {
                 auto cell = VLView::nibInstance<VLSeatCell>();
                 cell->setupCellWithTicket(rows[i], false, false, false, true);
                 cell->setupColorViewWithColor(colours[i], rows[i]->isSellerOwnInd() ? 1.0 : 0.3);
                 cell->highlightCell(i == 2);
                 cell->heightAnchor().constraintEqualToConstant(84)->setActive(true);
                 column->addArrangedSubview(cell);
             }
             root->setBackgroundColor(ui::Color::whiteColor());
             ui::Layout()
                 .add(root, {column})
                 .pin(column, root->safeAreaLayoutGuide(), ui::LayoutEdgesHorizontal | ui::LayoutEdgeTop)
                 .activate();
         });
     },
     {}}};

// A table that shows the given cells, one per row, at their heights (how the screens hold these rows).
class RowsScreen : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    using Rows = std::function<std::vector<std::pair<std::shared_ptr<ui::TableViewCell>, double>>()>;
    explicit RowsScreen(Rows rows) : make_(std::move(rows)) {}
    [[nodiscard]] std::string className() const override { return "GalleryRowsScreen"; }
    void viewDidLoad() override {
        rows_ = make_();
        auto table = std::make_shared<ui::TableView>(view()->bounds(), ui::TableViewStylePlain);
        table->setSeparatorStyle(ui::TableViewCellSeparatorStyleNone);
        ui::setRoles(*table, this);
        view()->addSubview(table);
        VLView::pinEdgesToSafeArea(*table);
    }
    long numberOfRowsInSection(ui::TableView&, long) override { return static_cast<long>(rows_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
        return rows_[path.row].first;
    }
    std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
        return rows_[path.row].second;
    }

private:
    Rows make_;
    std::vector<std::pair<std::shared_ptr<ui::TableViewCell>, double>> rows_;
};

// The filter page's summary, quantity and delivery rows with a few choices made.
gallery::Registrar filterCells{{"velbrin-seats-filter-cells",
                                "Velbrin",
                                [] {
                                    registerAll();
                                    return std::shared_ptr<ui::ViewController>(std::make_shared<RowsScreen>([] {
                                        auto header = VLView::nibInstance<VLSeatFilterHeaderCell>();
                                        auto filter = std::make_shared<VLSeatFilterParameter>();
                                        filter->setCurrency("USD");
                                        filter->setOriginMinimumPrice(20);
                                        filter->setOriginMaximumPrice(400);
                                        filter->setSelectedMinimumPrice(50);
                                        filter->setSelectedMaximumPrice(250);
                                        filter->setSelectedQuantity(2);
                                        filter->setSelectedDeliveryMethodIds({"2"});
                                        header->setupWithFilterParameter(filter, true);
                                        header->setFeesIncludedString("Prices include fees");

                                        auto quantity = VLView::nibInstance<VLSeatQuantitiesFilterCell>();
                                        quantity->setQuantitiesAvailable({1, 2, 3, 4, 6, 8}, 2);

                                        auto delivery = VLView::nibInstance<VLSeatDeliveryFilterCell>();
                                        std::map<std::string, std::shared_ptr<VLDeliveryMethod>> methods;
                                        for (long long typeId : {0, 2, 8, 4}) {
                                            auto method = std::make_shared<VLDeliveryMethod>();
                                            method->setTypeID(typeId);
                                            methods[std::to_string(typeId)] = method;
                                        }
                                        delivery->setSelectedDeliveryMethodIds({"2", "8"});
                                        delivery->setDeliveryMethods(methods);
                                        return std::vector<std::pair<std::shared_ptr<ui::TableViewCell>, double>>{
                                            {header, 44}, {quantity, 110}, {delivery, delivery->height()}};
                                    }));
                                },
                                {}}};

// The title view in a slate navigation bar with the event header closed.
class TitleScreen : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "GalleryNavigationTitleScreen"; }
    void viewDidLoad() override {
        view()->setBackgroundColor(VLColor::velbrinGhostColor());
        auto title = VLView::nibInstance<VLSeatNavigationTitleView>();
        title->loadWithEventTitle("Riverside Rovers at Harbour City");
        title->setShowEventHeader(true);
        navigationItem()->setTitleView(title);
    }
};

gallery::Registrar navigationTitle{{"velbrin-seats-navigation-title",
                                    "Velbrin",
                                    [] {
                                        registerAll();
                                        auto nav =
                                            std::make_shared<ui::NavigationController>(std::make_shared<TitleScreen>());
                                        nav->navigationBar()->setBarTintColor(VLColor::velbrinSlateColor());
                                        return std::shared_ptr<ui::ViewController>(nav);
                                    },
                                    {}}};

// The continue-on-web card in the middle of a dimmed screen.
gallery::Registrar redirectionCard{
    {"velbrin-event-page-redirection-card",
     "Velbrin",
     [] {
         return screen([](CellsScreen& owner, const std::shared_ptr<ui::View>& root) {
             root->setBackgroundColor(ui::Color::blackColor().colorWithAlphaComponent(0.5));
             auto card = VLEventPageRedirectionViewController::viewControllerWithDelegate(
                 nullptr, "This event is sold on our international site",
                 std::string("You will continue on the web to buy tickets for an event outside your country."),
                 std::string("https://www.velbrin.example/"));
             owner.addChildViewController(card);
             root->addSubview(card->view());
             ui::Layout().centerX(card->view(), root).centerY(card->view(), root).activate();
             owner.keep.push_back(card);
         });
     },
     {}}};

// The venue row and the features row of the event info page and the listing detail.
gallery::Registrar infoCells{
    {"velbrin-event-info-and-disclosures-cells",
     "Velbrin",
     [] {
         registerAll();
         return std::shared_ptr<ui::ViewController>(std::make_shared<RowsScreen>([] {
             auto venueCell = VLView::nibInstance<VLEventInfoVenueCell>();
             auto venue = std::make_shared<VLVenue>();
             venue->setName("Harbour Arena");
             auto address = std::make_shared<VLAddress>();
             address->setAddress1("1 Quay Street");
             address->setCity("Harbour City");
             address->setCountryCode("GB");
             venue->setAddress(address);
             venueCell->loadUIWithVenue(venue);

             auto features = VLTicketDisclosuresAndFeaturesCell::make();
             features->setAttendeeMessage(std::string("Each attendee must give their full name before the event."));
             features->setDisclosures({trait("101", 6, "Aisle seat"), trait("102", 4, "Parking pass included"),
                                       trait("300", 3, "Age limit 18+", "Listing Restrictions"),
                                       trait("77", 0, "No re-entry")});
             features->setFrame({0, 0, 390, 600});
             const double height = features->contentView()
                                       ->systemLayoutSizeFittingSize({390, 0}, ui::LayoutPriorityRequired,
                                                                     ui::LayoutPriorityFittingSizeLevel)
                                       .height;
             return std::vector<std::pair<std::shared_ptr<ui::TableViewCell>, double>>{{venueCell, 120},
                                                                                       {features, height}};
         }));
     },
     {}}};

// Seat tiles of an order, two chosen, and the row/seat blocks of a ticket group.
gallery::Registrar seatPicker{
    {"velbrin-order-seat-picker",
     "Velbrin",
     [] {
         return screen([](CellsScreen&, const std::shared_ptr<ui::View>& root) {
             root->setBackgroundColor(ui::Color::whiteColor());
             const std::vector<std::optional<std::string>> seats{"11", "12", "13", std::nullopt};
             for (std::size_t i = 0; i < seats.size(); ++i) {
                 auto tile = std::make_shared<VLSeatPickerCell>(
                     ui::Rect{{20 + 85.0 * static_cast<double>(i), 120}, VLSeatPickerCell::cellSize()});
                 root->addSubview(tile);
                 tile->setOrderItem(std::make_shared<VLOrderItem>(seats[i]));
                 tile->setItemSelected(i == 1 || i == 2);
             }
             auto block = std::make_shared<VLRowSeatView>();
             block->titleLabel()->setText("Section 112");
             block->subtitleLabel()->setText("Row K, seats 11-14");
             block->textMarginVerticalConstraint()->setConstant(3);
             auto plain = std::make_shared<VLRowSeatView>();
             plain->titleLabel()->setText("General Admission");
             auto column = ui::vstack({block, plain}, {.spacing = 16});
             ui::Layout()
                 .add(root, {column})
                 .pin(column, root, ui::LayoutEdgeLeading | ui::LayoutEdgeTrailing, {.leading = 20, .trailing = 20})
                 .pin(column, root, ui::LayoutEdgeTop, {.top = 240})
                 .activate();
         });
     },
     {}}};

} // namespace
