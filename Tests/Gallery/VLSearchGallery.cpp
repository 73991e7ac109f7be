// The search library's results screen, fed by a data controller that answers from made-up events without
// the network: a nearby list still paging (its loading row at the end), and a nearby search that found
// nothing and shows what it found elsewhere.

#include "Gallery.h"

#include "VLSearch/Controllers/VLBaseResultsViewController.h"
#include "VLSearch/Search/DataControllers/VLEventDataController.h"
#include "VLSearch/Search/Models/VLEventList.h"
#include "VLSearch/VLSearchLibrary.h"

#include "VLLocation/Managers/VLLocationManager.h"

#include "VLCore/Search/VLSearchQuery.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include "UIKit/Controls/Label.h"

#include <optional>
#include <string>
#include <vector>

namespace {

struct Sample {
    const char* name;
    const char* venue;
    const char* city;
    const char* country;
};

const std::vector<Sample> kNearby = {
    {"The Lantern Fold - Live", "Lakeshore Field House", "Chicago", "US"},
    {"Static Orchard - Live", "Lakeshore Field House", "Chicago", "US"},
    {"Quietly Orbiting - Live", "Harborline Arena", "New York", "US"},
    {"Marrow & Tide with Nine Paper Cranes", "Harborline Arena", "New York", "US"},
    {"Saltmarsh Choir with The Lantern Fold", "Foghorn Pavilion", "San Francisco", "US"},
    {"Velvet Gravel - Live", "Lakeshore Field House", "Chicago", "US"},
    {"Ottoline Fenwick Trio - Live", "Harborline Arena", "New York", "US"},
    {"Nine Paper Cranes - Live", "Foghorn Pavilion", "San Francisco", "US"},
};

const std::vector<Sample> kElsewhere = {
    {"Marrow & Tide with Nine Paper Cranes", "Millrace Stadium", "Manchester", "GB"},
    {"Velvet Gravel - Live", "Copperkettle Hall", "London", "GB"},
    {"Ottoline Fenwick Trio - Live", "Kesselhaus Buehne", "Berlin", "DE"},
    {"The Lantern Fold - Live", "Millrace Stadium", "Manchester", "GB"},
    {"Quietly Orbiting - Live", "Copperkettle Hall", "London", "GB"},
};

std::shared_ptr<VLEventList> listOf(const std::vector<Sample>& samples, long total) {
    ns::Value events = ns::Value::array();
    long id = 9000001;
    for (const auto& s : samples) {
        events.append(ns::Value::object({{"id", ns::Value(std::to_string(id++))},
                                         {"name", ns::Value(s.name)},
                                         {"venue", ns::Value::object({{"name", ns::Value(s.venue)},
                                                                      {"city", ns::Value(s.city)},
                                                                      {"country", ns::Value(s.country)}})}}));
    }
    return VLEventList::initWithDictionary(ns::Value::object({{"numFound", ns::Value(total)}, {"events", events}}));
}

// Answers the first page of a nearby search with `nearby` (of `total`), of a search without a place with
// `elsewhere`, each on a later turn of the main queue; a later page stays out, so the loading row keeps
// showing.
class SampleEventDataController : public VLEventDataController {
public:
    std::vector<Sample> nearby;
    std::vector<Sample> elsewhere;
    long total = 0;

    void requestWithSearchQuery(const std::shared_ptr<VLSearchQuery>& query, ResponseSuccess success,
                                Failure) override {
        if (query->queryStringForParameter("start").value_or("0") != "0") {
            return;
        }
        const bool near = query->queryStringForParameter("point").has_value();
        auto page = near ? listOf(nearby, total) : listOf(elsewhere, static_cast<long>(elsewhere.size()));
        // On a later turn, as an answer from the network would come.
        ns::DispatchQueue::main()->async([success = std::move(success), page] { success(page); });
    }
};

class GalleryEventResults : public VLBaseResultsViewController {
public:
    std::vector<Sample> nearby;
    std::vector<Sample> elsewhere;
    long total = 0;

    std::shared_ptr<VLBaseDataController> getNewDataController() override {
        auto controller = VLBaseDataController::dataControllerWithDelegate<SampleEventDataController>(
            std::dynamic_pointer_cast<VLBaseDataControllerDelegate>(shared_from_this()), searchQuery());
        controller->nearby = nearby;
        controller->elsewhere = elsewhere;
        controller->total = total;
        return controller;
    }
    std::shared_ptr<VLSearchQuery> searchQuery() override {
        return VLSearchQuery::initWithRules(VLEventDataController::defaultSearchQueryRules());
    }
    void setupTableView() override {
        VLBaseResultsViewController::setupTableView();
        tableView()->registerClass<Cell>("GalleryEventCell");
    }
    std::shared_ptr<ui::TableViewCell> cellForIndexPath(const ui::IndexPath& indexPath) override {
        return tableView()->dequeueReusableCell("GalleryEventCell", indexPath);
    }
    void configureCell(ui::TableViewCell& cell, const std::shared_ptr<ns::Object>& data,
                       const ui::IndexPath&) override {
        const auto event = std::dynamic_pointer_cast<VLEvent>(data);
        cell.textLabel()->setText(event->name().value_or(""));
        const auto& venue = event->venue();
        cell.detailTextLabel()->setText(venue->name().value_or("") + " · " + venue->address()->city().value_or(""));
    }
    std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override {
        return sectionIsData(indexPath.section)
                   ? 56.0
                   : *VLBaseResultsViewController::heightForRowAtIndexPath(table, indexPath);
    }
    std::optional<std::string> titleForSection(long) override { return std::string("Events"); }
    std::optional<std::string> subtitleForSection(long) override {
        return dataController()->isExpandedSearch() ? std::nullopt : std::optional<std::string>("All dates");
    }
    std::string resultsNearLocationString() override { return "Events near %@"; }
    std::string resultsInOtherLocationsString() override { return "Events in other locations"; }
    [[nodiscard]] std::string className() const override { return "GalleryEventResults"; }

    struct Cell : ui::TableViewCell {
        Cell() : ui::TableViewCell(ui::TableViewCellStyleSubtitle, "GalleryEventCell") {}
    };
};

std::shared_ptr<VLLocationModel> cityAt(const char* city, double latitude, double longitude) {
    auto model = VLLocationModel::initWithDictionary(ns::Value::object({{"city", ns::Value(city)},
                                                                        {"countryCode", ns::Value("US")},
                                                                        {"latitude", ns::Value(latitude)},
                                                                        {"longitude", ns::Value(longitude)}}));
    model->setSelectedRadiusInMeters(80467.2);
    return model;
}

std::shared_ptr<ui::ViewController> results(std::shared_ptr<VLLocationModel> place, std::vector<Sample> nearby,
                                            std::vector<Sample> elsewhere, long total) {
    VLSearch::registerLibraryHooks();
    VLLocationManager::setChosenLocation(nullptr);
    VLLocationManager::setChosenLocation(place);
    auto screen = std::make_shared<GalleryEventResults>();
    screen->nearby = std::move(nearby);
    screen->elsewhere = std::move(elsewhere);
    screen->total = total;
    return screen;
}

gallery::Registrar nearby{
    {"vlsearch-results", "VLSearch", [] { return results(cityAt("Chicago", 41.8781, -87.6298), kNearby, {}, 24); },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

gallery::Registrar elsewhere{
    {"vlsearch-results-elsewhere", "VLSearch",
     [] { return results(cityAt("Denver", 39.7392, -104.9903), {}, kElsewhere, 0); },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) { gallery::settle(); }}};

} // namespace
