// The UI kit's reusable views: the date-range calendar, event rows, price entry, empty states, the
// segmented control and badge, the zoomable image and the loading rows.

#include "Gallery.h"

#include "VLUIKit/Categories/VLEvent+VLUIKit.h"
#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/ImageView/VLCircularBlackoutView.h"
#include "VLUIKit/Views/ImageView/VLZoomableImageView.h"
#include "VLUIKit/Views/SegmentedControl/VLSegmentedControl.h"
#include "VLUIKit/Views/VLBadgeView.h"
#include "VLUIKit/Views/VLBusyCell.h"
#include "VLUIKit/Views/VLDatePickerView.h"
#include "VLUIKit/Views/VLDisclosureInfoView.h"
#include "VLUIKit/Views/VLEventWithoutDateTableViewCell.h"
#include "VLUIKit/Views/VLNoResultsWithButtonView.h"
#include "VLUIKit/Views/VLPriceInputView.h"
#include "VLUIKit/Views/VLShimmeringView.h"
#include "VLUIKit/Views/VLUnderlinedTextEntryView.h"

#include "VLCore/Models/VLAddress.h"
#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLTicketInfo.h"
#include "VLCore/Models/VLVenue.h"

#include "Foundation/Locale/Calendar.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"
#include "UIKit/Core/BezierPath.h"
#include "UIKit/Core/GraphicsContext.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"

#include <functional>

namespace {

// A screen whose content a function builds into its view.
class ViewsScreen : public ui::ViewController {
public:
    using Build = std::function<void(ViewsScreen&, const std::shared_ptr<ui::View>&)>;
    explicit ViewsScreen(Build build) : build_(std::move(build)) {}
    [[nodiscard]] std::string className() const override { return "GalleryViewsScreen"; }
    void viewDidLoad() override {
        view()->setBackgroundColor(VLColor::velbrinGhostColor());
        build_(*this, view());
    }
    std::vector<std::shared_ptr<void>> keep;

private:
    Build build_;
};

std::shared_ptr<ui::ViewController> screen(ViewsScreen::Build build) {
    VLUIKit::registerLibraryHooks();
    return std::make_shared<ViewsScreen>(std::move(build));
}

std::shared_ptr<ui::Label> heading(const std::string& text) {
    auto label = std::make_shared<ui::Label>();
    label->setText(text);
    label->setFont(VLFont::semiboldVelbrinFontOfSize(13));
    label->setTextColor(VLColor::velbrinGray70Color());
    return label;
}

// --- Calendar -------------------------------------------------------------------------------------------

// The 26th of this month to the 4th of the next: a range across a month boundary.
std::shared_ptr<VLDateRange> rangeAcrossMonths() {
    ns::Calendar calendar(ns::NSCalendarIdentifierGregorian);
    const ns::Date now = ns::Date::now();
    auto start = calendar.dateBySettingHour(0, 0, 0, now).value_or(now);
    start = calendar.dateByAddingUnit(ns::NSCalendarUnitDay, 26 - calendar.component(ns::NSCalendarUnitDay, now), start)
                .value_or(start);
    auto next = calendar.dateByAddingUnit(ns::NSCalendarUnitMonth, 1, start).value_or(start);
    next = calendar.dateByAddingUnit(ns::NSCalendarUnitDay, 4 - calendar.component(ns::NSCalendarUnitDay, next), next)
               .value_or(next);
    return std::make_shared<VLDateRange>(start, next);
}

gallery::Registrar calendar{{"vluikit-views-calendar",
                             "VLUIKit",
                             [] {
                                 return screen([](ViewsScreen&, const std::shared_ptr<ui::View>& root) {
                                     auto picker = VLDatePickerView::instanceWithDateRange(
                                         rangeAcrossMonths(), std::nullopt, std::nullopt, false, {});
                                     ui::Layout().add(root, {picker}).pinToSuperview(picker).activate();
                                 });
                             },
                             {}}};

// The same picker scrolled on by a month: the band reopens at the start of the new month.
gallery::Registrar calendarScrolled{
    {"vluikit-views-calendar-next-month", "VLUIKit",
     [] {
         return screen([](ViewsScreen&, const std::shared_ptr<ui::View>& root) {
             auto picker =
                 VLDatePickerView::instanceWithDateRange(rangeAcrossMonths(), std::nullopt, std::nullopt, false, {});
             ui::Layout().add(root, {picker}).pinToSuperview(picker).activate();
         });
     },
     [](const std::shared_ptr<ui::Window>& window, const std::shared_ptr<ui::ViewController>&) {
         auto picker = ui::testing::findViewOfClass<VLDatePickerView>(window);
         if (!picker) {
             return;
         }
         auto list = picker->collectionView();
         const auto next = list->layoutAttributesForItemAtIndexPath({0, 1});
         if (next) {
             list->setContentOffset({0, next->frame().origin.y - 60});
             window->layoutWindowIfNeeded();
             picker->scrollViewDidScroll(*list);
         }
     }}};

// --- Event rows ---------------------------------------------------------------------------------------

std::shared_ptr<VLEvent> event(const std::string& name, int daysAhead, const std::string& venueName,
                               const std::string& city, const std::string& state, long long tickets, int price) {
    auto e = VLEventUIKit::makeEvent();
    e->setName(name);
    ns::Calendar newYork(ns::NSCalendarIdentifierGregorian);
    newYork.setTimeZone(*ns::TimeZone::timeZoneWithName("America/New_York"));
    const ns::Date day = ns::Date::now().dateByAddingTimeInterval(daysAhead * 86400.0);
    e->setDateLocal(newYork.dateBySettingHour(19, 30, 0, day).value_or(day));
    e->setDisplayTimeZone(ns::TimeZone::timeZoneWithName("America/New_York"));
    auto venue = std::make_shared<VLVenue>();
    venue->setName(venueName);
    venue->address()->setCity(city);
    venue->address()->setState(state);
    venue->address()->setCountryCode("US");
    e->setVenue(venue);
    auto info = std::make_shared<VLTicketInfo>();
    info->setCurrencyCode("USD");
    info->setMinPriceWithoutFee(ns::Decimal(price));
    if (tickets >= 0) {
        info->setTotalTickets(tickets);
    }
    e->setTicketInfo(info);
    return e;
}

class EventRowsScreen : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    [[nodiscard]] std::string className() const override { return "GalleryEventRowsScreen"; }
    void viewDidLoad() override {
        events_ = {
            event("Boston Celtics at New York Knicks", 2, "Madison Square Garden", "New York", "NY", 124, 89),
            event("Hamilton", 5, "Richard Rodgers Theatre", "New York", "NY", 12, 179),
            event("The National with special guests and a very long support line-up", 9, "Fenway Park", "Boston", "MA",
                  -1, 65),
            event("Philharmonic: Mahler Symphony No. 2", 14, "David Geffen Hall", "New York", "NY", 0, 45),
        };
        table_ = std::make_shared<ui::TableView>();
        table_->setRowHeight(VLEventBaseTableViewCell::cellHeight());
        table_->registerClass<VLEventWithoutDateTableViewCell>("EventRow");
        ui::setRoles(*table_, this);
        ui::Layout().add(view(), {table_}).pinToSafeArea(table_).activate();
    }
    long numberOfRowsInSection(ui::TableView&, long) override { return static_cast<long>(events_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override {
        auto cell = table.dequeueReusableCellAs<VLEventWithoutDateTableViewCell>("EventRow", path);
        cell->setEvent(events_[static_cast<std::size_t>(path.row)], 0, true);
        return cell;
    }

private:
    std::vector<std::shared_ptr<VLEvent>> events_;
    std::shared_ptr<ui::TableView> table_;
};

gallery::Registrar eventRows{{"vluikit-views-event-rows",
                              "VLUIKit",
                              [] {
                                  VLUIKit::registerLibraryHooks();
                                  return std::shared_ptr<ui::ViewController>(std::make_shared<EventRowsScreen>());
                              },
                              {}}};

// --- Price entry and underlined fields -------------------------------------------------------------------

std::shared_ptr<VLPriceInputView> price(ViewsScreen& owner, const std::optional<std::string>& currency,
                                        VLPriceInputMode mode, double value) {
    auto view = std::make_shared<VLPriceInputView>();
    view->setPriceInputPlaceholder("Price per ticket");
    view->setCurrencyCode(currency);
    view->setInputMode(mode);
    if (value > 0) {
        view->setInputValue(value);
    }
    owner.keep.push_back(view);
    return view;
}

gallery::Registrar prices{
    {"vluikit-views-price-input",
     "VLUIKit",
     [] {
         return screen([](ViewsScreen& self, const std::shared_ptr<ui::View>& root) {
             auto usd = price(self, "USD", VLPriceInputModeDecimal, 1234.5);
             auto jpy = price(self, "JPY", VLPriceInputModeDecimal, 15000);
             auto kwd = price(self, "KWD", VLPriceInputModeDecimal, 12.345);
             auto whole = price(self, "GBP", VLPriceInputModeWholeNumber, 75);
             auto empty = price(self, "EUR", VLPriceInputModeDecimal, 0);
             auto invalid = price(self, "USD", VLPriceInputModeDecimal, 0);
             invalid->setDefaultPriceRules();
             static_cast<void>(invalid->isInputValid());
             auto section = VLUnderlinedTextEntryView::initWithTitle("Section", {});
             auto row = VLUnderlinedTextEntryView::initWithTitle("Row", {});
             row->setText("K");
             row->setState(VLUnderlinedTextEntryStateError, "This row is not in the section");
             auto stack = ui::vstack({heading("US dollars"), usd, heading("Japanese yen"), jpy,
                                      heading("Kuwaiti dinar"), kwd, heading("Pounds, whole amounts"), whole,
                                      heading("Euros, empty"), empty, heading("Missing price"), invalid, section, row},
                                     {.spacing = 6});
             stack->setCustomSpacing(18, invalid);
             stack->setCustomSpacing(14, section);
             ui::Layout()
                 .add(root, {stack})
                 .pinToSafeArea(stack, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {16, 20, 0, 20})
                 .height(section, 52)
                 .height(row, 62)
                 .activate();
         });
     },
     {}}};

// --- Empty states ----------------------------------------------------------------------------------------

gallery::Registrar emptyState{
    {"vluikit-views-empty-state",
     "VLUIKit",
     [] {
         return screen([](ViewsScreen&, const std::shared_ptr<ui::View>& root) {
             auto empty = VLView::nibInstance<VLNoResultsWithButtonView>();
             empty->setMessage("No events tonight", "Try a larger radius or another city.");
             empty->setButtonTitle("Change location");
             auto disclosure = VLView::nibInstance<VLDisclosureInfoView>();
             disclosure->setupUIWithMessage("This event needs the name of each attendee before the tickets are sent.");
             disclosure->setType(1);
             auto plain = VLView::nibInstance<VLDisclosureInfoView>();
             plain->setupUIWithTitle("Address required", "Add a delivery address to receive paper tickets.");
             plain->setType(0);
             ui::Layout()
                 .add(root, {empty, disclosure, plain})
                 .pinToSafeArea(empty, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 0, 0, 0})
                 .height(empty, 200)
                 .below(disclosure, empty, 24)
                 .pin(disclosure, root, ui::LayoutEdgesHorizontal, {.leading = 16, .trailing = 16})
                 .below(plain, disclosure, 16)
                 .pin(plain, root, ui::LayoutEdgesHorizontal, {.leading = 16, .trailing = 16})
                 .activate();
         });
     },
     {}}};

// --- Segmented control and badge -------------------------------------------------------------------------

std::shared_ptr<ui::Image> bell() {
    return ui::Image::imageWithSize({28, 28}, 3, false, [](ui::GraphicsContext& context) {
        auto body = ui::BezierPath::bezierPathWithRoundedRect({6, 5, 16, 16}, 7);
        context.setFillColor(VLColor::velbrinSlateColor());
        context.fillPath(body);
        context.fillRect({4, 17, 20, 4});
        context.fillEllipseInRect({11, 21, 6, 6});
    });
}

gallery::Registrar segments{
    {"vluikit-views-segmented-badge",
     "VLUIKit",
     [] {
         return screen([](ViewsScreen& self, const std::shared_ptr<ui::View>& root) {
             auto two = std::make_shared<VLSegmentedControl>();
             auto three = std::make_shared<VLSegmentedControl>();
             auto icon = std::make_shared<ui::ImageView>(bell());
             auto label = heading("Price alerts");
             auto counter = std::make_shared<ui::View>();
             counter->setBackgroundColor(ui::Color::whiteColor());
             auto inbox = std::make_shared<ui::View>();
             auto inboxLabel = heading("Inbox");
             ui::Layout()
                 .add(root, {two, three, counter})
                 .add(counter, {icon, label, inbox})
                 .add(inbox, {inboxLabel})
                 .pinToSafeArea(two, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 0, 0, 0})
                 .height(two, 48)
                 .below(three, two, 24)
                 .pin(three, root, ui::LayoutEdgesHorizontal)
                 .height(three, 48)
                 .below(counter, three, 24)
                 .pin(counter, root, ui::LayoutEdgesHorizontal)
                 .height(counter, 72)
                 .pin(icon, counter, ui::LayoutEdgeLeading, {.leading = 24})
                 .centerY(icon, counter)
                 .size(icon, {28, 28})
                 .after(label, icon, 20)
                 .centerY(label, counter)
                 .pin(inbox, counter, ui::LayoutEdgeTrailing, {.trailing = 24})
                 .centerY(inbox, counter)
                 .size(inbox, {96, 40})
                 .pin(inboxLabel, inbox, ui::LayoutEdgeLeading)
                 .centerY(inboxLabel, inbox)
                 .activate();
             self.view()->layoutIfNeeded();
             two->setupWithTitles({"Events", "Parking"}, VLSegmentTypeEqualWidth);
             two->selectIndex(0);
             three->setupWithTitles({"Upcoming", "Past", "Sold out"}, VLSegmentTypeEqualWidth);
             three->selectIndex(2);
             auto badge = VLBadgeView::badgeViewAttachedToView(icon, VLBadgeCornerTopRight, {22, 22}, {-5, 5});
             badge->setBackgroundColor(VLColor::velbrinPinkColor());
             badge->setFont(VLFont::semiboldVelbrinFontOfSize(10));
             badge->setBadgeNumber(3);
             auto pill = VLBadgeView::badgeViewAttachedToView(inbox, VLBadgeCornerTopRight, {1, 5, 1, 5});
             pill->setBadgeValue("New");
         });
     },
     {}}};

// --- Zoomable image and blackout ---------------------------------------------------------------------------

std::shared_ptr<ui::Image> ticketPage() {
    return ui::Image::imageWithSize({210, 297}, 2, true, [](ui::GraphicsContext& context) {
        context.setFillColor(ui::Color::whiteColor());
        context.fillRect({0, 0, 210, 297});
        context.setFillColor(VLColor::velbrinPinkColor());
        context.fillRect({0, 0, 210, 40});
        context.setFillColor(VLColor::velbrinSlateColor());
        for (int i = 0; i < 6; ++i) {
            context.fillRect({20, 60.0 + i * 18, 120.0 - i * 10, 8});
        }
        for (int i = 0; i < 24; ++i) {
            context.fillRect({20.0 + i * 7, 220, (i % 3 == 0) ? 4.0 : 2.0, 50});
        }
    });
}

gallery::Registrar zoom{{"vluikit-views-zoomable-image",
                         "VLUIKit",
                         [] {
                             return screen([](ViewsScreen&, const std::shared_ptr<ui::View>& root) {
                                 auto thumbnail = std::make_shared<ui::ImageView>(ticketPage());
                                 thumbnail->setFrame({20, 120, 70, 99});
                                 root->addSubview(thumbnail);
                                 auto image = std::make_shared<VLZoomableImageView>(ticketPage());
                                 image->setAlpha(0);
                                 root->addSubview(image);
                                 image->setUserInteractionEnabled(true);
                                 image->expandFromFrame(thumbnail->frame());
                             });
                         },
                         {}}};

gallery::Registrar blackout{{"vluikit-views-circular-blackout",
                             "VLUIKit",
                             [] {
                                 return screen([](ViewsScreen&, const std::shared_ptr<ui::View>& root) {
                                     root->setBackgroundColor(ui::Color::colorWithRGB(0xCFE3D1));
                                     auto shade = std::make_shared<VLCircularBlackoutView>();
                                     shade->setTopPad(120);
                                     shade->setHorizontalPad(40);
                                     shade->setBorderWidth(3);
                                     shade->setBlackoutColor(ui::Color::colorWithWhite(0, 0.55));
                                     shade->setBorderColor(VLColor::velbrinPinkColor());
                                     ui::Layout().add(root, {shade}).pinToSuperview(shade).activate();
                                 });
                             },
                             {}}};

// --- Loading rows ----------------------------------------------------------------------------------------

gallery::Registrar busy{{"vluikit-views-busy",
                         "VLUIKit",
                         [] {
                             return screen([](ViewsScreen&, const std::shared_ptr<ui::View>& root) {
                                 auto plain = std::make_shared<VLBusyCell>();
                                 auto labelled = std::make_shared<VLBusyCell>("Loading listings");
                                 auto small = VLBusyCell::darkSmallStyleBusyCellWithLabel("Loading sales");
                                 auto placeholder = std::make_shared<ui::View>();
                                 placeholder->setBackgroundColor(ui::Color::whiteColor());
                                 auto stack = ui::vstack({plain, labelled, small, placeholder}, {.spacing = 1});
                                 ui::Layout()
                                     .add(root, {stack})
                                     .pinToSafeArea(stack, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 0, 0, 0})
                                     .height(plain, 60)
                                     .height(labelled, 60)
                                     .height(small, 60)
                                     .height(placeholder, 120)
                                     .activate();
                                 auto rows =
                                     ui::Image::imageWithSize({343, 96}, 2, false, [](ui::GraphicsContext& context) {
                                         context.setFillColor(VLColor::velbrinGray20Color());
                                         for (int i = 0; i < 3; ++i) {
                                             context.fillRect({16, 12.0 + i * 28, 200.0 - i * 40, 14});
                                             context.fillRect({280, 12.0 + i * 28, 48, 14});
                                         }
                                     });
                                 VLShimmeringView::addShimmeringViewToContainer(placeholder, rows);
                             });
                         },
                         {}}};

} // namespace
