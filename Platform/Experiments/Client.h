#pragma once
// Stand-in of the experiments SDK: a manager initialises a client from the datafile saved by an earlier
// download, else from the default datafile; the client buckets users into variations (forced variations
// first, then a stable hash of user and experiment over the traffic allocation), answers feature flags and
// variables, and reports each activation as the SDK would, by a line in its local log
// (<data>/Experiments/<sdk key>-events.log). It also keeps what it was asked, for tests.

#include "Experiments/ProjectConfig.h"

#include "Foundation/Core/Value.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {
class LocalLog;
}

namespace experiments {

struct DatafileConfig {
    std::optional<std::string> projectId;
    std::string sdkKey;
};

// Downloads nothing here; keeps the file a download would have saved.
class DatafileManager {
public:
    DatafileManager(DatafileConfig config, double fetchInterval);

    [[nodiscard]] const DatafileConfig& datafileConfig() const { return config_; }
    [[nodiscard]] double fetchInterval() const { return fetchInterval_; }
    // <data>/Experiments/<sdk key>.json
    [[nodiscard]] std::string savedDatafilePath() const;
    [[nodiscard]] std::optional<std::string> savedDatafile() const;
    // What a finished download does: the file is used from the next initialisation on.
    void saveDatafile(std::string_view datafile) const;

private:
    DatafileConfig config_;
    double fetchInterval_;
};

struct Activation {
    std::string experimentKey;
    std::string userId;
    std::string variationKey;
    ns::Value attributes;
};

class Client {
public:
    Client(ProjectConfig config, std::string sdkKey);
    ~Client();

    [[nodiscard]] const ProjectConfig& config() const { return config_; }

    // Decides the user's variation and reports the exposure; none when the experiment is unknown, not
    // running, outside its audience or the user falls outside its traffic.
    [[nodiscard]] std::optional<Variation> activate(std::string_view experimentKey, std::string_view userId,
                                                    const ns::Value& attributes);
    [[nodiscard]] bool isFeatureEnabled(std::string_view featureKey, std::string_view userId,
                                        const ns::Value& attributes);
    // None when the flag or the variable is unknown or of another kind.
    [[nodiscard]] std::optional<bool> getFeatureVariableBoolean(std::string_view featureKey,
                                                                std::string_view variableKey, std::string_view userId,
                                                                const ns::Value& attributes);
    [[nodiscard]] std::optional<std::int64_t> getFeatureVariableInteger(std::string_view featureKey,
                                                                        std::string_view variableKey,
                                                                        std::string_view userId,
                                                                        const ns::Value& attributes);

    // --- Inspection (tests) ---
    [[nodiscard]] std::vector<Activation> activations() const;
    // User id and attributes of the most recent question of any kind.
    [[nodiscard]] std::string lastUserId() const;
    [[nodiscard]] ns::Value lastAttributes() const;
    [[nodiscard]] std::string eventLogPath() const;

    // 0...9999, stable for a user and an entity.
    [[nodiscard]] static int bucket(std::string_view userId, std::string_view entityId);

private:
    void noteQuestion(std::string_view userId, const ns::Value& attributes);

    ProjectConfig config_;
    std::unique_ptr<standin::LocalLog> log_;
    mutable std::mutex mutex_;
    std::vector<Activation> activations_;
    std::string lastUserId_;
    ns::Value lastAttributes_;
};

class Manager {
public:
    Manager(std::string sdkKey, std::shared_ptr<DatafileManager> datafileManager, std::string defaultDatafile);

    [[nodiscard]] const std::optional<DatafileConfig>& datafileConfig() const { return datafileConfig_; }
    void setDatafileConfig(DatafileConfig config) { datafileConfig_ = std::move(config); }
    [[nodiscard]] const std::shared_ptr<DatafileManager>& datafileManager() const { return datafileManager_; }

    // The saved datafile when it reads, else the default one; none when neither does.
    [[nodiscard]] std::shared_ptr<Client> initialize();

private:
    std::string sdkKey_;
    std::shared_ptr<DatafileManager> datafileManager_;
    std::string defaultDatafile_;
    std::optional<DatafileConfig> datafileConfig_;
};

} // namespace experiments
