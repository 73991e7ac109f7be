#include "MarketingMessaging/InAppMessages.h"

namespace messaging {

InAppMessage::InAppMessage(std::string message, ns::Value extras, std::optional<ns::URL> uri)
    : message_(std::move(message)), extras_(extras.isObject() ? std::move(extras) : ns::Value::object()),
      uri_(std::move(uri)) {}

std::optional<std::string> InAppMessage::attachedText(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = attached_.find(key);
    return it == attached_.end() ? std::nullopt : std::optional(it->second);
}

void InAppMessage::attachText(const std::string& key, std::string text) {
    std::lock_guard lock(mutex_);
    attached_[key] = std::move(text);
}

void InAppMessageController::setDelegate(std::weak_ptr<InAppMessageControllerDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void InAppMessageController::setDisplayDelegate(std::weak_ptr<InAppMessageDisplayDelegate> delegate) {
    std::lock_guard lock(mutex_);
    displayDelegate_ = std::move(delegate);
}

std::shared_ptr<InAppMessageControllerDelegate> InAppMessageController::delegate() const {
    std::lock_guard lock(mutex_);
    return delegate_.lock();
}

std::shared_ptr<InAppMessageDisplayDelegate> InAppMessageController::displayDelegate() const {
    std::lock_guard lock(mutex_);
    return displayDelegate_.lock();
}

void InAppMessageController::receive(const InAppMessagePtr& message) {
    if (!message) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        if (shown_) {
            waiting_.push_back(message);
            return;
        }
    }
    offer(message);
}

void InAppMessageController::offer(const InAppMessagePtr& message) {
    // The delegate is asked without the lock held: it may call back into the SDK.
    const auto asked = delegate();
    const auto choice = asked ? asked->beforeInAppMessageDisplayed(message) : InAppMessageDisplayChoice::DisplayNow;
    std::lock_guard lock(mutex_);
    switch (choice) {
    case InAppMessageDisplayChoice::DisplayNow:
        if (shown_) {
            waiting_.push_front(message);
        } else {
            shown_ = message;
            displayed_.push_back(message);
        }
        break;
    case InAppMessageDisplayChoice::DisplayLater:
        waiting_.push_back(message);
        break;
    case InAppMessageDisplayChoice::Discard:
        break;
    }
}

void InAppMessageController::displayNextInAppMessage() {
    InAppMessagePtr next;
    {
        std::lock_guard lock(mutex_);
        if (shown_ || waiting_.empty()) {
            return;
        }
        next = waiting_.front();
        waiting_.pop_front();
    }
    offer(next);
}

void InAppMessageController::dismissShown() {
    InAppMessagePtr closed;
    {
        std::lock_guard lock(mutex_);
        closed.swap(shown_);
    }
    if (closed) {
        if (const auto told = displayDelegate()) {
            told->inAppMessageDismissed(closed);
        }
    }
}

InAppMessagePtr InAppMessageController::shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<InAppMessagePtr> InAppMessageController::displayed() const {
    std::lock_guard lock(mutex_);
    return displayed_;
}

std::size_t InAppMessageController::waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_.size();
}

void InAppMessageController::reset() {
    std::lock_guard lock(mutex_);
    delegate_.reset();
    displayDelegate_.reset();
    shown_.reset();
    waiting_.clear();
    displayed_.clear();
}

} // namespace messaging
