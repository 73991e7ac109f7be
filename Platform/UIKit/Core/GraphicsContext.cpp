#include "UIKit/Core/GraphicsContext.h"

#include <vector>

namespace ui {

namespace {
std::vector<GraphicsContext*>& stack() {
    static std::vector<GraphicsContext*> contexts;
    return contexts;
}
} // namespace

GraphicsContext* GraphicsContext::current() {
    return stack().empty() ? nullptr : stack().back();
}
void GraphicsContext::pushCurrent(GraphicsContext* context) {
    stack().push_back(context);
}
void GraphicsContext::popCurrent() {
    if (!stack().empty()) {
        stack().pop_back();
    }
}

} // namespace ui
