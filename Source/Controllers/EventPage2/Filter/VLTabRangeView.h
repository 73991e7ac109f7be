#pragma once
// The quantity stepper: minus, count and plus over the quantities the event's listings allow. A tap steps to
// the neighbouring available quantity and tells the delegate; holding a button counts by one every 0.3 s
// through every whole number between the bounds, telling nobody.

#include "UIKit/Core/View.h"

#include "Foundation/Core/Value.h"

#include <memory>
#include <string>

namespace ns {
class Timer;
}
namespace ui {
class Button;
class GestureRecognizer;
class ImageView;
class Label;
} // namespace ui

class VLTabRangeViewDelegate {
public:
    virtual ~VLTabRangeViewDelegate() = default;
    virtual void tapLeftThumbWithSelectedNumber(long selectedNumber) = 0;
    virtual void tapRightThumbWithSelectedNumber(long selectedNumber) = 0;
};

class VLTabRangeView : public ui::View {
public:
    static constexpr long kDefaultQuantity = 2;

    // The stepper as its interface file makes it, already awake.
    [[nodiscard]] static std::shared_ptr<VLTabRangeView> loadFromNib();
    [[nodiscard]] std::string className() const override { return "VLTabRangeView"; }

    void setupWithAvailableData(const ns::Value& data, long selectedQuantity);
    void setupWithAvailableData(const ns::Value& data) { setupWithAvailableData(data, kDefaultQuantity); }
    void setSelectedNumber(long number);
    [[nodiscard]] long selectedNumber() const { return selectedNumber_; }
    void leftAction();
    void rightAction();
    void leftLongPress(ui::GestureRecognizer& recognizer);
    void rightLongPress(ui::GestureRecognizer& recognizer);

    [[nodiscard]] std::shared_ptr<VLTabRangeViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLTabRangeViewDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] const ns::Value& data() const { return data_; }
    [[nodiscard]] const std::shared_ptr<ns::Timer>& timer() const { return timer_; }
    [[nodiscard]] std::shared_ptr<ui::ImageView> backgroundImageView() const { return backgroundImageView_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> leftButton() const { return leftButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> rightButton() const { return rightButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Label> countLabel() const { return countLabel_.lock(); }

private:
    void awakeFromNib();
    // Position of the number in `data`, or -1.
    [[nodiscard]] long indexOf(long number) const;
    [[nodiscard]] long entryAt(std::size_t index) const;
    void longPress(ui::GestureRecognizer& recognizer, long step);

    std::weak_ptr<VLTabRangeViewDelegate> delegate_;
    ns::Value data_ = ns::Value::array({});
    long selectedNumber_ = 0;
    std::shared_ptr<ns::Timer> timer_;
    std::weak_ptr<ui::ImageView> backgroundImageView_;
    std::weak_ptr<ui::Button> leftButton_;
    std::weak_ptr<ui::Button> rightButton_;
    std::weak_ptr<ui::Label> countLabel_;
};
