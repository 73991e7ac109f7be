#pragma once
// Whoever can open URLs outside the app (the application) answers the open-URL handler.

#include "Foundation/IO/URL.h"

#include <functional>

class VLOpenURLHandlerDelegate {
public:
    virtual ~VLOpenURLHandlerDelegate() = default;
    [[nodiscard]] virtual bool canOpenURL(const ns::URL& url) = 0;
    virtual void openURL(const ns::URL& url, std::function<void(bool success)> completion) = 0;
};
