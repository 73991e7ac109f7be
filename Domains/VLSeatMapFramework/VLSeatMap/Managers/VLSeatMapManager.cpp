#include "VLSeatMap/Managers/VLSeatMapManager.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"
#include "VLCore/Search/VLSearchQuery.h"

#include "VLNetwork/UIImageView+Extension.h"
#include "VLNetwork/VLNetwork.h"
#include "VLNetwork/VLRequest.h"
#include "VLNetwork/VLURL.h"

#include "VLUtilities/Core/VLData.h"
#include "VLUtilities/Core/VLDictionary.h"
#include "VLUtilities/Core/VLFirebaseManager.h"
#include "VLUtilities/Core/VLShared.h"
#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/Core/VLURLAdditions.h"

#include "VLSeatMap/VLSeatMapImageUtilities.h"

#include "Foundation/Core/NeverDestroyed.h"
#include "Foundation/Core/SharedState.h"
#include "Foundation/IO/NotificationCenter.h"

#include <mutex>
#include <set>

namespace {

const std::string kVenueConfigurationsPath = "/catalog/venues/v3/venueconfigurations";
const std::string kMissing = "(null)";

struct ImageSourceSlot {
    std::mutex mutex;
    std::shared_ptr<VLSeatMapManagerImageSource> source;
};

ImageSourceSlot& imageSourceSlot() {
    static ns::NeverDestroyed<ImageSourceSlot> slot;
    return *slot;
}

void resetImageSource() {
    std::lock_guard lock(imageSourceSlot().mutex);
    imageSourceSlot().source.reset();
}

ns::Value bodyOf(const http::ResponseObject& response) {
    return response.json() ? *response.json() : ns::Value();
}

// The first venue configuration of a catalogue answer, if any.
std::optional<ns::Value> firstConfiguration(const ns::Value& response) {
    const auto list = VLDictionary::arrayValueForKey(response, "venueConfiguration");
    if (!list || list->size() == 0) {
        return std::nullopt;
    }
    return (*list)[0];
}

void postDataFetched() {
    ns::NotificationCenter::defaultCenter()->postNotificationName(VLSeatMapDataFetched);
}

VLRequestPtr venueConfigurationRequest(const std::optional<ns::URL>& url) {
    auto request = VLRequest::requestWithURL(url, VLRequestMethodGET);
    request->setAuthorization(VLRequestAuthorizationAppToken);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Dictionary});
    return request;
}

} // namespace

std::shared_ptr<VLSeatMapManager> VLSeatMapManager::sharedInstance() {
    return vl::shared<VLSeatMapManager>();
}

void VLSeatMapManager::setImageSource(std::shared_ptr<VLSeatMapManagerImageSource> source) {
    ns::enlistSharedState<&resetImageSource>("VLSeatMapManagerImageSource");
    std::lock_guard lock(imageSourceSlot().mutex);
    imageSourceSlot().source = std::move(source);
}

namespace {
// The library's own image utilities, used unless a caller installs another source.
class ImageUtilitiesSource final : public VLSeatMapManagerImageSource {
public:
    std::optional<ns::URL> urlForMapBackgroundImageWithVenueConfigId(const std::optional<std::string>& id) override {
        return VLSeatMapImageUtilities::urlForMapBackgroundImageWithVenueConfigId(id);
    }
    void getNoSeatMapPlaceholderImage(ImageSuccess success, ErrorFailure failure) override {
        VLSeatMapImageUtilities::getNoSeatMapPlaceholderImageWithSuccess(std::move(success), std::move(failure));
    }
};
} // namespace

std::shared_ptr<VLSeatMapManagerImageSource> VLSeatMapManager::imageSource() {
    std::lock_guard lock(imageSourceSlot().mutex);
    if (imageSourceSlot().source) {
        return imageSourceSlot().source;
    }
    static const auto utilities = std::make_shared<ImageUtilitiesSource>();
    return utilities;
}

std::string VLSeatMapManager::keyForVenueId(const std::optional<std::string>& venueId,
                                            const std::optional<std::string>& configId) {
    return venueId.value_or(kMissing) + "-" + configId.value_or(kMissing);
}

void VLSeatMapManager::storeModel(const VLSeatMapModelPtr& model, const std::optional<std::string>& venueId,
                                  const std::optional<std::string>& venueConfigId) {
    model->setVenueId(venueId);
    model->setConfigId(venueConfigId);
    maps_[keyForVenueId(venueId, venueConfigId)] = model;
}

void VLSeatMapManager::getSeatMapDataWithVenueId(const std::optional<std::string>& venueId,
                                                 const std::optional<std::string>& venueConfigId,
                                                 const std::shared_ptr<VLSearchQuery>& searchQuery,
                                                 ModelSuccess success, NetworkFailure failure) {
    auto query = searchQuery;
    if (!query) {
        // The default query names the configuration: without one there is nothing to ask for.
        if (!venueConfigId || venueConfigId->empty()) {
            if (failure) {
                failure(VLNetworkError::invalidArgumentErrorWithArgumentName("venueConfigId", className()));
            }
            return;
        }
        query = VLSearchQuery::initWithRules(ns::Value::object({{"includeMetas", ns::Value(VLString::trueValue())},
                                                                {"venueConfigId", ns::Value(*venueConfigId)},
                                                                {"mapType", ns::Value("2d")}}));
    }
    isLoading_ = true;
    auto request = venueConfigurationRequest(VLURL::host(VLHostKindApp, kVenueConfigurationsPath));
    ns::Value parameters = ns::Value::object();
    for (const auto& [name, value] : VLURLAdditions::vlQueryParameters(query->urlComponents())) {
        parameters.set(name, ns::Value(value));
    }
    request->setParameters(std::move(parameters));
    std::weak_ptr<VLSeatMapManager> weak = selfAs<VLSeatMapManager>();
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [weak, venueId, venueConfigId, success](const http::ResponseObject& response) {
            const auto configuration = firstConfiguration(bodyOf(response));
            auto model = VLSeatMapModel::initWithDictionary(
                configuration ? VLDictionary::valueForKeyPath(*configuration, "sectionZoneMetas") : std::nullopt);
            if (auto self = weak.lock()) {
                self->storeModel(model, venueId, venueConfigId);
                self->isLoading_ = false;
            } else {
                model->setVenueId(venueId);
                model->setConfigId(venueConfigId);
            }
            if (success) {
                success(model);
            }
            postDataFetched();
        },
        [weak, failure](const VLNetworkErrorPtr& error) {
            if (auto self = weak.lock()) {
                self->isLoading_ = false;
            }
            if (failure) {
                failure(error);
            }
        });
}

void VLSeatMapManager::getRowLevelSeatMapDataWithVenueId(const std::optional<std::string>& venueId,
                                                         const std::optional<std::string>& venueConfigId,
                                                         ModelSuccess success, ErrorFailure failure) {
    isLoading_ = true;
    const std::string child =
        "shared/seatmap/" + venueId.value_or(kMissing) + "-" + venueConfigId.value_or(kMissing) + ".json.gz";
    std::weak_ptr<VLSeatMapManager> weak = selfAs<VLSeatMapManager>();
    VLFirebaseManager::sharedManager()->storageReferenceForChild(
        child, VLSeatMapRowLevelFileMaxSize,
        [weak, venueId, venueConfigId, success, failure](const std::optional<ns::Data>& data,
                                                         const ns::ErrorPtr& error) {
            auto fail = [&](const ns::ErrorPtr& reason) {
                if (auto self = weak.lock()) {
                    self->isLoading_ = false;
                }
                if (failure) {
                    failure(reason);
                }
            };
            if (!data) {
                fail(error);
                return;
            }
            ns::ErrorPtr gunzipError;
            const auto unpacked = VLData::gunzippedData(*data, &gunzipError);
            if (gunzipError || !unpacked || unpacked->length() == 0) {
                fail(gunzipError);
                return;
            }
            std::string reason;
            const auto document = ns::Value::parseJSON(unpacked->toString(), false, &reason);
            if (!document) {
                fail(ns::Error::make(ns::NSCocoaErrorDomain, ns::NSPropertyListReadCorruptError,
                                     ns::Value::object({{ns::NSLocalizedDescriptionKey,
                                                         ns::Value("The data couldn’t be read because it isn’t in "
                                                                   "the correct format.")},
                                                        {ns::NSDebugDescriptionErrorKey, ns::Value(reason)}})));
                return;
            }
            auto model = VLSeatMapModel::initWithDictionary(document);
            if (auto self = weak.lock()) {
                self->storeModel(model, venueId, venueConfigId);
                self->isLoading_ = false;
            }
            if (success) {
                success(model);
            }
            postDataFetched();
        });
}

void VLSeatMapManager::loadSeatMapModel(const std::optional<ns::Value>& document,
                                        const std::optional<std::string>& venueId,
                                        const std::optional<std::string>& venueConfigId) {
    if (!maps_.contains(keyForVenueId(venueId, venueConfigId))) {
        storeModel(VLSeatMapModel::initWithDictionary(document), venueId, venueConfigId);
    }
    isLoading_ = false;
}

VLSeatMapModelPtr VLSeatMapManager::mapDataForVenueId(const std::optional<std::string>& venueId,
                                                      const std::optional<std::string>& venueConfigId) const {
    const auto found = maps_.find(keyForVenueId(venueId, venueConfigId));
    return found == maps_.end() ? nullptr : found->second;
}

void VLSeatMapManager::getZoneListForVenueConfigId(const std::optional<std::string>& venueConfigId, ZoneSuccess success,
                                                   NetworkFailure failure) {
    if (!venueConfigId || venueConfigId->empty()) {
        if (failure) {
            failure(VLNetworkError::invalidArgumentErrorWithArgumentName("venueConfigId", className()));
        }
        return;
    }
    std::optional<ns::URL> url = VLURL::host(VLHostKindApp, kVenueConfigurationsPath);
    if (url) {
        url = VLURLAdditions::urlByAppendingParameters(
            *url, VLURLAdditions::Parameters{{VLVenueConfigIdKey, *venueConfigId},
                                             {"isSectionZoneRequired", VLString::trueValue()}});
    }
    VLNetwork::sharedInstance()->makeRequest(
        venueConfigurationRequest(url),
        [success](const http::ResponseObject& response) {
            std::vector<std::shared_ptr<VLZone>> zones;
            if (const auto configuration = firstConfiguration(bodyOf(response))) {
                const auto list = VLDictionary::arrayValueForKey(*configuration, "seatingZones");
                if (VLDictionary::boolValueForKey(*configuration, "isSectionMapped") && list) {
                    std::set<std::string> seen;
                    for (std::size_t i = 0; i < list->size(); ++i) {
                        const ns::Value element = (*list)[i];
                        const auto id = VLDictionary::stringValueForKey(element, "id");
                        const auto name = VLDictionary::stringValueForKey(element, "name");
                        if (!id || id->empty() || !name || name->empty() || !seen.insert(*id).second) {
                            continue;
                        }
                        auto zone = std::make_shared<VLZone>();
                        zone->setZoneId(*id);
                        zone->setZoneName(*name);
                        zones.push_back(std::move(zone));
                    }
                }
            }
            if (success) {
                success(zones);
            }
        },
        std::move(failure));
}

void VLSeatMapManager::getMapImageForURL(const std::optional<ns::URL>& url, ImageSuccess success,
                                         NetworkFailure failure) {
    const std::string urlText = url ? url->absoluteString() : kMissing;
    // Callers receive an image either way: the map, else the placeholder.
    auto placeholder = [success, failure, urlText](bool requested) {
        auto source = imageSource();
        auto fail = [failure, urlText, requested](const ns::ErrorPtr& error) {
            if (!failure) {
                return;
            }
            const std::string description = requested ? "Cannot download static seatmap url " + urlText
                                                      : "Cannot download static seatmap url " + urlText + " with err " +
                                                            (error ? error->description() : kMissing);
            failure(VLNetworkError::errorWithCode(0, description, ns::Value::object()));
        };
        if (!source) {
            fail(nullptr);
            return;
        }
        source->getNoSeatMapPlaceholderImage(
            [success](const std::shared_ptr<ui::Image>& image) {
                if (success) {
                    success(image);
                }
            },
            fail);
    };
    if (!url) {
        placeholder(false);
        return;
    }
    auto request = VLRequest::requestWithURL(url, VLRequestMethodGET);
    request->setAuthorization(VLRequestAuthorizationNone);
    request->setResponseSerializer(VLResponseSerializerTypeImage);
    request->setExpectedResponseTypes(std::set<VLResponseClass>{VLResponseClass::Image});
    VLNetwork::sharedInstance()->makeRequest(
        request,
        [success, placeholder](const http::ResponseObject& response) {
            if (auto image = UIImageViewExtension::viewImage(response.object())) {
                if (success) {
                    success(image);
                }
                return;
            }
            placeholder(true);
        },
        [placeholder](const VLNetworkErrorPtr&) { placeholder(true); });
}

void VLSeatMapManager::getStaticMapImageForEvent(const std::shared_ptr<VLEvent>& event, ImageSuccess success,
                                                 NetworkFailure failure) {
    std::optional<ns::URL> url;
    if (event) {
        url = event->venueMapURLForHost(VLNetwork::sharedInstance()->domain());
    }
    getMapImageForURL(url, std::move(success), std::move(failure));
}

void VLSeatMapManager::getInteractiveMapImageForEvent(const std::shared_ptr<VLEvent>& event, ImageSuccess success,
                                                      NetworkFailure failure) {
    std::optional<std::string> configId;
    if (event && event->venueConfiguration()) {
        configId = event->venueConfiguration()->venueConfigId();
    }
    const auto source = imageSource();
    getMapImageForURL(source ? source->urlForMapBackgroundImageWithVenueConfigId(configId) : std::nullopt,
                      std::move(success), std::move(failure));
}
