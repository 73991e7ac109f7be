#pragma once
// The cloud-services manager: the services configuration, the remote configuration document (the shipped
// defaults until a fetched one replaces them) and file storage. Storage objects are read from the storage
// URL: https (the sandbox marketplace serves them), file:// (a local folder), or a "gs://" bucket, which
// this build cannot reach and answers with an error.

#include "Foundation/Core/Error.h"
#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

inline const std::string VLFirebaseManagerErrorDomain = "VLFirebaseManagerErrorDomain";
enum : long {
    VLFirebaseErrorNotConfigured = 1,
    VLFirebaseErrorObjectNotFound = 2,
    VLFirebaseErrorObjectTooLarge = 3,
    VLFirebaseErrorUnreachable = 4,
};

class VLFirebaseManager : public ns::Object {
public:
    using StorageCompletion = std::function<void(const std::optional<ns::Data>& data, const ns::ErrorPtr& error)>;

    [[nodiscard]] static std::shared_ptr<VLFirebaseManager> sharedManager();
    static void resetSharedInstanceForTesting();

    // Reads the services configuration (Resources/JSON/<name>.json, or a path); false when unreadable.
    static bool initializeWithPathForResource(std::string_view resource);
    // "gs://bucket", "https://host/path" or "file:///folder".
    static void initializeStorageWithURLString(std::string_view urlString);
    // The remote configuration defaults (Resources/JSON/<name>.json).
    static bool initializeRemoteConfig(std::string_view defaultsResource);

    [[nodiscard]] std::optional<ns::Value> servicesConfiguration() const;
    // The remote configuration document; none when there is none.
    [[nodiscard]] std::optional<ns::Value> remoteConfigData() const;
    void setRemoteConfigData(const std::optional<ns::Value>& document);

    // Fetches the object at the child path, refusing more than maxSize bytes; the completion runs on the
    // main queue with the data or an error.
    void storageReferenceForChild(std::string_view child, std::size_t maxSize, StorageCompletion completion);

    [[nodiscard]] std::string className() const override { return "VLFirebaseManager"; }

private:
    mutable std::mutex mutex_;
    std::optional<ns::Value> services_;
    std::optional<ns::Value> remoteConfig_;
    std::string storageURL_;
};
