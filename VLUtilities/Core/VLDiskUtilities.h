#pragma once
// The app's disk store: archived objects and JSON documents by key, one file per key under
// <cache>/VLDiskUtilities. A damaged file is set aside and reads as nothing.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/KeyedUnarchiver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class VLDiskUtilities : public ns::Object {
public:
    // Files under `directory`; empty means <cache>/VLDiskUtilities.
    explicit VLDiskUtilities(std::string directory = {});

    [[nodiscard]] static std::shared_ptr<VLDiskUtilities> sharedInstance();
    static void resetSharedInstanceForTesting();

    // Archives and stores; true when stored. nullptr removes the key (true when nothing is left).
    bool setObject(const std::shared_ptr<const ns::Object>& object, std::string_view key);
    // The object decoded with only the allowed classes; nullptr when absent, unreadable or of another class.
    [[nodiscard]] std::shared_ptr<ns::Object> objectForKey(std::string_view key,
                                                           const ns::KeyedUnarchiver::ClassSet& classes) const;
    // JSON-shaped documents (dictionaries, arrays, nulls, scalars); none removes.
    bool setValue(const std::optional<ns::Value>& value, std::string_view key);
    [[nodiscard]] std::optional<ns::Value> valueForKey(std::string_view key) const;
    bool removeObjectForKey(std::string_view key);

    // The file of a key (keys are percent-encoded into one file name).
    [[nodiscard]] std::string pathForKey(std::string_view key) const;
    [[nodiscard]] const std::string& directory() const { return directory_; }

    [[nodiscard]] std::string className() const override { return "VLDiskUtilities"; }

private:
    std::optional<ns::Data> readArchive(std::string_view key) const;

    std::string directory_;
};
