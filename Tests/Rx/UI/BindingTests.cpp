// Control events, control properties and binders of `ui` controls, headless on the main thread.

#include "Foundation/Dispatch/RunLoop.h"
#include "Rx/BehaviorRelay.h"
#include "Rx/DisposeBag.h"
#include "Rx/PublishSubject.h"
#include "Rx/Recorder.h"
#include "Rx/UI/ControlBindings.h"
#include "Rx/UI/ControlEvent.h"
#include "Rx/UI/Subscribe.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class BindingTests : public ::testing::Test {
protected:
    void SetUp() override { ns::RunLoop::main().removeAllForTesting(); }
    void TearDown() override { ns::RunLoop::main().removeAllForTesting(); }
};

TEST_F(BindingTests, tapsAreDeliveredUntilDisposed) {
    auto button = std::make_shared<ui::Button>();
    int taps = 0;
    auto subscription = rx::tap(button).subscribe([&](rx::Unit) { ++taps; });
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    button->sendActionsForControlEvents(ui::ControlEventTouchDown);
    EXPECT_EQ(taps, 1);
    subscription.dispose();
    EXPECT_FALSE(button->hasActionsForControlEvents(ui::ControlEventTouchUpInside));
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(taps, 1);
}

TEST_F(BindingTests, textFieldTextIsCurrentAtSubscriptionThenAfterEachEditingEvent) {
    auto field = std::make_shared<ui::TextField>();
    field->setText("a");
    rx::Recorder<std::string> recorder;
    recorder.subscribe(rx::text(field));
    field->setText("ab"); // from code: no event
    field->sendActionsForControlEvents(ui::ControlEventEditingChanged);
    field->sendActionsForControlEvents(ui::ControlEventEditingDidEnd);
    EXPECT_EQ(recorder.values(), (std::vector<std::string>{"a", "ab", "ab"}));

    rx::Observable<std::string>::just("set").bind(rx::text(field));
    EXPECT_EQ(field->text(), "set");
}

TEST_F(BindingTests, switchValueAndSearchBarText) {
    auto toggle = std::make_shared<ui::Switch>();
    rx::Recorder<bool> values;
    values.subscribe(rx::isOn(toggle));
    toggle->setOn(true);
    toggle->sendActionsForControlEvents(ui::ControlEventValueChanged);
    EXPECT_EQ(values.values(), (std::vector<bool>{false, true}));

    auto bar = std::make_shared<ui::SearchBar>();
    rx::Recorder<std::string> texts;
    texts.subscribe(rx::text(bar));
    bar->setText("rock");
    bar->searchTextField()->sendActionsForControlEvents(ui::ControlEventEditingChanged);
    EXPECT_EQ(texts.values(), (std::vector<std::string>{"", "rock"}));
}

TEST_F(BindingTests, bindersSetPropertiesOnMainAndDropValuesForAGoneTarget) {
    auto button = std::make_shared<ui::Button>();
    auto label = std::make_shared<ui::Label>();
    auto refresh = std::make_shared<ui::RefreshControl>();
    rx::BehaviorRelay<bool> enabled(false);
    rx::DisposeBag bag;
    enabled.bind(rx::isEnabled(button)).disposed(bag);
    enabled.bind(rx::isHidden(label)).disposed(bag);
    enabled.bind(rx::isRefreshing(refresh)).disposed(bag);
    rx::Observable<std::string>::just("Buy").bind(rx::title(button)).disposed(bag);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(label->isHidden());
    EXPECT_FALSE(refresh->isRefreshing());
    EXPECT_EQ(button->titleForState(ui::ControlStateNormal), "Buy");

    std::thread([&] { enabled.accept(true); }).join();
    EXPECT_FALSE(button->isEnabled()); // not set off the main thread
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return button->isEnabled(); }));
    ns::RunLoop::main().runPending();
    EXPECT_TRUE(label->isHidden());
    EXPECT_TRUE(refresh->isRefreshing());

    auto text = rx::text(label);
    label.reset();
    text.onNext("nobody"); // the binder held the label weakly
}

} // namespace

TEST_F(BindingTests, screenSubscriptionsHoldTheScreenWeaklyAndEndWithItsBag) {
    struct Screen : ns::Object {
        rx::DisposeBag bag;
        std::vector<std::string> texts;
        int taps = 0;
    };
    auto field = std::make_shared<ui::TextField>();
    auto button = std::make_shared<ui::Button>();
    auto screen = std::make_shared<Screen>();
    rx::subscribe(
        rx::text(field), screen.get(), [](Screen& self, const std::string& text) { self.texts.push_back(text); },
        screen->bag);
    rx::subscribe(
        rx::tap(button), screen.get(), [](Screen& self) { ++self.taps; }, screen->bag);
    field->setText("Ada");
    field->sendActionsForControlEvents(ui::ControlEventEditingChanged);
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_EQ(screen->texts, (std::vector<std::string>{"", "Ada"}));
    EXPECT_EQ(screen->taps, 1);

    // Values from another thread reach the screen on the main thread.
    rx::PublishSubject<std::string> names;
    rx::subscribe(
        names, screen.get(),
        [main = std::this_thread::get_id()](Screen& self, const std::string& name) {
            EXPECT_EQ(std::this_thread::get_id(), main);
            self.texts.push_back(name);
        },
        screen->bag);
    std::thread([&] { names.onNext("Grace"); }).join();
    ASSERT_TRUE(ns::RunLoop::main().runUntil([&] { return screen->texts.size() == 3; }, 5));
    EXPECT_EQ(screen->texts.back(), "Grace");

    // The subscriptions don't keep the screen; its bag ends them with it.
    std::weak_ptr<Screen> gone = screen;
    screen.reset();
    EXPECT_TRUE(gone.expired());
    EXPECT_FALSE(button->hasActionsForControlEvents(ui::ControlEventTouchUpInside));
}
