#pragma once
// The vector seat map's test host, shared by its tests and the gallery: the seat-map bridge as the map sees
// it (the event of venue 401 / configuration 1401, the stored seat map, every report kept) and a tile reader
// that takes the sandbox's generated tilesets straight from its storage folder.

#include "Source/Controllers/EventPage2/VLEventPageSeatMapServiceProvider.h"

#include "SeatMapSupport/SeatMapSamples.h"

#include "VLSeatMap/Models/VLSeatMapModel.h"
#include "VLSeatMap/Models/VLSeatMapUserConfig.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "MapKit/VectorMapView.h"
#include "Sandbox/SandboxServer.h"

#include "Foundation/Dispatch/DispatchQueue.h"

#include <fstream>
#include <iterator>

namespace eventpagemap {

inline constexpr const char* kTilesetBaseURL = "https://maps.velbrin.localhost/storage/tilesets/";

struct Bridge : VLEventPageSeatMapServiceProvider {
    Bridge() {
        auto configuration = std::make_shared<VLVenueConfiguration>();
        configuration->setVenueId("401");
        configuration->setVenueConfigId("1401");
        event_->setVenueConfiguration(configuration);
        model = VLSeatMapModel::initWithDictionary(seatmapsamples::seatMapDocument("401", "1401"));
    }
    std::shared_ptr<VLEvent> event_ = std::make_shared<VLEvent>();
    std::shared_ptr<VLSeatMapModel> model;
    std::shared_ptr<VLSeatMapUserConfig> config = std::make_shared<VLSeatMapUserConfig>();
    std::vector<std::optional<std::vector<std::string>>> reports;
    int ready = 0;

    std::shared_ptr<VLEvent> event() const override { return event_; }
    std::shared_ptr<VLSeatMapModel> seatMapData() const override { return model; }
    std::shared_ptr<VLSeatMapUserConfig> seatMapUserConfig() const override { return config; }
    void didChangeSelectedSections(const std::optional<std::vector<std::string>>& ids) override {
        reports.push_back(ids);
    }
    void viewControllerReadyForService(const std::shared_ptr<ui::ViewController>&) override { ++ready; }
    void didLoadSeatmap(const std::shared_ptr<ui::ViewController>&, bool) override {}
    std::shared_ptr<ui::ViewController> createViewController() override { return nullptr; }
    std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
};

inline std::string storageDir() {
    return sandbox::SandboxServer::defaultStorageDir();
}

// Addresses under the tileset base read from the storage folder, on a later turn of the main queue.
inline void readTilesFromStorage() {
    vmap::VectorTileSource::setTilesetBaseURL(kTilesetBaseURL);
    vmap::MapView::setResourceLoader([](const std::string& url, auto done) {
        const std::string prefix = "https://maps.velbrin.localhost/storage/";
        std::optional<std::string> bytes;
        if (url.starts_with(prefix) && url.find("..") == std::string::npos) {
            std::ifstream in(storageDir() + "/" + url.substr(prefix.size()), std::ios::binary);
            if (in) {
                bytes.emplace(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
        ns::DispatchQueue::main()->async([done, bytes] { done(bytes, bytes ? "" : "status 404"); });
    });
}

} // namespace eventpagemap
