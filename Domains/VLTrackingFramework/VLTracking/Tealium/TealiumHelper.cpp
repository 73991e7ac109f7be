#include "VLTracking/Tealium/TealiumHelper.h"

#include "VLTracking/VLTrackingConstants.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Text.h"

#include <cstdlib>

namespace {

bool isAllowed(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' ||
           c == '[' || c == ']' || c == '.';
}

// The one instance; the initialiser stays private to everyone else.
struct SharedTealiumHelper : TealiumHelper {
    SharedTealiumHelper() : TealiumHelper(Private{}) {}
};

} // namespace

TealiumHelper::TealiumHelper(Private) {
    tagmanager::Config config("velbrin", "main", environment_, dataSourceKey());
    config.logLevel = logLevel_;
    config.batchingEnabled = batchingEnabled_;
    config.batchSize = 10;
    config.dispatchAfter = 25;
    config.dispatchQueueLimit = 100;
    config.dispatchExpirationDays = 5;
    config.dispatchers = {tagmanager::Dispatcher::Collect, tagmanager::Dispatcher::RemoteCommands};
    tracker_ = std::make_unique<tagmanager::Tracker>(std::move(config));
}

std::shared_ptr<TealiumHelper> TealiumHelper::shared() {
    return vl::shared<SharedTealiumHelper>();
}

void TealiumHelper::resetSharedForTesting() {
    vl::resetShared<SharedTealiumHelper>();
}

std::string TealiumHelper::dataSourceKey() {
    const char* key = std::getenv("VELBRIN_TAG_MANAGER_DATA_SOURCE_KEY");
    return key && *key ? key : "v3lb7n";
}

std::string TealiumHelper::cleanedName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    bool ascii = true;
    for (const unsigned char c : name) {
        ascii = ascii && c < 0x80;
    }
    if (ascii) {
        for (const unsigned char c : name) {
            if (isAllowed(c)) {
                out.push_back(static_cast<char>(c));
            }
        }
        return out;
    }
    const std::size_t length = ns::text::utf16Length(name);
    for (std::size_t index = 0; index < length;) {
        const ns::Range range = ns::text::rangeOfComposedCharacterSequenceAtIndex(name, index);
        const std::string character = ns::text::substring(name, range);
        if (character.size() == 1 && isAllowed(static_cast<unsigned char>(character[0]))) {
            out += character;
        }
        index = range.location + std::max<std::size_t>(range.length, 1);
    }
    return out;
}

void TealiumHelper::track(std::string_view key, ns::Value& parameters) {
    const bool isView = parameters[kTrackingTrackType].asString() == kTrackingTrackState;
    if (isView) {
        parameters.remove(kTrackingTrackType);
    }
    // Two names that clean to the same text keep one value; which one is not defined.
    ns::Value dataLayer = ns::Value::object();
    for (const auto& [name, value] : parameters.members()) {
        dataLayer.set(cleanedName(name), value);
    }
    tracker_->track(isView ? tagmanager::Dispatch::view(std::string(key), std::move(dataLayer))
                           : tagmanager::Dispatch::event(std::string(key), std::move(dataLayer)));
}
