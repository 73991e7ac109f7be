#include "Experiments/Client.h"
#include "StandIn/Journal.h"

#include "StandIn/LocalLog.h"

#include "Foundation/Core/Date.h"
#include "Foundation/IO/Data.h"
#include "Foundation/IO/FileManager.h"

namespace experiments {

namespace {

bool inAudience(const Experiment& experiment, const ns::Value& attributes) {
    for (const auto& [name, accepted] : experiment.audience.members()) {
        bool found = false;
        for (const auto& value : accepted.elements()) {
            found = found || value == attributes[name];
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

} // namespace

DatafileManager::DatafileManager(DatafileConfig config, double fetchInterval)
    : config_(std::move(config)), fetchInterval_(fetchInterval) {}

std::string DatafileManager::savedDatafilePath() const {
    return ns::FileManager::dataDirectory() + "/Experiments/" + config_.sdkKey + ".json";
}

std::optional<std::string> DatafileManager::savedDatafile() const {
    if (auto data = ns::Data::contentsOfFile(savedDatafilePath())) {
        return data->toString();
    }
    return std::nullopt;
}

void DatafileManager::saveDatafile(std::string_view datafile) const {
    (void)ns::FileManager::dataSubdirectory("Experiments");
    (void)ns::FileManager::defaultManager()->createFileAtPath(savedDatafilePath(), ns::Data::fromString(datafile));
}

Client::Client(ProjectConfig config, std::string sdkKey)
    : config_(std::move(config)), log_(std::make_unique<standin::LocalLog>("Experiments", sdkKey + "-events")) {}

Client::~Client() = default;

int Client::bucket(std::string_view userId, std::string_view entityId) {
    // FNV-1a over "user:entity": stable across runs and platforms.
    std::uint32_t hash = 2166136261u;
    const auto mix = [&](std::string_view text) {
        for (const unsigned char c : text) {
            hash = (hash ^ c) * 16777619u;
        }
    };
    mix(userId);
    mix(":");
    mix(entityId);
    return static_cast<int>(hash % 10000);
}

void Client::noteQuestion(std::string_view userId, const ns::Value& attributes) {
    std::lock_guard lock(mutex_);
    lastUserId_ = userId;
    lastAttributes_ = attributes;
}

std::optional<Variation> Client::activate(std::string_view experimentKey, std::string_view userId,
                                          const ns::Value& attributes) {
    noteQuestion(userId, attributes);
    const Experiment* experiment = config_.experimentWithKey(experimentKey);
    if (!experiment || experiment->status != "Running") {
        return std::nullopt;
    }
    const Variation* chosen = nullptr;
    if (const auto forced = experiment->forcedVariations.find(std::string(userId));
        forced != experiment->forcedVariations.end()) {
        chosen = experiment->variationWithKey(forced->second);
    } else if (inAudience(*experiment, attributes)) {
        const int b = bucket(userId, experiment->id);
        for (const auto& [variationId, end] : experiment->trafficAllocation) {
            if (b < end) {
                chosen = experiment->variationWithId(variationId);
                break;
            }
        }
    }
    if (!chosen) {
        return std::nullopt;
    }
    {
        std::lock_guard lock(mutex_);
        activations_.push_back({experiment->key, std::string(userId), chosen->key, attributes});
    }
    log_->append(ns::Value::object({{"type", "activate"},
                                    {"experimentId", experiment->id},
                                    {"experimentKey", experiment->key},
                                    {"variationId", chosen->id},
                                    {"variationKey", chosen->key},
                                    {"userId", std::string(userId)},
                                    {"attributes", attributes},
                                    {"revision", config_.revision()},
                                    {"timestamp", ns::Date::now().timeIntervalSince1970()}}));
    return *chosen;
}

bool Client::isFeatureEnabled(std::string_view featureKey, std::string_view userId, const ns::Value& attributes) {
    noteQuestion(userId, attributes);
    const FeatureFlag* flag = config_.featureFlagWithKey(featureKey);
    return flag && flag->enabled && bucket(userId, flag->key) < flag->rolloutPercentage * 100;
}

std::optional<bool> Client::getFeatureVariableBoolean(std::string_view featureKey, std::string_view variableKey,
                                                      std::string_view userId, const ns::Value& attributes) {
    noteQuestion(userId, attributes);
    const FeatureFlag* flag = config_.featureFlagWithKey(featureKey);
    const ns::Value value = flag ? flag->variables[variableKey] : ns::Value();
    return value.isBool() ? std::optional(value.boolValue()) : std::nullopt;
}

std::optional<std::int64_t> Client::getFeatureVariableInteger(std::string_view featureKey, std::string_view variableKey,
                                                              std::string_view userId, const ns::Value& attributes) {
    noteQuestion(userId, attributes);
    const FeatureFlag* flag = config_.featureFlagWithKey(featureKey);
    const ns::Value value = flag ? flag->variables[variableKey] : ns::Value();
    return value.isIntegral() ? std::optional<std::int64_t>(value.integerValue()) : std::nullopt;
}

std::vector<Activation> Client::activations() const {
    std::lock_guard lock(mutex_);
    return activations_;
}

std::string Client::lastUserId() const {
    std::lock_guard lock(mutex_);
    return lastUserId_;
}

ns::Value Client::lastAttributes() const {
    std::lock_guard lock(mutex_);
    return lastAttributes_;
}

std::string Client::eventLogPath() const {
    return log_->path();
}

Manager::Manager(std::string sdkKey, std::shared_ptr<DatafileManager> datafileManager, std::string defaultDatafile)
    : sdkKey_(std::move(sdkKey)), datafileManager_(std::move(datafileManager)),
      defaultDatafile_(std::move(defaultDatafile)) {}

std::shared_ptr<Client> Manager::initialize() {
    standin::Journal::note("Experiments", "initialize");
    std::optional<ProjectConfig> config;
    if (datafileManager_) {
        if (const auto saved = datafileManager_->savedDatafile()) {
            config = ProjectConfig::parse(*saved);
        }
    }
    if (!config) {
        config = ProjectConfig::parse(defaultDatafile_);
    }
    return config ? std::make_shared<Client>(std::move(*config), sdkKey_) : nullptr;
}

} // namespace experiments
