#include "VLUtilities/Core/VLFileCacheManager.h"

#include "VLUtilities/Core/VLShared.h"

#include "Foundation/Core/CharacterSet.h"
#include "Foundation/Core/Text.h"
#include "Foundation/Dispatch/DispatchQueue.h"
#include "Foundation/IO/FileManager.h"

#include <algorithm>
#include <ctime>

namespace {

const char* const kSharedGroup = "thumbnails";

// "20261217": the GMT day of a date; sorts as the dates do.
std::string dayFolder(const ns::Date& date) {
    const std::time_t t = static_cast<std::time_t>(date.timeIntervalSince1970());
    std::tm parts{};
    gmtime_r(&t, &parts);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%Y%m%d", &parts);
    return buffer;
}

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string encodedName(std::string_view text) {
    // Never destroyed: the expired-file sweep may still run on a worker while the process exits.
    static const auto& allowed = *new ns::CharacterSet(ns::CharacterSet::fromPattern("[A-Za-z0-9_\\-]"));
    return ns::text::addingPercentEncoding(text, allowed);
}

} // namespace

VLFileCacheManager::VLFileCacheManager(std::string directory) : directory_(std::move(directory)) {
    if (directory_.empty()) {
        directory_ = ns::FileManager::cachesDirectory() + "/VLFileCache";
    }
    // Files live in group and day folders below.
    ns::FileManager::removeStaleTemporaryFilesInDirectory(directory_, true);
}

std::shared_ptr<VLFileCacheManager> VLFileCacheManager::sharedFileCacheManager() {
    return vl::shared<VLFileCacheManager>();
}
void VLFileCacheManager::resetSharedInstanceForTesting() {
    vl::resetShared<VLFileCacheManager>();
}

std::string VLFileCacheManager::groupPath(const std::optional<std::string>& guid) const {
    return directory_ + "/" + (guid && !guid->empty() ? "user-" + encodedName(*guid) : std::string(kSharedGroup));
}

bool VLFileCacheManager::saveData(const ns::Data& data, const std::optional<std::string>& guid,
                                  const ns::Date& eventDate, std::string_view fileName) {
    if (!isPlainName(fileName)) {
        return false;
    }
    const auto path = groupPath(guid) + "/" + dayFolder(eventDate) + "/" + std::string(fileName);
    return ns::FileManager::defaultManager()->createFileAtPath(path, data, 0600);
}

std::optional<ns::Data> VLFileCacheManager::fileContentsForGUID(const std::optional<std::string>& guid,
                                                                const ns::Date& eventDate,
                                                                std::string_view fileName) const {
    if (!isPlainName(fileName)) {
        return std::nullopt;
    }
    return ns::FileManager::defaultManager()->contentsAtPath(groupPath(guid) + "/" + dayFolder(eventDate) + "/" +
                                                             std::string(fileName));
}

std::optional<ns::Data> VLFileCacheManager::fileContentsForGUID(const std::optional<std::string>& guid,
                                                                std::string_view fileName) const {
    if (!isPlainName(fileName)) {
        return std::nullopt;
    }
    auto files = ns::FileManager::defaultManager();
    auto days = files->contentsOfDirectoryAtPath(groupPath(guid));
    if (!days) {
        return std::nullopt;
    }
    std::sort(days->rbegin(), days->rend());
    for (const auto& day : *days) {
        if (auto data = files->contentsAtPath(groupPath(guid) + "/" + day + "/" + std::string(fileName))) {
            return data;
        }
    }
    return std::nullopt;
}

void VLFileCacheManager::purgeAllDataBeforeDate(const ns::Date& date, const std::optional<std::string>& guid) {
    auto files = ns::FileManager::defaultManager();
    const auto group = groupPath(guid);
    const auto cutoff = dayFolder(date);
    for (const auto& day : files->contentsOfDirectoryAtPath(group).value_or(std::vector<std::string>{})) {
        if (day < cutoff) {
            files->removeItemAtPath(group + "/" + day);
        }
    }
}

void VLFileCacheManager::purgeInBackgroundAllDataBeforeDate(const ns::Date& date,
                                                            const std::optional<std::string>& guid,
                                                            std::function<void()> completion) {
    auto self = selfAs<VLFileCacheManager>();
    ns::DispatchQueue::global(ns::QualityOfService::Background)->async([self, date, guid, completion] {
        self->purgeAllDataBeforeDate(date, guid);
        if (completion) {
            completion();
        }
    });
}

void VLFileCacheManager::purgeAllForGUID(const std::optional<std::string>& guid) {
    auto files = ns::FileManager::defaultManager();
    const auto group = groupPath(guid);
    if (files->fileExistsAtPath(group)) {
        files->removeItemAtPath(group);
    }
}
