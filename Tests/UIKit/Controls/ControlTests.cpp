#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/PageControl.h"
#include "UIKit/Controls/SegmentedControl.h"
#include "UIKit/Controls/Slider.h"
#include "UIKit/Controls/Stepper.h"
#include "UIKit/Controls/Switch.h"

#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui;

namespace {

struct Recorder : ns::Object {
    std::vector<std::string> log;
};

// Records every touch and value event of a control in order.
void recordAll(Control& control, const std::shared_ptr<Recorder>& rec) {
    const std::pair<ControlEvents, const char*> names[] = {
        {ControlEventTouchDown, "down"},           {ControlEventTouchDragInside, "dragIn"},
        {ControlEventTouchDragOutside, "dragOut"}, {ControlEventTouchDragEnter, "enter"},
        {ControlEventTouchDragExit, "exit"},       {ControlEventTouchUpInside, "upIn"},
        {ControlEventTouchUpOutside, "upOut"},     {ControlEventTouchCancel, "cancel"},
        {ControlEventValueChanged, "value"},       {ControlEventPrimaryActionTriggered, "primary"},
    };
    for (const auto& [event, name] : names) {
        std::weak_ptr<Recorder> weak = rec;
        control.addTarget(
            rec,
            [weak, name = std::string(name)](Control&) {
                if (auto r = weak.lock()) {
                    r->log.push_back(name);
                }
            },
            event);
    }
}

using Log = std::vector<std::string>;

} // namespace

TEST(ControlTest, TouchSequencesSendTheirEventsInOrder) {
    auto button = std::make_shared<Button>(Rect{0, 0, 100, 44});
    auto rec = std::make_shared<Recorder>();
    recordAll(*button, rec);

    button->trackTouchBegan({10, 10});
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_EQ(button->state(), ControlStateHighlighted);
    button->trackTouchMoved({150, 10}); // within the slop
    button->trackTouchMoved({300, 10}); // beyond it
    EXPECT_FALSE(button->isHighlighted());
    button->trackTouchEnded({300, 10});
    EXPECT_EQ(rec->log, (Log{"down", "dragIn", "dragOut", "exit", "upOut"}));

    rec->log.clear();
    button->trackTouchBegan({10, 10});
    button->trackTouchEnded({20, 20});
    EXPECT_EQ(rec->log, (Log{"down", "upIn", "primary"}));
    EXPECT_FALSE(button->isHighlighted());

    rec->log.clear();
    button->trackTouchBegan({10, 10});
    button->trackTouchCancelled();
    button->trackTouchEnded({10, 10}); // a cancelled touch has no end of its own
    EXPECT_EQ(rec->log, (Log{"down", "cancel"}));

    rec->log.clear();
    button->setEnabled(false);
    EXPECT_EQ(button->state(), ControlStateDisabled);
    button->trackTouchBegan({10, 10});
    button->trackTouchEnded({10, 10});
    EXPECT_TRUE(rec->log.empty());
}

TEST(ControlTest, TargetsAreRemovableAndHeldWeakly) {
    auto control = std::make_shared<Control>(Rect{0, 0, 10, 10});
    auto a = std::make_shared<Recorder>();
    auto b = std::make_shared<Recorder>();
    int untargeted = 0;
    control->addTarget(
        a, [&a = *a](Control&) { a.log.push_back("a"); }, ControlEventValueChanged);
    control->addTarget(
        b, [&b = *b](Control&) { b.log.push_back("b"); }, ControlEventValueChanged | ControlEventEditingChanged);
    control->addTarget(
        {}, [&] { ++untargeted; }, ControlEventValueChanged);

    control->sendActionsForControlEvents(ControlEventValueChanged);
    EXPECT_EQ(a->log, Log{"a"});
    EXPECT_EQ(b->log, Log{"b"});
    EXPECT_EQ(untargeted, 1);
    EXPECT_EQ(control->allTargets().size(), 2u);

    control->removeTarget(b, ControlEventValueChanged);
    control->sendActionsForControlEvents(ControlEventValueChanged);
    control->sendActionsForControlEvents(ControlEventEditingChanged);
    EXPECT_EQ(b->log, (Log{"b", "b"})); // only its editing-changed registration is left
    EXPECT_EQ(a->log, (Log{"a", "a"}));

    // A target that has gone away is skipped and forgotten.
    std::weak_ptr<Recorder> weakA = a;
    control->removeTarget(b);
    a.reset();
    EXPECT_TRUE(weakA.expired());
    control->sendActionsForControlEvents(ControlEventValueChanged);
    EXPECT_EQ(untargeted, 3);
    EXPECT_TRUE(control->allTargets().empty());

    // An action may remove registrations while actions are being sent.
    control->addTarget(
        b, [&](Control& sender) { sender.removeTarget({}); }, ControlEventTouchDown);
    control->sendActionsForControlEvents(ControlEventTouchDown);
    EXPECT_FALSE(control->hasActionsForControlEvents(ControlEventAllEvents));
}

TEST(ControlTest, ValueControlsSendValueChangedOnlyForUserChanges) {
    auto rec = std::make_shared<Recorder>();

    auto toggle = std::make_shared<Switch>();
    recordAll(*toggle, rec);
    toggle->setOn(true);
    EXPECT_TRUE(rec->log.empty());
    toggle->trackTouchBegan({5, 5});
    toggle->trackTouchEnded({5, 5});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(rec->log, (Log{"down", "value", "upIn", "primary"}));

    auto slider = std::make_shared<Slider>(Rect{0, 0, 228, 31}); // 200 points of travel for a 28-point thumb
    slider->setMaximumValue(10);
    int changes = 0;
    slider->addTarget(
        {}, [&] { ++changes; }, ControlEventValueChanged);
    slider->trackTouchBegan({14, 15});
    slider->trackTouchMoved({114, 15});
    EXPECT_DOUBLE_EQ(slider->value(), 5);
    slider->trackTouchMoved({500, 15});
    slider->trackTouchEnded({500, 15});
    EXPECT_DOUBLE_EQ(slider->value(), 10);
    EXPECT_EQ(changes, 2);
    slider->setValue(-3);
    EXPECT_DOUBLE_EQ(slider->value(), 0);
    EXPECT_EQ(changes, 2);

    auto segments = std::make_shared<SegmentedControl>(std::vector<std::string>{"A", "B", "C"});
    segments->setFrame({0, 0, 300, 32});
    int segmentChanges = 0;
    segments->addTarget(
        {}, [&] { ++segmentChanges; }, ControlEventValueChanged);
    segments->trackTouchBegan({250, 10});
    segments->trackTouchEnded({250, 10});
    EXPECT_EQ(segments->selectedSegmentIndex(), 2);
    segments->removeSegmentAtIndex(0);
    EXPECT_EQ(segments->selectedSegmentIndex(), 1);
    EXPECT_THROW(segments->setSelectedSegmentIndex(5), ns::AssertionFailure);
    EXPECT_EQ(segmentChanges, 1);

    auto stepper = std::make_shared<Stepper>();
    stepper->setMaximumValue(2);
    stepper->increment();
    stepper->increment();
    stepper->increment(); // at the maximum: no change, no event
    EXPECT_DOUBLE_EQ(stepper->value(), 2);
    stepper->setWraps(true);
    int stepperChanges = 0;
    stepper->addTarget(
        {}, [&] { ++stepperChanges; }, ControlEventValueChanged);
    stepper->increment();
    EXPECT_DOUBLE_EQ(stepper->value(), 0);
    EXPECT_EQ(stepperChanges, 1);

    auto pages = std::make_shared<PageControl>(Rect{0, 0, 160, 26});
    pages->setNumberOfPages(3);
    pages->setCurrentPage(7);
    EXPECT_EQ(pages->currentPage(), 2);
    pages->setHidesForSinglePage(true);
    pages->setNumberOfPages(1);
    EXPECT_TRUE(pages->isHidden());
    pages->setNumberOfPages(4);
    EXPECT_FALSE(pages->isHidden());
}

TEST(ButtonTest, PerStateValuesFallBackToNormal) {
    auto button = Button::buttonWithType(ButtonTypeCustom);
    button->setTitle("Buy", ControlStateNormal);
    button->setTitle("Bought", ControlStateSelected);
    button->setTitleColor(Color::redColor(), ControlStateDisabled);
    button->setTitleColor(Color::blackColor(), ControlStateNormal);

    EXPECT_EQ(button->currentTitle(), "Buy");
    EXPECT_EQ(button->titleLabel()->text(), "Buy");
    button->setSelected(true);
    EXPECT_EQ(button->titleLabel()->text(), "Bought");
    EXPECT_EQ(button->titleForState(ControlStateSelected | ControlStateHighlighted), "Buy");
    button->setSelected(false);
    button->setEnabled(false);
    EXPECT_EQ(button->titleLabel()->textColor(), Color::redColor());
    EXPECT_EQ(button->titleForState(ControlStateDisabled), "Buy");

    // Intrinsic size is the title plus the content insets; title insets move the title only.
    button->setEnabled(true);
    const Size plain = button->intrinsicContentSize();
    button->setContentEdgeInsets({5, 10, 5, 10});
    EXPECT_DOUBLE_EQ(button->intrinsicContentSize().width, plain.width + 20);
    EXPECT_DOUBLE_EQ(button->intrinsicContentSize().height, plain.height + 10);
    button->setFrame({0, 0, 200, 60});
    button->layoutIfNeeded();
    const Rect centred = button->titleLabel()->frame();
    EXPECT_DOUBLE_EQ(centred.midX(), 100);
    button->setTitleEdgeInsets({0, 20, 0, 0});
    button->layoutIfNeeded();
    EXPECT_DOUBLE_EQ(button->titleLabel()->frame().midX(), 110);
}

TEST(BarButtonItemTest, SendsItsActionUnlessDisabledOrItsTargetIsGone) {
    auto target = std::make_shared<Recorder>();
    int taps = 0;
    auto item = std::make_shared<BarButtonItem>(BarButtonSystemItemDone, target, [&](BarButtonItem&) { ++taps; });
    EXPECT_EQ(item->title(), "Done");
    EXPECT_EQ(item->style(), BarButtonItemStyleDone);
    EXPECT_TRUE(item->sendAction());
    item->setEnabled(false);
    EXPECT_FALSE(item->sendAction());
    item->setEnabled(true);
    target.reset();
    EXPECT_FALSE(item->sendAction());
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(BarButtonItem::flexibleSpaceItem()->isSpace());
}
