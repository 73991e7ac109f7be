#include "Foundation/Net/CachedURLResponse.h"

namespace ns {

CachedURLResponse::CachedURLResponse(HTTPURLResponsePtr response, Data data, Value userInfo,
                                     URLCacheStoragePolicy storagePolicy, double timestamp)
    : response_(std::move(response)), data_(std::move(data)), userInfo_(std::move(userInfo)),
      storagePolicy_(storagePolicy), timestamp_(timestamp) {}

} // namespace ns
