#pragma once
// The signed-in user as a stream, for the newer feature code.

#include "VLCore/User/VLUser.h"

#include "Rx/Observable.h"

#include <memory>

class CurrentUserDataStore {
public:
    virtual ~CurrentUserDataStore() = default;
    [[nodiscard]] virtual rx::Observable<std::shared_ptr<VLUser>> observe() = 0;
};
