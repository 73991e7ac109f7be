#include "VLUtilities/Core/VLDiskUtilities.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/CharacterSet.h"
#include "Foundation/Core/Text.h"
#include "Foundation/IO/FileManager.h"
#include "Foundation/IO/KeyedArchiver.h"

namespace {
const char* const kValueKey = "value";
}

VLDiskUtilities::VLDiskUtilities(std::string directory) : directory_(std::move(directory)) {
    if (directory_.empty()) {
        directory_ = ns::FileManager::cachesDirectory() + "/VLDiskUtilities";
    }
    ns::FileManager::removeStaleTemporaryFilesInDirectory(directory_);
}

std::shared_ptr<VLDiskUtilities> VLDiskUtilities::sharedInstance() {
    return vl::shared<VLDiskUtilities>();
}
void VLDiskUtilities::resetSharedInstanceForTesting() {
    vl::resetShared<VLDiskUtilities>();
}

std::string VLDiskUtilities::pathForKey(std::string_view key) const {
    // Letters, digits, "-", "_" and "." stay; everything else (a "/" above all) is encoded, and a leading
    // "." too, so a key can never leave the folder.
    static const auto& allowed =
        *new ns::CharacterSet(ns::CharacterSet::fromPattern("[A-Za-z0-9._\\-]")); // outlives exit
    std::string name = ns::text::addingPercentEncoding(key, allowed);
    if (name.empty() || name.front() == '.') {
        name = "%2E" + name.substr(name.empty() ? 0 : 1);
    }
    return directory_ + "/" + name + ".archive";
}

bool VLDiskUtilities::removeObjectForKey(std::string_view key) {
    const auto path = pathForKey(key);
    auto files = ns::FileManager::defaultManager();
    return !files->fileExistsAtPath(path) || files->removeItemAtPath(path);
}

bool VLDiskUtilities::setObject(const std::shared_ptr<const ns::Object>& object, std::string_view key) {
    if (!object) {
        return removeObjectForKey(key);
    }
    const auto archive = ns::KeyedArchiver::archivedDataWithRootObject(object);
    return archive && ns::FileManager::defaultManager()->createFileAtPath(pathForKey(key), *archive, 0600);
}

std::optional<ns::Data> VLDiskUtilities::readArchive(std::string_view key) const {
    const auto path = pathForKey(key);
    auto files = ns::FileManager::defaultManager();
    if (!files->fileExistsAtPath(path)) {
        return std::nullopt;
    }
    auto data = files->contentsAtPath(path);
    if (!data || !ns::KeyedUnarchiver(*data).isValid()) {
        files->setAsideCorruptFileAtPath(path, "not a readable keyed archive");
        return std::nullopt;
    }
    return data;
}

std::shared_ptr<ns::Object> VLDiskUtilities::objectForKey(std::string_view key,
                                                          const ns::KeyedUnarchiver::ClassSet& classes) const {
    const auto data = readArchive(key);
    return data ? ns::KeyedUnarchiver::unarchivedObjectOfClasses(classes, *data) : nullptr;
}

bool VLDiskUtilities::setValue(const std::optional<ns::Value>& value, std::string_view key) {
    if (!value) {
        return removeObjectForKey(key);
    }
    ns::KeyedArchiver archiver;
    archiver.encodeValue(*value, kValueKey);
    const auto archive = archiver.encodedData();
    return archive && ns::FileManager::defaultManager()->createFileAtPath(pathForKey(key), *archive, 0600);
}

std::optional<ns::Value> VLDiskUtilities::valueForKey(std::string_view key) const {
    const auto data = readArchive(key);
    if (!data) {
        return std::nullopt;
    }
    ns::KeyedUnarchiver unarchiver(*data);
    return unarchiver.decodeValueForKey(kValueKey);
}
