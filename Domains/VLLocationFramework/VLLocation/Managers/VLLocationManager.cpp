#include "VLLocation/Managers/VLLocationManager.h"

#include "VLTracking/Models/VLTrackingClient.h"

#include "VLCore/Managers/VLI18nConfigurationManager.h"
#include "VLCore/Managers/VLLocationModelManager.h"

#include "VLUtilities/Core/VLLocale.h"
#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/KeyedArchiver.h"
#include "Foundation/IO/KeyedUnarchiver.h"
#include "Foundation/IO/NotificationCenter.h"
#include "Foundation/IO/UserDefaults.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Process-wide state of the class: the pending one-shot requests and the migration's once-flag. Reset
// with the shared instance, which is how tests simulate a new process.
struct ClassState {
    std::mutex mutex;
    std::vector<VLLocationManager::PendingRequest> pending;
    std::optional<std::once_flag> migration{std::in_place};
};

ClassState& classState() {
    static ns::NeverDestroyed<ClassState> state; // completions may still arrive while exit() runs
    return *state;
}

std::shared_ptr<ns::UserDefaults> defaults() {
    return ns::UserDefaults::standardUserDefaults();
}

const ns::KeyedUnarchiver::ClassSet& singleLocationClasses() {
    static const ns::KeyedUnarchiver::ClassSet classes{"VLLocationModel", "CLLocation"};
    return classes;
}

// Null removes the key.
void storeArchive(const std::shared_ptr<const ns::Object>& object, const std::string& key) {
    if (!object) {
        defaults()->removeObjectForKey(key);
        return;
    }
    if (auto data = ns::KeyedArchiver::archivedDataWithRootObject(object)) {
        defaults()->setObject(ns::PropertyValue(std::move(*data)), key);
    }
}

VLLocationManager::LocationPtr readLocation(const std::string& key) {
    const auto data = defaults()->dataForKey(key);
    if (!data) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<VLLocationModel>(
        ns::KeyedUnarchiver::unarchivedObjectOfClasses(singleLocationClasses(), *data));
}

// The recent list is archived as the list itself under the root key, the form the old file has.
std::optional<ns::Data> archiveList(const std::vector<VLLocationManager::LocationPtr>& list) {
    ns::KeyedArchiver archiver(true);
    archiver.encodeObjects(list, "root");
    return archiver.encodedData();
}

std::optional<std::vector<VLLocationManager::LocationPtr>> decodeList(const ns::Data& data) {
    ns::KeyedUnarchiver unarchiver(data);
    if (!unarchiver.isValid()) {
        return std::nullopt;
    }
    unarchiver.setRequiresSecureCoding(true);
    auto list = unarchiver.decodeArrayOfObjectsOfClass<VLLocationModel>("root");
    if (!list || unarchiver.error()) {
        return std::nullopt;
    }
    return list;
}

// The coordinate pair as its two number descriptions, full precision.
std::string coordinatePair(const cl::LocationCoordinate2D& coordinate) {
    return ns::format("%@,%@", ns::numberDescription(coordinate.latitude), ns::numberDescription(coordinate.longitude));
}

} // namespace

// Forwards the location service's callbacks; owned by the shared instance, held weakly by the
// platform managers, so a callback after a reset reaches nothing.
class VLLocationManager::Delegate : public cl::LocationManagerDelegate {
public:
    explicit Delegate(VLLocationManager& owner) : owner_(owner) {}
    void didUpdateLocations(cl::LocationManager& manager,
                            const std::vector<std::shared_ptr<const cl::Location>>& locations) override {
        owner_.locationManagerDidUpdateLocations(manager, locations);
    }
    void didFailWithError(cl::LocationManager& manager, const ns::ErrorPtr& error) override {
        owner_.locationManagerDidFailWithError(manager, error);
    }

private:
    VLLocationManager& owner_;
};

VLLocationManager::VLLocationManager() : delegate_(std::make_shared<Delegate>(*this)) {}

std::shared_ptr<VLLocationManager> VLLocationManager::sharedInstance() {
    ns::enlistSharedState<&VLLocationManager::resetSharedInstanceForTesting>("VLLocationManager");
    return vl::shared<VLLocationManager>();
}

void VLLocationManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLLocationManager>();
    std::vector<PendingRequest> dropped;
    {
        std::lock_guard lock(classState().mutex);
        dropped.swap(classState().pending);
        classState().migration.emplace();
    }
}

// --- Stored state ------------------------------------------------------------------------------------

std::string VLLocationManager::oldLocationDataPath() {
    // The application-support folder of this platform is "<data>/Application Support".
    return ns::FileManager::dataDirectory() + "/Application Support/" + VLLocationManagerOldDataFileName;
}

void VLLocationManager::migrateOldLocationData() {
    ns::enlistSharedState<&VLLocationManager::resetSharedInstanceForTesting>("VLLocationManager");
    std::once_flag* flag = nullptr;
    {
        std::lock_guard lock(classState().mutex);
        flag = &*classState().migration;
    }
    std::call_once(*flag, [] {
        const auto path = oldLocationDataPath();
        const auto files = ns::FileManager::defaultManager();
        auto data = files->contentsAtPath(path);
        if (!data) {
            return;
        }
        (void)files->removeItemAtPath(path);
        defaults()->setObject(ns::PropertyValue(*data), VLRecentLocationsKey);
        const auto list = decodeList(*data);
        storeArchive(list && !list->empty() ? list->front() : nullptr, VLUserLocationKey);
    });
}

VLLocationManager::LocationPtr VLLocationManager::chosenLocation() {
    migrateOldLocationData();
    return readLocation(VLUserLocationKey);
}

void VLLocationManager::setChosenLocation(const LocationPtr& location) {
    migrateOldLocationData();
    const auto current = chosenLocation();
    if (!current && !location) {
        return;
    }
    if (current && location && current->isEqual(location.get())) {
        return;
    }
    const double radiusDifference = std::fabs((current ? current->selectedRadiusInMeters() : 0.0) -
                                              (location ? location->selectedRadiusInMeters() : 0.0));
    if (current && location && current->location() && location->location()) {
        const double distance = current->location()->distanceFromLocation(*location->location());
        if (distance <= VLLocationManagerSamePlaceDistance &&
            radiusDifference <= VLLocationManagerSamePlaceRadiusDifference) {
            return;
        }
    }
    storeArchive(location, VLUserLocationKey);
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLUserLocationDidUpdateNotification, location);
    if (!location) {
        return;
    }
    auto recent = location->copy();
    recent->setIsGPSLocation(false);
    if (!recent->isEmpty()) {
        addRecentLocation(recent);
    }
}

VLLocationManager::LocationPtr VLLocationManager::physicalLocation() {
    return readLocation(VLPhysicalLocationKey);
}

void VLLocationManager::setPhysicalLocation(const LocationPtr& location) {
    storeArchive(location, VLPhysicalLocationKey);
    ns::DispatchQueue::main()->async([location] {
        ns::NotificationCenter::defaultCenter()->postNotificationName(VLPhysicalLocationDidUpdateNotification,
                                                                      location);
    });
}

std::vector<VLLocationManager::LocationPtr> VLLocationManager::recentLocations() {
    migrateOldLocationData();
    const auto data = defaults()->dataForKey(VLRecentLocationsKey);
    if (!data) {
        return {};
    }
    return decodeList(*data).value_or(std::vector<LocationPtr>{});
}

void VLLocationManager::addRecentLocation(const LocationPtr& location) {
    if (!location) {
        return;
    }
    std::vector<LocationPtr> list;
    for (const auto& entry : recentLocations()) {
        if (entry->hasSameNameAs(*location)) {
            continue;
        }
        const bool listed =
            std::any_of(list.begin(), list.end(), [&](const LocationPtr& kept) { return kept->hasSameNameAs(*entry); });
        if (!listed) {
            list.push_back(entry);
        }
    }
    list.insert(list.begin(), location);
    if (list.size() > VLLocationManagerRecentMaximum) {
        list.pop_back();
    }
    if (auto data = archiveList(list)) {
        defaults()->setObject(ns::PropertyValue(std::move(*data)), VLRecentLocationsKey);
    }
}

// --- Device position ---------------------------------------------------------------------------------

std::vector<VLLocationManager::PendingRequest> VLLocationManager::locationManagers() {
    std::lock_guard lock(classState().mutex);
    return classState().pending;
}

std::size_t VLLocationManager::pendingRequestCount() {
    std::lock_guard lock(classState().mutex);
    return classState().pending.size();
}

std::shared_ptr<cl::LocationManager> VLLocationManager::standardLocationManager() {
    auto manager = std::make_shared<cl::LocationManager>();
    manager->setDelegate(delegate_);
    manager->setDesiredAccuracy(cl::kCLLocationAccuracyThreeKilometers);
    return manager;
}

void VLLocationManager::getUserLocation(Completion completion) {
    auto manager = standardLocationManager();
    std::lock_guard lock(classState().mutex);
    classState().pending.emplace_back(manager, std::move(completion));
    // Callbacks come on a later turn of the run loop, so asking under the lock is safe.
    manager->requestLocation();
}

VLLocationManager::Completion VLLocationManager::finishRequest(const cl::LocationManager& manager) {
    std::lock_guard lock(classState().mutex);
    auto& pending = classState().pending;
    const auto found = std::find_if(pending.begin(), pending.end(),
                                    [&](const PendingRequest& request) { return request.first.get() == &manager; });
    if (found == pending.end()) {
        return nullptr;
    }
    auto completion = std::move(found->second);
    pending.erase(found);
    return completion;
}

void VLLocationManager::locationManagerDidUpdateLocations(
    cl::LocationManager& manager, const std::vector<std::shared_ptr<const cl::Location>>& locations) {
    auto completion = finishRequest(manager);
    if (locations.empty()) {
        // The service never reports an empty list; answer as a failure rather than leave the caller waiting.
        if (completion) {
            completion(nullptr);
        }
        return;
    }
    const auto position = locations.back();
    VLTrackingClient::sharedClient()->queueImpressionByKey(
        std::nullopt, ns::Value::object({{kTrackingEVar94, ns::Value(coordinatePair(position->coordinate()))}}));

    auto physical = std::make_shared<VLLocationModel>();
    physical->setLocation(position);
    physical->setIsGPSLocation(true);
    setPhysicalLocation(physical);

    VLLocationModelManager::sharedInstance()->getLocationNearCoordinate(
        position->coordinate(),
        [completion, physical](const LocationPtr& place) {
            if (!completion) {
                return;
            }
            if (place) {
                place->setIsGPSLocation(true);
                completion(place);
            } else {
                completion(physical);
            }
        },
        [completion](const VLNetworkErrorPtr&) {
            if (completion) {
                completion(nullptr);
            }
        });
}

void VLLocationManager::locationManagerDidFailWithError(cl::LocationManager& manager, const ns::ErrorPtr&) {
    if (auto completion = finishRequest(manager)) {
        completion(nullptr);
    }
}

// --- UK default --------------------------------------------------------------------------------------

VLLocationManager::LocationPtr VLLocationManager::ukDefaultLocation() {
    return VLLocationModel::initWithDictionary(
        ns::Value::object({{"city", ns::Value("London")},
                           {"state", ns::Value("England")},
                           {"stateCode", ns::Value("ENG")},
                           {"countryCode", ns::Value(NSLocaleCountryCode_GreatBritain)},
                           {"country", ns::Value("United Kingdom")},
                           {"latitude", ns::Value("51.50853")},
                           {"longitude", ns::Value("-0.12573999999999999")}}));
}

void VLLocationManager::initChosenLocationForUK() {
    if (!VLI18nConfigurationManager::sharedInstance()->deviceConfiguration()->isUKSite()) {
        return;
    }
    const auto chosen = chosenLocation();
    if (!chosen) {
        setChosenLocation(ukDefaultLocation());
        return;
    }
    if (chosen->countryCode() == NSLocaleCountryCode_GreatBritain) {
        return;
    }
    for (const auto& recent : recentLocations()) {
        if (recent->countryCode() == NSLocaleCountryCode_GreatBritain) {
            setChosenLocation(recent);
            return;
        }
    }
}
