#pragma once
// Owns the process's tag-manager tracker and turns each impression of the tracking client into a
// dispatch: a view when the impression carries the page-state marker, an event otherwise, named by the
// impression's key, with variable names cleaned to the characters the tag manager takes.

#include "TagManager/Tracker.h"

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"

#include <memory>
#include <string>
#include <string_view>

class TealiumHelper : public ns::Object {
protected:
    struct Private {};

public:
    explicit TealiumHelper(Private);

    [[nodiscard]] static std::shared_ptr<TealiumHelper> shared();
    static void resetSharedForTesting();

    [[nodiscard]] const std::string& environment() const { return environment_; }
    [[nodiscard]] tagmanager::LogLevel logLevel() const { return logLevel_; }
    [[nodiscard]] bool batchingEnabled() const { return batchingEnabled_; }

    // Dispatches one impression; removes the page-state marker from `parameters` when it makes a view.
    void track(std::string_view key, ns::Value& parameters);

    // The name without the characters the tag manager does not take (compared as user-perceived
    // characters, so a letter with a combining mark goes as a whole).
    [[nodiscard]] static std::string cleanedName(std::string_view name);
    // The data-source key: VELBRIN_TAG_MANAGER_DATA_SOURCE_KEY, else the build's key.
    [[nodiscard]] static std::string dataSourceKey();

    [[nodiscard]] tagmanager::Tracker& tracker() { return *tracker_; }
    [[nodiscard]] std::string className() const override { return "TealiumHelper"; }

private:
    std::string environment_ = "prod";
    tagmanager::LogLevel logLevel_ = tagmanager::LogLevel::Silent;
    bool batchingEnabled_ = true;
    std::unique_ptr<tagmanager::Tracker> tracker_;
};
