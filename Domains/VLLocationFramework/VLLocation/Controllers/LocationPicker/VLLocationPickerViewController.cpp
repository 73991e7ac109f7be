#include "VLLocation/Controllers/LocationPicker/VLLocationPickerViewController.h"

#include "VLLocation/Controllers/LocationPicker/VLLocationPickerResultCell.h"
#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/Managers/VLLocationPermissionManager.h"
#include "VLLocation/VLLocationLibrary.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "VLTracking/Models/VLTrackingNewRelicClient.h"

#include "VLCore/Managers/VLLocationModelManager.h"

#include "VLNetwork/VLNetwork.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DelayedPerform.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/AffineTransform.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

const std::string kPageName = "Location filter";
const std::string kSearchPageName = "Location filter search";
constexpr double kPanelTravel = 100.0;
constexpr double kPanelTopInset = 100.0;
constexpr double kTableBottomInset = 216.0;
constexpr double kMilesPerMetre = 0.000621371;
// Done: a map moved by more than these shares of its span no longer shows the selected place.
constexpr double kMovedLatitudeShare = 0.03;
constexpr double kMovedLongitudeShare = 0.02;
constexpr double kSmallestRadius = 1000;

// List equality as the platform's arrays compare: same length, entries equal (two nulls are equal).
bool sameEntries(const VLLocationPickerViewController::Section& a, const VLLocationPickerViewController::Section& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x == y || (x && y && x->isEqual(y.get())); });
}

} // namespace

VLLocationPickerViewController::VLLocationPickerViewController() {
    VLLocation::registerLibraryHooks();
}

VLLocationPickerViewController::~VLLocationPickerViewController() {
    ns::DelayedPerform::cancelPreviousPerformRequests(this);
}

const std::shared_ptr<VLLocationModel>& VLLocationPickerViewController::allLocationsModel() {
    if (!allLocationsModel_) {
        allLocationsModel_ = std::make_shared<VLLocationModel>();
        allLocationsModel_->setLocation(std::make_shared<cl::Location>(
            VLLocale::currentCountryLatitude().value_or(0), VLLocale::currentCountryLongitude().value_or(0)));
        allLocationsModel_->setSelectedRadiusInMeters(VLLocationModelMaximumWorldDistance);
    }
    return allLocationsModel_;
}

// --- Views -------------------------------------------------------------------------------------------

void VLLocationPickerViewController::buildViews() {
    auto root = view();
    root->setBackgroundColor(ui::Color::whiteColor());
    mapView_ = std::make_shared<mk::MapView>();
    mapView_->setAccessibilityIdentifier("LocationPickerMap");
    blackoutView_ = std::make_shared<VLCircularBlackoutView>();
    radiusLabel_ = std::make_shared<ui::Label>();
    radiusLabel_->setTextAlignment(ui::TextAlignmentCenter);
    radiusLabel_->setAccessibilityIdentifier("LocationPickerRadiusLabel");
    closeButton_ = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    closeButton_->setAccessibilityIdentifier("LocationPickerCloseButton");
    doneButton_ = ui::Button::buttonWithType(ui::ButtonTypeSystem);
    doneButton_->setAccessibilityIdentifier("LocationPickerDoneButton");
    containerScrollView_ = std::make_shared<ui::ScrollView>();
    containerScrollView_->setShowsVerticalScrollIndicator(false);
    auto content = std::make_shared<ui::View>();
    tableContainerView_ = std::make_shared<ui::View>();
    tableContainerView_->setBackgroundColor(ui::Color::whiteColor());
    tableContainerView_->setClipsToBounds(true);
    searchIcon_ = std::make_shared<ui::ImageView>();
    searchField_ = std::make_shared<ui::TextField>();
    cancelButton_ = ui::Button::buttonWithType(ui::ButtonTypeCustom);
    cancelButton_->setAccessibilityIdentifier("LocationPickerSearchCancelButton");
    tableView_ = std::make_shared<ui::TableView>();

    ui::Layout layout;
    layout.add(root, {mapView_, blackoutView_, radiusLabel_, containerScrollView_, closeButton_, doneButton_})
        .pinToSuperview(mapView_)
        .pinToSuperview(blackoutView_)
        .pinToSuperview(containerScrollView_)
        .pin(radiusLabel_, root, ui::LayoutEdgeTop, {.top = VLLocationPickerCircleTopDistance - 17.5})
        .centerX(radiusLabel_, root)
        .width(radiusLabel_, 80)
        .height(radiusLabel_, 35)
        .pinToSafeArea(closeButton_, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 8, .leading = 16})
        .pinToSafeArea(doneButton_, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 8, .trailing = 16})
        .add(containerScrollView_, {content})
        .pin(content, containerScrollView_, ui::LayoutEdgeTop | ui::LayoutEdgeLeading)
        .width(content, 355)
        .height(content, 1000)
        .add(content, {tableContainerView_})
        .pin(tableContainerView_, content, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 430, .leading = 10})
        .width(tableContainerView_, content)
        .height(tableContainerView_, 500)
        .add(tableContainerView_, {searchIcon_, searchField_, cancelButton_, tableView_})
        .pin(searchIcon_, tableContainerView_, ui::LayoutEdgeTop | ui::LayoutEdgeLeading, {.top = 15, .leading = 12})
        .size(searchIcon_, {20, 20})
        .pin(cancelButton_, tableContainerView_, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing,
             {.top = 10, .trailing = 10})
        .size(cancelButton_, {30, 30})
        .pin(searchField_, tableContainerView_, ui::LayoutEdgeTop | ui::LayoutEdgeTrailing, {.top = 10, .trailing = 50})
        .after(searchField_, searchIcon_, 12)
        .height(searchField_, 30)
        .pin(tableView_, tableContainerView_, ui::LayoutEdgeBottom | ui::LayoutEdgesHorizontal)
        .below(tableView_, searchField_, 10);
    radiusLabelTop_ = layout.constraint(radiusLabel_, ui::LayoutAttributeTop);
    radiusLabelWidth_ = layout.constraint(radiusLabel_, ui::LayoutAttributeWidth);
    scrollWidth_ = layout.constraint(content, ui::LayoutAttributeWidth);
    scrollHeight_ = layout.constraint(content, ui::LayoutAttributeHeight);
    tableTop_ = layout.constraint(tableContainerView_, ui::LayoutAttributeTop);
    tableHeight_ = layout.constraint(tableContainerView_, ui::LayoutAttributeHeight);
    layout.activate();
    // As a view from an interface file comes: at its design size (the screen's), so the first placement
    // of the map in viewDidLoad has a map to measure.
    if (root->bounds().size.height <= 0) {
        root->setFrame(ui::Screen::mainScreen()->bounds());
    }
    root->layoutIfNeeded();

    mapView_->setDelegate(std::dynamic_pointer_cast<mk::MapViewDelegate>(selfAs<VLLocationPickerViewController>()));
    ui::setRoles(*containerScrollView_, this);
    ui::setRoles(*tableView_, this);
    ui::setRoles(*searchField_, this);
    ui::onTap(*cancelButton_, this, [](VLLocationPickerViewController& self) { self.pressedCancel(); });
    ui::onTap(*closeButton_, this, [](VLLocationPickerViewController& self) { self.pressedClose(); });
    ui::onTap(*doneButton_, this, [](VLLocationPickerViewController& self) { self.pressedDone(); });
}

void VLLocationPickerViewController::viewDidLoad() {
    VLBaseViewController::viewDidLoad();
    buildViews();
    containerScrollView_->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentNever);
    auto chosen = VLLocationManager::chosenLocation();
    startingLocation_ = chosen ? chosen : allLocationsModel();
    recentLocations_ = VLLocationManager::recentLocations();
    setSelectedLocation(startingLocation_->copy());

    radiusLabel_->setTextColor(ui::Color::whiteColor());
    radiusLabel_->setFont(VLFont::boldVelbrinFontOfSize(15));
    radiusLabel_->setBackgroundColor(VLColor::velBrinPinkColor());
    radiusLabel_->layer()->setCornerRadius(17.5);
    radiusLabel_->layer()->setBorderWidth(2);
    radiusLabel_->layer()->setBorderColor(ui::Color::whiteColor());
    radiusLabel_->setClipsToBounds(true);
    setSelectedRadius(selectedLocation_->selectedRadiusInMeters());

    blackoutView_->setAlpha(0.5);
    blackoutView_->setTopPad(VLLocationPickerCircleTopDistance);
    blackoutView_->setHorizontalPad(VLLocationPickerHorizontalPad);
    blackoutView_->setBorderWidth(VLLocationPickerBorderThickness);
    blackoutView_->setBlackoutColor(ui::Color::colorWithWhite(0, 0.8));
    blackoutView_->setBorderColor(ui::Color::blackColor());

    cancelButton_->setImage(VLUIKit::imageNamed("ClosePencilBanner"), ui::ControlStateNormal);
    closeButton_->setTitle(VLString::cancelButtonString(), ui::ControlStateNormal);
    closeButton_->titleLabel()->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    doneButton_->setTitle(VLString::localized("velbrin_generic_done"), ui::ControlStateNormal);
    doneButton_->titleLabel()->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    searchIcon_->setImage(VLUIKit::imageNamed("Dark_Search_Icon"));
    searchField_->setTextColor(VLColor::velbrinSlateColor());
    searchField_->setFont(VLFont::boldVelbrinFontOfSize(20));
    searchField_->setPlaceholder(VLString::localized("velbrin_location_search_city"));
    searchField_->setAccessibilityIdentifier("LocationPickerSearchField");
    tableContainerView_->layer()->setCornerRadius(5);
    tableView_->registerNib(VLLocationPickerResultCell::defaultNib(), VLLocationPickerResultCell::cellIdentifier());
    tableView_->setContentInset({0, 0, kTableBottomInset, 0});
    tableView_->setRowHeight(50);
    cancelButton_->setAlpha(0);

    trackName(kPageName, std::string("Page view: Location filter"));
    loaded_ = true;
}

void VLLocationPickerViewController::viewDidLayoutSubviews() {
    VLBaseViewController::viewDidLayoutSubviews();
    const auto size = view()->bounds().size;
    // The early layout of viewDidLoad (which sizes the map) is not a layout pass of the screen.
    if (!loaded_ || lastSetupHeight_ == size.height) {
        return;
    }
    lastSetupHeight_ = size.height;
    tableTop_->setConstant(tableViewStartPosition());
    tableHeight_->setConstant(size.height - kPanelTopInset);
    scrollWidth_->setConstant(size.width - 20);
    scrollHeight_->setConstant(tableHeight_->constant() + tableTop_->constant());
    containerScrollView_->setContentSize({scrollWidth_->constant(), scrollHeight_->constant()});
    radiusLabelTop_->setConstant(VLLocationPickerCircleTopDistance - radiusLabel_->frame().size.height / 2);
    containerScrollView_->setContentOffset({0, 0}, false);
    scrollViewDidScroll(*containerScrollView_);
    setupMapCoordinate();
    view()->layoutIfNeeded();
}

// --- Selection ---------------------------------------------------------------------------------------

void VLLocationPickerViewController::setSelectedLocation(const std::shared_ptr<VLLocationModel>& location) {
    selectedLocation_ = location;
    setSelectedRadius(location ? location->selectedRadiusInMeters() : 0);
    tableStructure_.reset();
    if (tableView_) {
        tableView_->reloadData();
    }
    animateDownTable();
    setupMapCoordinate();
}

void VLLocationPickerViewController::setSelectedRadius(double metres) {
    selectedRadius_ = metres;
    setupRadiusText();
}

std::vector<std::shared_ptr<VLLocationModel>> VLLocationPickerViewController::availableRecentLocations() const {
    std::vector<std::shared_ptr<VLLocationModel>> list;
    for (const auto& recent : recentLocations_) {
        if (!selectedLocation_ || !recent->hasSameNameAs(*selectedLocation_)) {
            list.push_back(recent);
        }
    }
    return list;
}

// --- Circle and map ----------------------------------------------------------------------------------

ui::Point VLLocationPickerViewController::overlayCenterPoint() const {
    const double width = viewIfLoaded() ? viewIfLoaded()->bounds().size.width : 0;
    return {width / 2, blackoutView_->topPad() + blackoutView_->radius()};
}

double VLLocationPickerViewController::metersBetweenDegreesLatitudeAtLatitude(double latitude) {
    const double phi = latitude * std::numbers::pi / 180.0;
    return 111132.92 - 559.82 * std::cos(2 * phi) + 1.175 * std::cos(4 * phi) - 0.0023 * std::cos(6 * phi);
}

double VLLocationPickerViewController::circleRadius() const {
    const auto centre = overlayCenterPoint();
    const ui::Point top{centre.x, VLLocationPickerCircleTopDistance};
    const auto c = mapView_->convertPointToCoordinateFromView(centre, mapView_.get());
    const auto t = mapView_->convertPointToCoordinateFromView(top, mapView_.get());
    return std::fabs(c.latitude - t.latitude) * metersBetweenDegreesLatitudeAtLatitude(c.latitude);
}

void VLLocationPickerViewController::setupMapCoordinate() {
    if (!mapView_) {
        return;
    }
    setupMapWithCoordinateAnimated();
    ns::DelayedPerform::perform(
        selfAs<VLLocationPickerViewController>(), "setupMapWithCoordinateAnimated", 0.1,
        [weak = std::weak_ptr<VLLocationPickerViewController>(selfAs<VLLocationPickerViewController>())] {
            if (auto self = weak.lock()) {
                self->setupMapWithCoordinateAnimated();
            }
        });
}

void VLLocationPickerViewController::setupMapWithCoordinateAnimated() {
    if (!mapView_ || !selectedLocation_) {
        return;
    }
    const auto origin =
        selectedLocation_->location() ? selectedLocation_->location()->coordinate() : cl::LocationCoordinate2D{};
    const double radius = selectedLocation_->selectedRadiusInMeters();
    const double diameter = 2 * blackoutView_->radius();
    const double height = mapView_->bounds().size.height;
    const auto centre = overlayCenterPoint();
    const double dy = height / 2 - centre.y;
    const double span = 2 * radius / metersBetweenDegreesLatitudeAtLatitude(origin.latitude);
    const double latitudeSpan = height * span / diameter;
    const double offset = dy * latitudeSpan / height;
    const cl::LocationCoordinate2D regionCentre{origin.latitude - offset, origin.longitude};
    const double limit =
        std::min(2 * std::min(std::fabs(180 - regionCentre.latitude), std::fabs(regionCentre.latitude + 180)), 180.0);
    const double latitudeDelta = std::min(latitudeSpan, limit);
    const auto fitted = mapView_->regionThatFits({regionCentre, {latitudeDelta, 0}});
    if (!cl::LocationCoordinate2DIsValid(fitted.center) || std::isnan(latitudeDelta) ||
        std::isnan(fitted.span.longitudeDelta)) {
        const auto location = selectedLocation_->location();
        VLTrackingNewRelicClient::recordCustomEvent(
            "Location picker exception",
            ns::Value::object(
                {{"selectedLocation", ns::Value(location ? location->description() : "")},
                 {"selectedRadius", ns::Value(ns::numberDescription(radius))},
                 {"circleSpan", ns::Value(ns::numberDescription(span))},
                 {"calculatedCenter", ns::Value(ns::format("%@,%@", ns::numberDescription(regionCentre.latitude),
                                                           ns::numberDescription(regionCentre.longitude)))}}));
        mapView_->setRegion({{0, -30}, {180, 180}}, false);
        return;
    }
    mapView_->setRegion(fitted, false);
    const auto under = mapView_->convertPointToCoordinateFromView(centre, mapView_.get());
    mk::CoordinateRegion placed{{regionCentre.latitude + (origin.latitude - under.latitude), origin.longitude},
                                fitted.span};
    if (radius < VLLocationPickerAllLocationsRadius) {
        const double k = circleRadius() / radius - 1;
        placed.span.latitudeDelta *= 1 - k;
        placed.span.longitudeDelta *= 1 - k;
    }
    mapView_->setRegion(placed, false);
}

const mk::DistanceFormatter& VLLocationPickerViewController::distanceFormatter() {
    static const mk::DistanceFormatter formatter = [] {
        mk::DistanceFormatter f;
        f.setUnitStyle(mk::DistanceFormatterUnitStyleAbbreviated);
        return f;
    }();
    return formatter;
}

void VLLocationPickerViewController::setupRadiusText() {
    if (!radiusLabel_) {
        return;
    }
    const double r = selectedRadius_;
    radiusLabel_->setText(
        r > VLLocationPickerAllLocationsRadius || !mapReady_ ? "--" : distanceFormatter().stringFromDistance(r));
    const double height = radiusLabel_->frame().size.height;
    radiusLabel_->sizeToFit();
    auto frame = radiusLabel_->frame();
    frame.size.height = height;
    radiusLabelWidth_->setConstant(frame.size.width + 40);
    frame.size.width = radiusLabelWidth_->constant();
    radiusLabel_->setFrame(frame);
    // Miles, truncated: what the analytics have always received.
    trackName(kPageName, ns::format("Set: Location filter radius %ld", static_cast<long>(r * kMilesPerMetre)),
              std::string("Location filter radius"));
}

void VLLocationPickerViewController::didAddAnnotationViews(
    mk::MapView&, const std::vector<std::shared_ptr<mk::AnnotationView>>& views) {
    for (const auto& pin : views) {
        pin->setCanShowCallout(false);
        pin->setTintColor(VLColor::velBrinPinkColor());
    }
}

void VLLocationPickerViewController::didFinishRenderingMap(mk::MapView&, bool fullyRendered) {
    if (!fullyRendered) {
        return;
    }
    mapReady_ = true;
    setupRadiusText();
}

void VLLocationPickerViewController::regionDidChangeAnimated(mk::MapView&, bool) {
    if (mapReady_) {
        setSelectedRadius(circleRadius());
    }
}

// --- Sliding panel -----------------------------------------------------------------------------------

double VLLocationPickerViewController::tableViewStartPosition() const {
    const double width = viewIfLoaded() ? viewIfLoaded()->bounds().size.width : 0;
    return blackoutView_->topPad() + width - 2 * blackoutView_->horizontalPad() + 45;
}

double VLLocationPickerViewController::tableViewEndPosition() const {
    return tableViewStartPosition() - kPanelTravel;
}

void VLLocationPickerViewController::animateUpTable() {
    shouldShowCancel_ = true;
    (void)searchField_->becomeFirstResponder();
    containerScrollView_->setContentOffset({0, tableViewEndPosition()}, true);
    scrollViewDidScroll(*containerScrollView_);
}

void VLLocationPickerViewController::animateDownTable() {
    if (!containerScrollView_) {
        return;
    }
    shouldShowCancel_ = false;
    (void)searchField_->resignFirstResponder();
    searchField_->setText("");
    containerScrollView_->setContentOffset({0, 0}, true);
}

bool VLLocationPickerViewController::isTableUp() const {
    return searchField_ && searchField_->isEditing();
}

void VLLocationPickerViewController::setTableContentOffsetWithDesiredOffset(double offset) {
    const auto insets = tableView_->contentInset();
    const double total = tableView_->contentSize().height + insets.top + insets.bottom;
    const double height = tableView_->frame().size.height;
    if (height > total) {
        tableView_->setContentOffset({0, 0});
    } else if (total - height - offset < 0) {
        tableView_->setContentOffset({0, total - height});
    } else {
        tableView_->setContentOffset({0, offset});
    }
}

void VLLocationPickerViewController::scrollViewDidScroll(ui::ScrollView& scrollView) {
    if (&scrollView != containerScrollView_.get()) {
        return;
    }
    auto& container = *containerScrollView_;
    const double end = tableViewEndPosition();
    const double y = container.contentOffset().y;
    const double delta = y - previousContentOffset_.y;
    const double remaining = end - y;
    const double t = tableView_->contentOffset().y;
    const auto pin = [&] {
        auto bounds = container.bounds();
        bounds.origin = {0, end};
        container.setBounds(bounds);
    };
    if (delta > 0) {
        if (remaining > 0) {
            const double over = remaining - delta;
            if (over < 0 && tableView_->contentSize().height > tableView_->frame().size.height) {
                setTableContentOffsetWithDesiredOffset(t + over);
                pin();
            }
        } else {
            setTableContentOffsetWithDesiredOffset(t + delta);
            pin();
        }
    } else if (delta < 0 && t > 0) {
        const double newT = t + delta;
        if (newT < 0) {
            tableView_->setContentOffset({0, 0});
            auto bounds = container.bounds();
            bounds.origin = {0, y - newT};
            container.setBounds(bounds);
        } else {
            pin();
            tableView_->setContentOffset({0, newT});
        }
    }
    if (shouldShowCancel_ || closeButton_->alpha() < 1) {
        const double p = std::clamp(((kPanelTravel - remaining) + 10) / kPanelTravel, 0.0, 1.0);
        cancelButton_->setAlpha(p);
        closeButton_->setAlpha(1 - p);
        doneButton_->setAlpha(1 - p);
        cancelButton_->setTransform(ui::AffineTransform::makeRotation(p * std::numbers::pi / 2));
    } else {
        cancelButton_->setAlpha(0);
        closeButton_->setAlpha(1);
        doneButton_->setAlpha(1);
        cancelButton_->setTransform(ui::AffineTransform::identity());
    }
    previousContentOffset_ = container.contentOffset();
}

void VLLocationPickerViewController::scrollViewWillEndDragging(ui::ScrollView&, ui::Point, ui::Point& target) {
    const double end = tableViewEndPosition();
    target = {0, target.y > end / 2 ? end : 0};
}

// --- Table structure ---------------------------------------------------------------------------------

std::vector<VLLocationPickerViewController::Section>& VLLocationPickerViewController::tableStructure() {
    if (!tableStructure_) {
        std::vector<Section> sections;
        const auto& all = allLocationsModel();
        if (selectedLocation_ && selectedLocation_->isGPSLocation()) {
            sections = {{nullptr}, {all}};
        } else if (selectedLocation_ && selectedLocation_->isEqual(all.get())) {
            sections = {{all}, {nullptr}};
        } else {
            sections = {{selectedLocation_}, {nullptr}, {all}};
        }
        sections.push_back(availableRecentLocations());
        tableStructure_ = std::move(sections);
    }
    return *tableStructure_;
}

VLLocationPickerViewController::SectionKind VLLocationPickerViewController::kindOfSection(const Section& section) {
    if (suggestedLocations_ && sameEntries(section, *suggestedLocations_)) {
        return SectionKind::Suggestions;
    }
    if (sameEntries(section, {selectedLocation_})) {
        return SectionKind::Selected;
    }
    if (sameEntries(section, {nullptr})) {
        return SectionKind::Current;
    }
    if (sameEntries(section, {allLocationsModel()})) {
        return SectionKind::All;
    }
    return SectionKind::Recent;
}

long VLLocationPickerViewController::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<long>(tableStructure().size());
}

long VLLocationPickerViewController::numberOfRowsInSection(ui::TableView&, long section) {
    const auto& sections = tableStructure();
    if (section < 0 || section >= static_cast<long>(sections.size())) {
        return 0;
    }
    return static_cast<long>(sections[section].size());
}

std::shared_ptr<ui::TableViewCell>
VLLocationPickerViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCellAs<VLLocationPickerResultCell>(
        VLLocationPickerResultCell::cellIdentifier(), indexPath);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyleGray);
    const auto& section = tableStructure()[indexPath.section];
    std::shared_ptr<VLLocationModel> model;
    long state = VLLocationPickerResultCellStateSelectable;
    switch (kindOfSection(section)) {
    case SectionKind::Suggestions:
        model = section[indexPath.row];
        cell->setShowExtendedCityInfo(containsDuplicatedCityAndCountry(*model));
        cell->setAccessibilityIdentifier("SuggestedLocationCell");
        break;
    case SectionKind::Selected:
        model = selectedLocation_;
        state = VLLocationPickerResultCellStateSelected;
        cell->setAccessibilityIdentifier("SelectedLocationCell");
        break;
    case SectionKind::Current:
        state = selectedLocation_ && selectedLocation_->isGPSLocation() ? VLLocationPickerResultCellStateSelected
                                                                        : VLLocationPickerResultCellStateSelectable;
        cell->setAccessibilityIdentifier("CurrentLocationCell");
        break;
    case SectionKind::All:
        model = allLocationsModel();
        state = selectedLocation_ && selectedLocation_->isEqual(model.get())
                    ? VLLocationPickerResultCellStateSelected
                    : VLLocationPickerResultCellStateSelectable;
        cell->setAccessibilityIdentifier("AllLocationCell");
        break;
    case SectionKind::Recent:
        model = availableRecentLocations()[indexPath.row];
        state = VLLocationPickerResultCellStateRecent;
        cell->setAccessibilityIdentifier(ns::format("RecentLocationCell%ld", static_cast<long>(indexPath.row)));
        break;
    }
    cell->setLocationModel(model, state);
    return cell;
}

// --- Search ------------------------------------------------------------------------------------------

bool VLLocationPickerViewController::shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                                                   std::string_view replacementString) {
    // Also drops a pending map placement, as every delayed call of the picker goes.
    ns::DelayedPerform::cancelPreviousPerformRequests(this);
    const auto text = ns::text::replacingCharactersInRange(textField.text(), range, replacementString);
    ns::DelayedPerform::perform(
        selfAs<VLLocationPickerViewController>(), "performSearch", kSearchDelay,
        [weak = std::weak_ptr<VLLocationPickerViewController>(selfAs<VLLocationPickerViewController>()), text] {
            if (auto self = weak.lock()) {
                self->performSearch(text);
            }
        });
    return true;
}

void VLLocationPickerViewController::performSearch(const std::string& text) {
    VLNetwork::sharedInstance()->cancelRequest(searchRequest_);
    // An answer already on its way when its request was cancelled (or its cancellation's failure) must not
    // reach the table: only the latest search's answer counts.
    const auto search = ++searchGeneration_;
    // Only spaces and tabs: nothing to search; the service still gets the text as typed otherwise.
    if (text.find_first_not_of(" \t") == std::string::npos) {
        clearSuggestions();
        return;
    }
    using List = std::optional<std::vector<std::shared_ptr<VLLocationModel>>>;
    const auto show = [weak = std::weak_ptr<VLLocationPickerViewController>(selfAs<VLLocationPickerViewController>()),
                       search](const List& list) {
        if (auto self = weak.lock(); self && self->searchGeneration_ == search) {
            self->showSuggestedLocations(list);
        }
    };
    searchRequest_ = VLLocationModelManager::sharedInstance()->getLocationsWithName(
        text, [show](const std::vector<std::shared_ptr<VLLocationModel>>& places) { show(places); },
        [show](const VLNetworkErrorPtr&) { show(std::nullopt); });
}

void VLLocationPickerViewController::showSuggestedLocations(
    const std::optional<std::vector<std::shared_ptr<VLLocationModel>>>& list) {
    auto& sections = tableStructure();
    const bool showing =
        suggestedLocations_ && !sections.empty() && sameEntries(sections.front(), *suggestedLocations_);
    if (list && showing) {
        sections.front() = *list;
        suggestedLocations_ = list;
        tableView_->reloadSections({0}, ui::TableViewRowAnimationFade);
    } else if (showing) {
        sections.erase(sections.begin());
        suggestedLocations_.reset();
        tableView_->deleteSections({0}, ui::TableViewRowAnimationFade);
    } else if (list) {
        sections.insert(sections.begin(), *list);
        suggestedLocations_ = list;
        tableView_->insertSections({0}, ui::TableViewRowAnimationFade);
    }
}

void VLLocationPickerViewController::clearSuggestions() {
    if (!suggestedLocations_) {
        return;
    }
    auto& sections = tableStructure();
    if (!sections.empty()) {
        sections.erase(sections.begin());
    }
    suggestedLocations_.reset();
    tableView_->deleteSections({0}, ui::TableViewRowAnimationFade);
}

bool VLLocationPickerViewController::containsDuplicatedCityAndCountry(const VLLocationModel& location) const {
    if (!suggestedLocations_) {
        return false;
    }
    int count = 0;
    for (const auto& suggestion : *suggestedLocations_) {
        if (suggestion && suggestion->city() == location.city() &&
            suggestion->countryCode() == location.countryCode()) {
            if (++count > 1) {
                return true;
            }
        }
    }
    return false;
}

const std::shared_ptr<cl::Geocoder>& VLLocationPickerViewController::geocoder() {
    if (!geocoder_) {
        geocoder_ = std::make_shared<cl::Geocoder>();
    }
    return geocoder_;
}

// --- Choice ------------------------------------------------------------------------------------------

void VLLocationPickerViewController::trackByTableState(const std::string& upProp61,
                                                       const std::optional<std::string>& upProp62,
                                                       const std::string& downProp61,
                                                       const std::optional<std::string>& downProp62) {
    const bool up = isTableUp();
    const auto& name = up ? kSearchPageName : kPageName;
    const auto& prop62 = up ? upProp62 : downProp62;
    if (prop62) {
        trackName(name, up ? upProp61 : downProp61, prop62);
    } else {
        trackName(name, up ? upProp61 : downProp61);
    }
}

void VLLocationPickerViewController::didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
    const auto section = tableStructure()[indexPath.section];
    switch (kindOfSection(section)) {
    case SectionKind::Suggestions: {
        auto suggestion = section[indexPath.row];
        suggestedLocations_.reset();
        suggestion->setSelectedRadiusInMeters(VLLocationDefaultRadiusInMeters);
        setSelectedLocation(suggestion);
        break;
    }
    case SectionKind::Selected: {
        auto copy = selectedLocation_->copy();
        if (!copy->isEqual(allLocationsModel().get())) {
            copy->setSelectedRadiusInMeters(VLLocationDefaultRadiusInMeters);
        }
        setSelectedLocation(copy);
        break;
    }
    case SectionKind::Current:
        selectCurrentLocation();
        break;
    case SectionKind::All:
        setSelectedLocation(allLocationsModel());
        if (isTableUp()) {
            trackName(kSearchPageName, std::string("Click: All locations"), std::string("All locations"));
        }
        break;
    case SectionKind::Recent: {
        auto copy = availableRecentLocations()[indexPath.row]->copy();
        copy->setSelectedRadiusInMeters(VLLocationDefaultRadiusInMeters);
        setSelectedLocation(copy);
        const long number = indexPath.row + 1;
        trackByTableState(ns::format("Click: Recent locations %ld", number), std::string("Recent location"),
                          ns::format("Click: Recent location %ld", number), std::string("Recent locations"));
        break;
    }
    }
}

void VLLocationPickerViewController::selectCurrentLocation() {
    auto weak = std::weak_ptr<VLLocationPickerViewController>(selfAs<VLLocationPickerViewController>());
    VLLocationPermissionManager::sharedInstance()->hardAskForLocationWithMessage(
        VLString::localized("velbrin_location_show_events_near_you"), selfAs<VLLocationPickerViewController>(),
        [weak](bool allowed) {
            auto self = weak.lock();
            if (!self || !allowed) {
                return;
            }
            VLProgressHUD::presentSpinnerInView(self->view());
            VLLocationManager::sharedInstance()->getUserLocation([weak](const std::shared_ptr<VLLocationModel>& place) {
                auto self = weak.lock();
                if (!self) {
                    return;
                }
                VLProgressHUD::removeSpinnerFromView(self->view());
                if (place) {
                    place->setSelectedRadiusInMeters(VLLocationDefaultRadiusInMeters);
                    self->setSelectedLocation(place);
                } else {
                    VLAlertView::showGenericErrorAlert();
                }
            });
        });
    trackByTableState("Click: Current location", std::nullopt, "click: Current location",
                      std::string("Current location"));
}

void VLLocationPickerViewController::pressedDone() {
    doneButton_->setEnabled(false);
    const auto centre = mapView_->convertPointToCoordinateFromView(overlayCenterPoint(), mapView_.get());
    const auto selected =
        selectedLocation_->location() ? selectedLocation_->location()->coordinate() : cl::LocationCoordinate2D{};
    const auto span = mapView_->region().span;
    const bool moved = std::fabs(centre.latitude - selected.latitude) / span.latitudeDelta > kMovedLatitudeShare ||
                       std::fabs(centre.longitude - selected.longitude) / span.longitudeDelta > kMovedLongitudeShare;
    if (moved) {
        selectedLocation_->setIsGPSLocation(false);
    }
    if (selectedRadius_ >= VLLocationPickerAllLocationsRadius) {
        didSelectLocation(nullptr);
    } else {
        selectedLocation_->setSelectedRadiusInMeters(std::max(selectedRadius_, kSmallestRadius));
        if (moved && !selectedLocation_->isEqual(startingLocation_.get())) {
            VLProgressHUD::presentSpinnerInView(view());
            auto position = std::make_shared<cl::Location>(centre);
            // The geocoder's answer keeps the picker alive until it has run.
            geocoder()->reverseGeocodeLocation(
                position, [self = selfAs<VLLocationPickerViewController>(), position](
                              const std::vector<std::shared_ptr<cl::Placemark>>& placemarks, const ns::ErrorPtr&) {
                    const auto place = placemarks.empty() ? nullptr : placemarks.front();
                    auto result = self->selectedLocation_->copy();
                    result->setLocation(position);
                    result->setCity(place ? (place->locality ? place->locality : place->subLocality) : std::nullopt);
                    if (place && place->administrativeArea) {
                        result->setState(place->administrativeArea);
                        result->setStateCode(place->administrativeArea);
                    }
                    if (place && place->ISOcountryCode) {
                        result->setCountryCode(place->ISOcountryCode);
                    }
                    if (place && place->country) {
                        result->setCountry(place->country);
                    }
                    self->didSelectLocation(result);
                    VLProgressHUD::removeSpinnerFromView(self->view());
                });
        } else {
            didSelectLocation(selectedLocation_);
        }
    }
    trackName(kPageName, std::string("click: Done"));
}

void VLLocationPickerViewController::didSelectLocation(const std::shared_ptr<VLLocationModel>& location) {
    VLLocationManager::setChosenLocation(location);
    if (auto d = delegate()) {
        d->locationPickerDidSelectLocation(*this, location);
    }
}

void VLLocationPickerViewController::pressedClose() {
    if (auto d = delegate()) {
        d->didCancelSelectLocation(*this);
    }
    trackName(kPageName, std::string("Click: Cancel"));
}

void VLLocationPickerViewController::pressedCancel() {
    clearSuggestions();
    animateDownTable();
    trackName(kSearchPageName, std::string("Click: Cancel"));
}

// --- Text field --------------------------------------------------------------------------------------

void VLLocationPickerViewController::textFieldDidBeginEditing(ui::TextField&) {
    animateUpTable();
    trackName(kPageName, std::string("click: Search locations"), std::string("Search locations"));
    trackName(kSearchPageName, std::string("Page view: Location filter search"));
}

void VLLocationPickerViewController::textFieldDidEndEditing(ui::TextField&) {
    shouldShowCancel_ = false;
}

bool VLLocationPickerViewController::textFieldShouldReturn(ui::TextField& textField) {
    (void)textField.resignFirstResponder();
    return true;
}
