#include "UIKit/Core/TraitCollection.h"

#include "Foundation/Core/Format.h"
#include "Foundation/Core/SharedState.h"

namespace ui {

namespace {
std::shared_ptr<const TraitCollection>& currentSlot() {
    static std::shared_ptr<const TraitCollection> slot = std::make_shared<TraitCollection>();
    return slot;
}
} // namespace

std::shared_ptr<const TraitCollection> TraitCollection::current() {
    return currentSlot();
}

static void resetCurrent() {
    TraitCollection::setCurrent(nullptr);
}

void TraitCollection::setCurrent(std::shared_ptr<const TraitCollection> traits) {
    ns::enlistSharedState<&resetCurrent>("ui::TraitCollection::current");
    currentSlot() = traits ? std::move(traits) : std::make_shared<TraitCollection>();
}

bool TraitCollection::isEqual(const ns::Object* other) const {
    const auto* o = dynamic_cast<const TraitCollection*>(other);
    return o && o->userInterfaceIdiom == userInterfaceIdiom && o->horizontalSizeClass == horizontalSizeClass &&
           o->verticalSizeClass == verticalSizeClass && o->userInterfaceStyle == userInterfaceStyle &&
           o->forceTouchCapability == forceTouchCapability && o->layoutDirection == layoutDirection &&
           o->displayScale == displayScale;
}

std::string TraitCollection::description() const {
    return ns::format("<UITraitCollection: %p; UserInterfaceIdiom = %ld, HorizontalSizeClass = %ld, "
                      "VerticalSizeClass = %ld, UserInterfaceStyle = %ld, DisplayScale = %g>",
                      static_cast<const void*>(this), static_cast<long>(userInterfaceIdiom),
                      static_cast<long>(horizontalSizeClass), static_cast<long>(verticalSizeClass),
                      static_cast<long>(userInterfaceStyle), displayScale);
}

} // namespace ui
