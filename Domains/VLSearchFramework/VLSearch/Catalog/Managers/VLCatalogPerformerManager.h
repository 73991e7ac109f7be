#pragma once
// One performer from the catalogue by id, answered from a small process-wide cache when it holds the id
// (at most 12 performers, emptied completely on a memory warning).

#include "VLCore/Models/VLPerformer.h"

#include "VLNetwork/VLNetworkError.h"

#include "Foundation/Core/Cache.h"
#include "Foundation/Core/Object.h"
#include "Foundation/IO/Notification.h"
#include "Foundation/IO/ObserverToken.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

inline const std::string kCatalogPerformersPath = "/catalog/performers/v3/%@";
inline constexpr std::size_t VLCatalogPerformerCacheLimit = 12;

class VLCatalogPerformerManager : public ns::Object {
public:
    using PerformerCache = ns::Cache<std::string, VLPerformer>;
    using Success = std::function<void(const std::shared_ptr<VLPerformer>& performer)>;
    using Failure = std::function<void(const VLNetworkErrorPtr& error)>;

    // Empties the shared cache whenever the system reports low memory, for as long as it lives.
    VLCatalogPerformerManager();
    [[nodiscard]] static std::shared_ptr<VLCatalogPerformerManager> sharedInstance();

    // Shared by every instance; made on first use.
    [[nodiscard]] static std::shared_ptr<PerformerCache> sharedPerformerCache();

    // A cached performer answers at once, before returning; an empty id fails with the invalid-argument
    // error. Nothing is sent in either case.
    void getPerformerById(const std::optional<std::string>& performerId, Success success, Failure failure);
    void evictPerformers(const ns::Notification& notification);

    [[nodiscard]] std::string className() const override { return "VLCatalogPerformerManager"; }

private:
    ns::ObserverToken memoryWarning_;
};
