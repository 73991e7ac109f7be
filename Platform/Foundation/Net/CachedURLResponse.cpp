#include "Foundation/Net/CachedURLResponse.h"

namespace ns {

CachedURLResponse::CachedURLResponse(HTTPURLResponsePtr response, Data data, Value userInfo,
                                     URLCacheStoragePolicy storagePolicy, double timestamp,
                                     HTTPHeaderFields varyingRequestFields)
    : response_(std::move(response)), data_(std::move(data)), userInfo_(std::move(userInfo)),
      storagePolicy_(storagePolicy), timestamp_(timestamp), varyingRequestFields_(std::move(varyingRequestFields)) {}

} // namespace ns
