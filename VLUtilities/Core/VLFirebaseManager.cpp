#include "VLUtilities/Core/VLFirebaseManager.h"

#include "StandIn/Journal.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/URL.h"
#include "Foundation/Net/HTTPURLResponse.h"
#include "Foundation/Net/URLSession.h"

namespace {

ns::ErrorPtr firebaseError(long code, const std::string& description) {
    return ns::Error::make(VLFirebaseManagerErrorDomain, code,
                           ns::Value::object({{ns::NSLocalizedDescriptionKey, description}}));
}

std::optional<ns::Value> readJSON(std::string_view resource) {
    std::optional<std::string> path;
    if (!resource.empty() && resource.front() == '/') {
        path = std::string(resource);
    } else {
        std::string name(resource);
        if (ns::text::hasSuffix(name, ".json")) {
            name.resize(name.size() - 5);
        }
        path = ns::Bundle::mainBundle()->pathForResource(name, "json");
    }
    if (!path) {
        return std::nullopt;
    }
    const auto data = ns::Data::contentsOfFile(*path);
    return data ? ns::Value::parseJSON(data->toString()) : std::nullopt;
}

void deliver(VLFirebaseManager::StorageCompletion completion, std::optional<ns::Data> data, ns::ErrorPtr error) {
    ns::DispatchQueue::main()->async([completion = std::move(completion), data = std::move(data),
                                      error = std::move(error)] { completion(data, error); });
}

// Each path component percent-encoded; "." and ".." refused so a child never leaves its root.
std::optional<std::string> encodedChild(std::string_view child) {
    std::string encoded;
    for (const auto& part : ns::text::componentsSeparatedByString(child, "/")) {
        if (part.empty()) {
            continue;
        }
        if (part == "." || part == "..") {
            return std::nullopt;
        }
        encoded += (encoded.empty() ? "" : "/") +
                   ns::text::addingPercentEncoding(part, ns::CharacterSet::URLPathAllowedCharacterSet().removing("/"));
    }
    return encoded.empty() ? std::nullopt : std::optional(encoded);
}

} // namespace

std::shared_ptr<VLFirebaseManager> VLFirebaseManager::sharedManager() {
    return vl::shared<VLFirebaseManager>();
}
void VLFirebaseManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLFirebaseManager>();
}

bool VLFirebaseManager::initializeWithPathForResource(std::string_view resource) {
    standin::Journal::note("CloudServices", "initialize");
    auto document = readJSON(resource);
    auto manager = sharedManager();
    std::lock_guard lock(manager->mutex_);
    manager->services_ = document;
    return document.has_value();
}

void VLFirebaseManager::initializeStorageWithURLString(std::string_view urlString) {
    standin::Journal::note("CloudServices", "initializeStorage");
    auto manager = sharedManager();
    std::lock_guard lock(manager->mutex_);
    manager->storageURL_ = std::string(urlString);
}

bool VLFirebaseManager::initializeRemoteConfig(std::string_view defaultsResource) {
    standin::Journal::note("CloudServices", "initializeRemoteConfig");
    auto document = readJSON(defaultsResource);
    auto manager = sharedManager();
    std::lock_guard lock(manager->mutex_);
    manager->remoteConfig_ = document;
    return document.has_value();
}

std::optional<ns::Value> VLFirebaseManager::servicesConfiguration() const {
    std::lock_guard lock(mutex_);
    return services_;
}

std::optional<ns::Value> VLFirebaseManager::remoteConfigData() const {
    std::lock_guard lock(mutex_);
    return remoteConfig_;
}

void VLFirebaseManager::setRemoteConfigData(const std::optional<ns::Value>& document) {
    std::lock_guard lock(mutex_);
    remoteConfig_ = document;
}

void VLFirebaseManager::storageReferenceForChild(std::string_view child, std::size_t maxSize,
                                                 StorageCompletion completion) {
    if (!completion) {
        return;
    }
    std::string root;
    {
        std::lock_guard lock(mutex_);
        root = storageURL_;
    }
    const auto path = encodedChild(child);
    if (!path) {
        deliver(std::move(completion), std::nullopt,
                firebaseError(VLFirebaseErrorObjectNotFound, "The storage path is not valid."));
        return;
    }
    if (root.empty()) {
        deliver(std::move(completion), std::nullopt,
                firebaseError(VLFirebaseErrorNotConfigured, "Cloud storage has not been set up."));
        return;
    }
    while (!root.empty() && root.back() == '/') {
        root.pop_back();
    }
    const auto url = ns::URL::URLWithString(root + "/" + *path);
    const auto scheme = url ? url->scheme().value_or("") : "";
    if (scheme == "file") {
        auto data = ns::Data::contentsOfFile(url->path());
        if (!data) {
            deliver(std::move(completion), std::nullopt,
                    firebaseError(VLFirebaseErrorObjectNotFound, "No storage object at " + std::string(child) + "."));
        } else if (data->length() > maxSize) {
            deliver(std::move(completion), std::nullopt,
                    firebaseError(VLFirebaseErrorObjectTooLarge, "The storage object is larger than allowed."));
        } else {
            deliver(std::move(completion), std::move(data), nullptr);
        }
        return;
    }
    if (scheme != "https" && scheme != "http") {
        deliver(std::move(completion), std::nullopt,
                firebaseError(VLFirebaseErrorUnreachable, "The storage bucket cannot be reached from this build."));
        return;
    }
    const std::string childText(child);
    auto task = ns::URLSession::sharedSession()->dataTaskWithURL(
        *url, [completion, maxSize, childText](const std::optional<ns::Data>& data,
                                               const ns::HTTPURLResponsePtr& response, const ns::ErrorPtr& error) {
            if (error) {
                deliver(completion, std::nullopt, error);
            } else if (!response || response->statusCode() == 404) {
                deliver(completion, std::nullopt,
                        firebaseError(VLFirebaseErrorObjectNotFound, "No storage object at " + childText + "."));
            } else if (response->statusCode() >= 400) {
                deliver(completion, std::nullopt,
                        firebaseError(VLFirebaseErrorUnreachable,
                                      "Cloud storage answered " + std::to_string(response->statusCode()) + "."));
            } else if (data && data->length() > maxSize) {
                deliver(completion, std::nullopt,
                        firebaseError(VLFirebaseErrorObjectTooLarge, "The storage object is larger than allowed."));
            } else {
                deliver(completion, data.value_or(ns::Data()), nullptr);
            }
        });
    task->resume();
}
