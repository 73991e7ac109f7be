// The Explore wrapper: a list screen under a two-button bar, placeholders given before or after loading,
// pickers shown full screen, the page name and navigation-bar wishes of the wrapped screen, and "Back".

#include "FilterBarSupport.h"

#include "VLLocation/Controllers/VLLocationAndDateViewController/VLExploreLocationAndDateWrapperViewController.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/NavigationItem.h"

namespace {

namespace uit = ui::testing;
using Wrapper = VLExploreLocationAndDateWrapperViewController;

class EventList : public ui::ViewController, public VLCustomHeaderProtocol, public VLColorThemeProtocol {
public:
    [[nodiscard]] std::string className() const override { return "EventList"; }
    [[nodiscard]] bool shouldUseCustomHeader() const override { return customHeader; }
    [[nodiscard]] VLColorTheme colorTheme() const override { return VLColorThemeDark; }
    bool customHeader = true;
};

class NamedList : public VLBaseViewController {
public:
    [[nodiscard]] std::string className() const override { return "NamedList"; }
};

class ExploreWrapperTest : public locationtest::LocationTest {
protected:
    // The wrapper pushed on a navigation stack over a first screen.
    void push(const std::shared_ptr<Wrapper>& wrapper,
              const std::function<void(const std::shared_ptr<VLNavigationController>&)>& body) {
        auto first = std::make_shared<ui::ViewController>();
        auto navigation = std::make_shared<VLNavigationController>(first);
        uit::runScreen(ui::DeviceProfile::smallPhone(), navigation, [&](const std::shared_ptr<ui::Window>&) {
            navigation->pushViewController(wrapper, false);
            uit::waitForAnimations();
            locationtest::clearTracked();
            body(navigation);
        });
    }
};

TEST_F(ExploreWrapperTest, PlaceholdersGivenBeforeLoadingDisableTheButtons) {
    struct Case {
        long type;
        std::optional<std::string> location;
        std::optional<std::string> date;
        bool locationEnabled;
        bool dateEnabled;
    };
    const Case cases[] = {
        {1, "Everywhere", "Any day", false, false},
        {0, std::nullopt, std::nullopt, true, true}, // no date placeholder: the date button stays enabled
        {2, std::nullopt, "All Dates", true, false},
    };
    for (const auto& c : cases) {
        auto wrapper = Wrapper::wrapViewController(std::make_shared<EventList>(), false);
        wrapper->setupForViewControllerType(c.type, c.location, c.date);
        (void)wrapper->view();
        auto bar = wrapper->locationAndDateViewController();
        ASSERT_TRUE(bar);
        EXPECT_EQ(wrapper->setupViewControllerType(), VLLocationAndDateViewControllerTypeDefault) << c.type;
        EXPECT_EQ(bar->locationButton()->isEnabled(), c.locationEnabled) << c.type;
        EXPECT_EQ(bar->dateButton()->isEnabled(), c.dateEnabled) << c.type;
        if (c.date) {
            EXPECT_EQ(bar->dateButton()->titleForState(ui::ControlStateDisabled), c.date);
        }
        EXPECT_DOUBLE_EQ(wrapper->locationAndDateContainerTopSpaceConstraint()->constant(), 0);
        EXPECT_DOUBLE_EQ(wrapper->locationAndDateHeightConstraint()->constant(), bar->view()->frame().size.height);
    }
}

TEST_F(ExploreWrapperTest, LaterChangesReachTheBarAtOnce) {
    auto wrapper = Wrapper::wrapViewController(std::make_shared<EventList>(), true);
    wrapper->disableDateButtonWithPlaceholder(std::string("Tonight"));
    wrapper->enableDateButton(); // before loading: nothing to enable, the placeholder stays
    (void)wrapper->view();
    auto bar = wrapper->locationAndDateViewController();
    EXPECT_FALSE(bar->dateButton()->isEnabled());
    EXPECT_GT(wrapper->locationAndDateContainerTopSpaceConstraint()->constant(), 0);

    wrapper->setupForViewControllerType(2, std::nullopt, std::string("All Dates"));
    EXPECT_EQ(bar->type(), 2);
    EXPECT_TRUE(bar->locationButton()->isEnabled());
    wrapper->enableDateButton();
    EXPECT_TRUE(bar->dateButton()->isEnabled());
    wrapper->disableLocationButtonWithPlaceholder(std::string("All Locations"));
    EXPECT_FALSE(bar->locationButton()->isEnabled());
    EXPECT_EQ(wrapper->disabledLocationPlaceholder(), "All Locations");
}

TEST_F(ExploreWrapperTest, PickersOpenFullScreenFromTheWrapper) {
    auto list = std::make_shared<EventList>();
    auto wrapper = Wrapper::wrapViewController(list, false);
    push(wrapper, [&](const auto&) {
        auto bar = wrapper->locationAndDateViewController();
        EXPECT_EQ(wrapper->childViewControllers().size(), 2u);
        EXPECT_EQ(list->view()->superview(), wrapper->viewContainer());
        ASSERT_TRUE(uit::tap(bar->locationButton()));
        auto picker = bar->locationPickerVC();
        ASSERT_TRUE(uit::runUntil([&] { return picker->presentingViewController() != nullptr; }));
        EXPECT_EQ(picker->modalPresentationStyle(), ui::ModalPresentationFullScreen);
        // Named after the wrapped screen's class, which gives no page name.
        EXPECT_EQ(locationtest::interactions().back().first, "click: EventList Location Filter");
        picker->pressedClose();
        EXPECT_TRUE(uit::runUntil([&] { return !picker->presentingViewController(); }));
        EXPECT_EQ(bar->locationPickerVC(), picker); // dismissed by the wrapper, which keeps nothing
    });
}

TEST_F(ExploreWrapperTest, TheWrappedScreenNamesThePageAndChoosesTheBar) {
    auto list = std::make_shared<EventList>();
    auto wrapper = Wrapper::wrapViewController(list, false);
    EXPECT_TRUE(wrapper->shouldUseCustomHeader());
    EXPECT_EQ(wrapper->colorTheme(), VLColorThemeDark);
    list->customHeader = false;
    wrapper->setShouldUseCustomHeader(true);
    EXPECT_FALSE(wrapper->shouldUseCustomHeader());
    EXPECT_EQ(wrapper->trackingPageName(), "EventList");

    auto named = std::make_shared<NamedList>();
    named->setTrackingPageName(std::string("Team events"));
    EXPECT_EQ(Wrapper::wrapViewController(named, false)->trackingPageName(), "Team events");
    auto empty = Wrapper::wrapViewController(nullptr, false);
    EXPECT_FALSE(empty->trackingPageName());
    EXPECT_FALSE(empty->shouldUseCustomHeader());
    EXPECT_EQ(empty->colorTheme(), VLColorThemeLight);

    // The separator disappears in a coloured theme.
    wrapper->setWrapperColorTheme(1);
    (void)wrapper->view();
    EXPECT_EQ(wrapper->separator()->backgroundColor(), ui::Color::clearColor());
    EXPECT_EQ(wrapper->locationAndDateViewController()->colorTheme(), 1);
}

TEST_F(ExploreWrapperTest, PoppingReportsBackAndPushingOnTopDoesNot) {
    auto wrapper = Wrapper::wrapViewController(std::make_shared<EventList>(), false);
    wrapper->navigationItem()->setTitle("Events");
    push(wrapper, [&](const std::shared_ptr<VLNavigationController>& navigation) {
        EXPECT_EQ(wrapper->savedPageTitle(), "Events");
        EXPECT_EQ(wrapper->navigationItem()->title(), "Events");
        EXPECT_TRUE(navigation->isNavigationBarHidden()); // the wrapped screen draws its own header

        navigation->pushViewController(std::make_shared<ui::ViewController>(), false);
        uit::waitForAnimations();
        EXPECT_EQ(wrapper->navigationItem()->title(), "");
        EXPECT_TRUE(locationtest::interactions().empty());
        navigation->popViewControllerAnimated(false);
        uit::waitForAnimations();
        EXPECT_EQ(wrapper->navigationItem()->title(), "Events");

        navigation->popViewControllerAnimated(false);
        uit::waitForAnimations();
        ASSERT_EQ(locationtest::interactions().size(), 1u);
        EXPECT_EQ(locationtest::interactions()[0], std::make_pair(std::string("click: Back"), std::string("click")));
        const auto dispatch = TealiumHelper::shared()->tracker().recordedDispatches().back();
        EXPECT_EQ(dispatch.dataLayer[kTrackingPageName].stringValue(), "EventList");
    });
}

} // namespace
