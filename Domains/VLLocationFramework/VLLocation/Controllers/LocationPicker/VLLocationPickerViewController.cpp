#include "VLLocation/Controllers/LocationPicker/VLLocationPickerViewController.h"

#include "VLLocation/Managers/VLLocationManager.h"
#include "VLLocation/Utilities/VLLocationTracking.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"

#include "Foundation/Core/Format.h"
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
const std::string kCellIdentifier = "VLLocationPickerResultCell";
constexpr double kPanelTravel = 100.0;
constexpr double kPanelTopInset = 100.0;
constexpr double kTableBottomInset = 216.0;
constexpr double kMilesPerMetre = 0.000621371;

// One table section: a place, the device's current position (no model) or the recent places.
enum class Row { Selected, Current, All, Recent };

} // namespace

VLLocationPickerViewController::VLLocationPickerViewController() = default;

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
    blackoutView_ = std::make_shared<VLLocationPickerBlackoutView>();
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
    ui::onTap(*cancelButton_, this, [](VLLocationPickerViewController& self) {
        self.animateDownTable();
        VLLocationTracking::trackName("Location filter search", "Click: Cancel");
    });
    ui::onTap(*closeButton_, this, [](VLLocationPickerViewController& self) {
        if (auto delegate = self.delegate()) {
            delegate->didCancelSelectLocation(self);
        }
        VLLocationTracking::trackName(kPageName, "Click: Cancel");
    });
}

void VLLocationPickerViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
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

    cancelButton_->setImage(ui::Image::imageNamed("ClosePencilBanner"), ui::ControlStateNormal);
    closeButton_->setTitle(VLString::cancelButtonString(), ui::ControlStateNormal);
    closeButton_->titleLabel()->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    doneButton_->setTitle(VLString::localized("velbrin_generic_done"), ui::ControlStateNormal);
    doneButton_->titleLabel()->setFont(VLFont::semiboldVelbrinFontOfSize(15));
    searchIcon_->setImage(ui::Image::imageNamed("Dark_Search_Icon"));
    searchField_->setTextColor(VLColor::velbrinSlateColor());
    searchField_->setFont(VLFont::boldVelbrinFontOfSize(20));
    searchField_->setPlaceholder(VLString::localized("velbrin_location_search_city"));
    searchField_->setAccessibilityIdentifier("LocationPickerSearchField");
    tableContainerView_->layer()->setCornerRadius(5);
    tableView_->registerClass<ui::TableViewCell>(kCellIdentifier);
    tableView_->setContentInset({0, 0, kTableBottomInset, 0});
    tableView_->setRowHeight(50);
    cancelButton_->setAlpha(0);

    VLLocationTracking::trackName(kPageName, "Page view: Location filter");
    loaded_ = true;
}

void VLLocationPickerViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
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
        VLLocationTracking::recordCustomEvent(
            "Location picker exception",
            {{"selectedLocation", location ? location->description() : ""},
             {"selectedRadius", ns::numberDescription(radius)},
             {"circleSpan", ns::numberDescription(span)},
             {"calculatedCenter", ns::format("%@,%@", ns::numberDescription(regionCentre.latitude),
                                             ns::numberDescription(regionCentre.longitude))}});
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
    VLLocationTracking::trackName(kPageName,
                                  ns::format("Set: Location filter radius %ld", static_cast<long>(r * kMilesPerMetre)),
                                  "Location filter radius");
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

// --- Table -------------------------------------------------------------------------------------------

namespace {

std::vector<Row> sectionsFor(const std::shared_ptr<VLLocationModel>& selected,
                             const std::shared_ptr<VLLocationModel>& all) {
    if (selected && selected->isGPSLocation()) {
        return {Row::Current, Row::All, Row::Recent};
    }
    if (selected && selected->isEqual(all.get())) {
        return {Row::All, Row::Current, Row::Recent};
    }
    return {Row::Selected, Row::Current, Row::All, Row::Recent};
}

} // namespace

long VLLocationPickerViewController::numberOfSectionsInTableView(ui::TableView&) {
    return static_cast<long>(sectionsFor(selectedLocation_, allLocationsModel()).size());
}

long VLLocationPickerViewController::numberOfRowsInSection(ui::TableView&, long section) {
    const auto sections = sectionsFor(selectedLocation_, allLocationsModel());
    if (section < 0 || section >= static_cast<long>(sections.size())) {
        return 0;
    }
    return sections[section] == Row::Recent ? static_cast<long>(availableRecentLocations().size()) : 1;
}

std::shared_ptr<ui::TableViewCell>
VLLocationPickerViewController::cellForRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) {
    auto cell = tableView.dequeueReusableCell(kCellIdentifier, indexPath);
    const auto kind = sectionsFor(selectedLocation_, allLocationsModel())[indexPath.section];
    auto label = cell->textLabel();
    label->setFont(VLFont::boldVelbrinFontOfSize(18));
    label->setAccessibilityIdentifier("LocationLabel");
    const bool selectedState = (kind == Row::Selected) ||
                               (kind == Row::Current && selectedLocation_->isGPSLocation()) ||
                               (kind == Row::All && selectedLocation_->isEqual(allLocationsModel().get()));
    label->setTextColor(kind == Row::Recent
                            ? VLColor::velbrinGray30Color()
                            : (selectedState ? VLColor::velbrinPinkColor() : VLColor::velbrinSlateColor()));
    switch (kind) {
    case Row::Selected:
        cell->setAccessibilityIdentifier("SelectedLocationCell");
        label->setText(selectedLocation_->locationString());
        break;
    case Row::Current:
        cell->setAccessibilityIdentifier("CurrentLocationCell");
        label->setText(VLString::currentLocationString());
        break;
    case Row::All:
        cell->setAccessibilityIdentifier("AllLocationCell");
        label->setText(allLocationsModel()->locationString());
        break;
    case Row::Recent:
        cell->setAccessibilityIdentifier(ns::format("RecentLocationCell%ld", static_cast<long>(indexPath.row)));
        label->setText(availableRecentLocations()[indexPath.row]->locationString());
        break;
    }
    return cell;
}

void VLLocationPickerViewController::textFieldDidBeginEditing(ui::TextField&) {
    animateUpTable();
    VLLocationTracking::trackName(kPageName, "click: Search locations", "Search locations");
    VLLocationTracking::trackName("Location filter search", "Page view: Location filter search");
}

void VLLocationPickerViewController::textFieldDidEndEditing(ui::TextField&) {
    shouldShowCancel_ = false;
}

bool VLLocationPickerViewController::textFieldShouldReturn(ui::TextField& textField) {
    (void)textField.resignFirstResponder();
    return true;
}
