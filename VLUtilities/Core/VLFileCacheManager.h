#pragma once
// Files kept per user and per event date (ticket files, thumbnails) under <cache>/VLFileCache, so the
// files of past events can be purged. A missing user id files under the shared group "thumbnails".

#include "Foundation/Core/Date.h"
#include "Foundation/Core/Object.h"
#include "Foundation/IO/Data.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class VLFileCacheManager : public ns::Object {
public:
    // Files under `directory`; empty means <cache>/VLFileCache.
    explicit VLFileCacheManager(std::string directory = {});

    [[nodiscard]] static std::shared_ptr<VLFileCacheManager> sharedFileCacheManager();
    static void resetSharedInstanceForTesting();

    // Stores the file until the event's date (its GMT day) is purged; false for a file name that is not a
    // plain name ("a/b", "..", "") or when the write fails.
    bool saveData(const ns::Data& data, const std::optional<std::string>& guid, const ns::Date& eventDate,
                  std::string_view fileName);
    // The file saved under that user and event date.
    [[nodiscard]] std::optional<ns::Data> fileContentsForGUID(const std::optional<std::string>& guid,
                                                              const ns::Date& eventDate,
                                                              std::string_view fileName) const;
    // The file saved under that user for any event date (the latest date first).
    [[nodiscard]] std::optional<ns::Data> fileContentsForGUID(const std::optional<std::string>& guid,
                                                              std::string_view fileName) const;
    // Removes, on a background queue, the user's files of event days before the date's GMT day; then calls
    // `completion` there.
    void purgeInBackgroundAllDataBeforeDate(const ns::Date& date, const std::optional<std::string>& guid,
                                            std::function<void()> completion = nullptr);
    // The same, at once.
    void purgeAllDataBeforeDate(const ns::Date& date, const std::optional<std::string>& guid);
    // Every file of the user.
    void purgeAllForGUID(const std::optional<std::string>& guid);

    [[nodiscard]] std::string className() const override { return "VLFileCacheManager"; }

private:
    [[nodiscard]] std::string groupPath(const std::optional<std::string>& guid) const;

    std::string directory_;
};
