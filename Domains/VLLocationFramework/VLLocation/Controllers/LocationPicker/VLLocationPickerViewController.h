#pragma once
// The full-screen picker of the place to search around: a map behind a dark overlay with one clear
// circle that stands for the search radius (zooming the map changes the radius), a pill label with the
// radius on the circle's top edge, and below the circle a rounded panel with the city search field and
// the table of places (suggestions, the selected place, the current position, all locations, recent
// places) that slides up over the map while searching. It never dismisses itself: the choice or the
// cancel goes to its delegate, and a choice becomes the chosen location of VLLocationManager.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"
#include "VLUIKit/Views/ImageView/VLCircularBlackoutView.h"

#include "VLCore/Models/VLLocationModel.h"
#include "VLNetwork/VLRequest.h"

#include "CoreLocation/Geocoder.h"

#include "MapKit/DistanceFormatter.h"
#include "MapKit/MapView.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Controls/TableViewDelegate.h"
#include "UIKit/Controls/TextField.h"
#include "UIKit/Controls/TextFieldDelegate.h"
#include "UIKit/Core/LayoutConstraint.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

inline constexpr double VLLocationPickerCircleTopDistance = 80.0;
inline constexpr double VLLocationPickerHorizontalPad = 35.0;
inline constexpr double VLLocationPickerBorderThickness = 3.0;
// Radii at or above this (500 miles) mean all locations: no distance text, no zoom correction.
inline constexpr double VLLocationPickerAllLocationsRadius = 804672.0;

class VLLocationPickerViewController;

class VLLocationPickerViewControllerDelegate {
public:
    virtual ~VLLocationPickerViewControllerDelegate() = default;
    // Both optional. Null means all locations.
    virtual void locationPickerDidSelectLocation(VLLocationPickerViewController& /*picker*/,
                                                 const std::shared_ptr<VLLocationModel>& /*location*/) {}
    virtual void didCancelSelectLocation(VLLocationPickerViewController& /*picker*/) {}
};

class VLLocationPickerViewController : public VLBaseViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate,
                                       public ui::TextFieldDelegate,
                                       public mk::MapViewDelegate {
public:
    VLLocationPickerViewController();
    ~VLLocationPickerViewController() override;
    [[nodiscard]] std::string className() const override { return "VLLocationPickerViewController"; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    [[nodiscard]] std::shared_ptr<VLLocationPickerViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLLocationPickerViewControllerDelegate>& d) { delegate_ = d; }

    // --- Data (the places of the table, the search, the choice) ---
    // One table section; a null entry stands for the device's current position.
    using Section = std::vector<std::shared_ptr<VLLocationModel>>;
    // The search's wait after the last keystroke.
    static constexpr double kSearchDelay = 0.5;

    [[nodiscard]] std::vector<Section>& tableStructure();
    void setTableStructure(std::optional<std::vector<Section>> structure) { tableStructure_ = std::move(structure); }
    [[nodiscard]] std::vector<std::shared_ptr<VLLocationModel>> availableRecentLocations() const;
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<VLLocationModel>>>& suggestedLocations() const {
        return suggestedLocations_;
    }
    [[nodiscard]] const VLRequestPtr& searchRequest() const { return searchRequest_; }
    [[nodiscard]] const std::shared_ptr<cl::Geocoder>& geocoder();
    void performSearch(const std::string& text);
    // The search's answer (nullopt: a failure): replaces, removes or inserts the suggestions section.
    void showSuggestedLocations(const std::optional<std::vector<std::shared_ptr<VLLocationModel>>>& list);
    void clearSuggestions();
    [[nodiscard]] bool containsDuplicatedCityAndCountry(const VLLocationModel& location) const;
    // Null means all locations.
    void didSelectLocation(const std::shared_ptr<VLLocationModel>& location);
    void pressedDone();
    void pressedClose();
    void pressedCancel();
    void didSelectRowAtIndexPath(ui::TableView& tableView, const ui::IndexPath& indexPath) override;
    bool shouldChangeCharactersInRange(ui::TextField& textField, ns::Range range,
                                       std::string_view replacementString) override;

    // --- Selection state ---
    [[nodiscard]] const std::shared_ptr<VLLocationModel>& startingLocation() const { return startingLocation_; }
    [[nodiscard]] const std::shared_ptr<VLLocationModel>& selectedLocation() const { return selectedLocation_; }
    // Takes its radius, rebuilds the table, lowers the panel and re-places the map.
    void setSelectedLocation(const std::shared_ptr<VLLocationModel>& location);
    [[nodiscard]] double selectedRadius() const { return selectedRadius_; }
    void setSelectedRadius(double metres);
    [[nodiscard]] const std::vector<std::shared_ptr<VLLocationModel>>& recentLocations() const {
        return recentLocations_;
    }
    // The centre of the device's country with the whole-world radius; made once per picker.
    [[nodiscard]] const std::shared_ptr<VLLocationModel>& allLocationsModel();

    // --- Circle and map ---
    [[nodiscard]] ui::Point overlayCenterPoint() const;
    // The ground distance the circle's radius covers on the map now.
    [[nodiscard]] double circleRadius() const;
    [[nodiscard]] static double metersBetweenDegreesLatitudeAtLatitude(double latitude);
    // Places the map now and once more 0.1 s later.
    void setupMapCoordinate();
    void setupMapWithCoordinateAnimated();
    void setupRadiusText();
    [[nodiscard]] bool mapReady() const { return mapReady_; }

    void didAddAnnotationViews(mk::MapView& mapView,
                               const std::vector<std::shared_ptr<mk::AnnotationView>>& views) override;
    void didFinishRenderingMap(mk::MapView& mapView, bool fullyRendered) override;
    void regionDidChangeAnimated(mk::MapView& mapView, bool animated) override;

    // --- Sliding panel ---
    [[nodiscard]] double tableViewStartPosition() const;
    [[nodiscard]] double tableViewEndPosition() const;
    void animateUpTable();
    void animateDownTable();
    [[nodiscard]] bool isTableUp() const;
    void setTableContentOffsetWithDesiredOffset(double offset);
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewWillEndDragging(ui::ScrollView& scrollView, ui::Point velocity,
                                   ui::Point& targetContentOffset) override;
    [[nodiscard]] bool shouldShowCancel() const { return shouldShowCancel_; }
    void setShouldShowCancel(bool v) { shouldShowCancel_ = v; }

    // --- Table (the places of the panel) ---
    long numberOfSectionsInTableView(ui::TableView& tableView) override;
    long numberOfRowsInSection(ui::TableView& tableView, long section) override;
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView& tableView,
                                                             const ui::IndexPath& indexPath) override;
    void textFieldDidBeginEditing(ui::TextField& textField) override;
    void textFieldDidEndEditing(ui::TextField& textField) override;
    bool textFieldShouldReturn(ui::TextField& textField) override;

    // Outlets.
    [[nodiscard]] const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& doneButton() const { return doneButton_; }
    [[nodiscard]] const std::shared_ptr<mk::MapView>& mapView() const { return mapView_; }
    [[nodiscard]] const std::shared_ptr<VLCircularBlackoutView>& blackoutView() const { return blackoutView_; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& radiusLabel() const { return radiusLabel_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& radiusLabelTop() const { return radiusLabelTop_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& radiusLabelWidth() const { return radiusLabelWidth_; }
    [[nodiscard]] const std::shared_ptr<ui::ScrollView>& containerScrollView() const { return containerScrollView_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& scrollWidth() const { return scrollWidth_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& scrollHeight() const { return scrollHeight_; }
    [[nodiscard]] const std::shared_ptr<ui::View>& tableContainerView() const { return tableContainerView_; }
    [[nodiscard]] const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& tableTop() const { return tableTop_; }
    [[nodiscard]] const ui::LayoutConstraintPtr& tableHeight() const { return tableHeight_; }
    [[nodiscard]] const std::shared_ptr<ui::ImageView>& searchIcon() const { return searchIcon_; }
    [[nodiscard]] const std::shared_ptr<ui::TextField>& searchField() const { return searchField_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& cancelButton() const { return cancelButton_; }

private:
    void buildViews();
    // The formatter all pickers share (abbreviated units of the locale).
    [[nodiscard]] static const mk::DistanceFormatter& distanceFormatter();
    // Which kind of section a section is, by the order of the design's comparisons.
    enum class SectionKind { Suggestions, Selected, Current, All, Recent };
    [[nodiscard]] SectionKind kindOfSection(const Section& section);
    void selectCurrentLocation();
    void trackByTableState(const std::string& upProp61, const std::optional<std::string>& upProp62,
                           const std::string& downProp61, const std::optional<std::string>& downProp62);

    std::weak_ptr<VLLocationPickerViewControllerDelegate> delegate_;
    std::shared_ptr<VLLocationModel> startingLocation_;
    std::shared_ptr<VLLocationModel> selectedLocation_;
    std::shared_ptr<VLLocationModel> allLocationsModel_;
    std::vector<std::shared_ptr<VLLocationModel>> recentLocations_;
    std::optional<std::vector<std::shared_ptr<VLLocationModel>>> suggestedLocations_;
    std::optional<std::vector<Section>> tableStructure_;
    VLRequestPtr searchRequest_;
    std::uint64_t searchGeneration_ = 0;
    std::shared_ptr<cl::Geocoder> geocoder_;
    double selectedRadius_ = 0;
    bool shouldShowCancel_ = false;
    bool mapReady_ = false;
    double lastSetupHeight_ = 0;
    bool loaded_ = false;
    ui::Point previousContentOffset_;

    std::shared_ptr<ui::Button> closeButton_;
    std::shared_ptr<ui::Button> doneButton_;
    std::shared_ptr<mk::MapView> mapView_;
    std::shared_ptr<VLCircularBlackoutView> blackoutView_;
    std::shared_ptr<ui::Label> radiusLabel_;
    ui::LayoutConstraintPtr radiusLabelTop_;
    ui::LayoutConstraintPtr radiusLabelWidth_;
    std::shared_ptr<ui::ScrollView> containerScrollView_;
    ui::LayoutConstraintPtr scrollWidth_;
    ui::LayoutConstraintPtr scrollHeight_;
    std::shared_ptr<ui::View> tableContainerView_;
    std::shared_ptr<ui::TableView> tableView_;
    ui::LayoutConstraintPtr tableTop_;
    ui::LayoutConstraintPtr tableHeight_;
    std::shared_ptr<ui::ImageView> searchIcon_;
    std::shared_ptr<ui::TextField> searchField_;
    std::shared_ptr<ui::Button> cancelButton_;
};
