#pragma once
// One answer kept by the HTTP cache: the response, its body, the caller's user info, how it may be stored
// and when it was received (wall seconds) for the freshness rules.

#include "Foundation/Core/Object.h"
#include "Foundation/Core/Value.h"
#include "Foundation/IO/Data.h"
#include "Foundation/Net/HTTPHeaderFields.h"
#include "Foundation/Net/HTTPURLResponse.h"

#include <memory>

namespace ns {

enum URLCacheStoragePolicy : long {
    URLCacheStorageAllowed = 0,
    URLCacheStorageAllowedInMemoryOnly = 1,
    URLCacheStorageNotAllowed = 2,
};

class CachedURLResponse : public Object {
public:
    CachedURLResponse(HTTPURLResponsePtr response, Data data, Value userInfo = Value(),
                      URLCacheStoragePolicy storagePolicy = URLCacheStorageAllowed, double timestamp = 0,
                      HTTPHeaderFields varyingRequestFields = {});

    [[nodiscard]] const HTTPURLResponsePtr& response() const { return response_; }
    [[nodiscard]] const Data& data() const { return data_; }
    [[nodiscard]] const Value& userInfo() const { return userInfo_; }
    [[nodiscard]] URLCacheStoragePolicy storagePolicy() const { return storagePolicy_; }
    // When the answer was received, in wall seconds since 1970.
    [[nodiscard]] double timestamp() const { return timestamp_; }
    // The values the original request had for the fields named by the answer's Vary header (absent ones
    // left out): a later request is served this answer only when its values are the same.
    [[nodiscard]] const HTTPHeaderFields& varyingRequestFields() const { return varyingRequestFields_; }

    [[nodiscard]] std::string className() const override { return "NSCachedURLResponse"; }

private:
    HTTPURLResponsePtr response_;
    Data data_;
    Value userInfo_;
    URLCacheStoragePolicy storagePolicy_;
    double timestamp_;
    HTTPHeaderFields varyingRequestFields_;
};

using CachedURLResponsePtr = std::shared_ptr<const CachedURLResponse>;

} // namespace ns
