#include "UIKit/Controls/BarButtonItem.h"

namespace ui {

namespace {

bool isEmptyWeak(const std::weak_ptr<ns::Object>& w) {
    const std::weak_ptr<ns::Object> empty;
    return !w.owner_before(empty) && !empty.owner_before(w);
}

std::string systemTitle(BarButtonSystemItem item) {
    switch (item) {
    case BarButtonSystemItemDone:
        return "Done";
    case BarButtonSystemItemCancel:
        return "Cancel";
    case BarButtonSystemItemEdit:
        return "Edit";
    case BarButtonSystemItemSave:
        return "Save";
    case BarButtonSystemItemUndo:
        return "Undo";
    case BarButtonSystemItemRedo:
        return "Redo";
    default:
        return "";
    }
}

} // namespace

BarButtonItem::BarButtonItem(std::string title, BarButtonItemStyle style, std::weak_ptr<ns::Object> target,
                             Action action)
    : title_(std::move(title)), style_(style), action_(std::move(action)) {
    setTarget(std::move(target));
}

BarButtonItem::BarButtonItem(std::shared_ptr<Image> image, BarButtonItemStyle style, std::weak_ptr<ns::Object> target,
                             Action action)
    : image_(std::move(image)), style_(style), action_(std::move(action)) {
    setTarget(std::move(target));
}

BarButtonItem::BarButtonItem(BarButtonSystemItem systemItem, std::weak_ptr<ns::Object> target, Action action)
    : title_(systemTitle(systemItem)), systemItem_(systemItem), action_(std::move(action)) {
    if (systemItem == BarButtonSystemItemDone || systemItem == BarButtonSystemItemSave) {
        style_ = BarButtonItemStyleDone;
    }
    setTarget(std::move(target));
}

BarButtonItem::BarButtonItem(std::shared_ptr<View> customView) : customView_(std::move(customView)) {}

std::shared_ptr<BarButtonItem> BarButtonItem::flexibleSpaceItem() {
    return std::make_shared<BarButtonItem>(BarButtonSystemItemFlexibleSpace);
}

std::shared_ptr<BarButtonItem> BarButtonItem::fixedSpaceItem(double width) {
    auto item = std::make_shared<BarButtonItem>(BarButtonSystemItemFixedSpace);
    item->setWidth(width);
    return item;
}

bool BarButtonItem::isSpace() const {
    return systemItem_ == BarButtonSystemItemFlexibleSpace || systemItem_ == BarButtonSystemItemFixedSpace;
}

void BarButtonItem::setTarget(std::weak_ptr<ns::Object> target) {
    hasTarget_ = !isEmptyWeak(target);
    target_ = std::move(target);
}

void BarButtonItem::setAction(std::function<void()> action) {
    if (!action) {
        action_ = nullptr;
        return;
    }
    action_ = [action = std::move(action)](BarButtonItem&) { action(); };
}

bool BarButtonItem::sendAction() {
    if (!enabled_ || !action_) {
        return false;
    }
    std::shared_ptr<ns::Object> target;
    if (hasTarget_) {
        target = target_.lock();
        if (!target) {
            return false;
        }
    }
    auto keepAlive = weak_from_this().lock();
    const Action action = action_; // the action may replace itself
    action(*this);
    return true;
}

} // namespace ui
