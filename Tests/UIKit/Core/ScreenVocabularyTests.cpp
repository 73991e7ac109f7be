// The short way screens are written: layout batches and stacks, interface files registered by class, and
// reference types that can't be copied.

#include "Foundation/Core/Exception.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Core/Nib.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace ui;

namespace {

// Views and the other toolkit objects with identity are shared by pointer only.
template <class T>
constexpr bool isReferenceOnly = !std::is_copy_constructible_v<T> && !std::is_copy_assignable_v<T> &&
                                 !std::is_move_constructible_v<T> && !std::is_move_assignable_v<T>;
static_assert(isReferenceOnly<View>);
static_assert(isReferenceOnly<ViewController>);
static_assert(isReferenceOnly<Layer>);
static_assert(isReferenceOnly<LayoutConstraint>);
static_assert(isReferenceOnly<LayoutGuide>);
static_assert(isReferenceOnly<BarButtonItem>);

std::shared_ptr<View> root() {
    auto view = std::make_shared<View>(Rect(0, 0, 320, 480));
    view->setSafeAreaInsets(EdgeInsets{40, 0, 30, 0});
    return view;
}

} // namespace

TEST(LayoutVocabulary, PinsCentresSizesAndSpacesInOneBatch) {
    auto parent = root();
    auto header = std::make_shared<View>();
    auto badge = std::make_shared<View>();
    auto footer = std::make_shared<View>();
    auto photo = std::make_shared<View>();
    Layout layout;
    layout.add(parent, {header, badge, footer, photo})
        .pinToSafeArea(header, LayoutEdgeTop | LayoutEdgesHorizontal, {.top = 8, .leading = 16, .trailing = 12})
        .height(header, 60)
        .size(badge, {20, 10})
        .center(badge, header, {5, -5})
        .pinToSuperview(footer, LayoutEdgesHorizontal | LayoutEdgeBottom, {.bottom = 4})
        .height(footer, parent, 0.1)
        .below(photo, header, 12)
        .after(photo, badge, 2)
        .width(photo, 90)
        .aspect(photo, 1.5);
    EXPECT_FALSE(layout.constraints().front()->isActive()) << "nothing is active before the batch";
    const auto& made = layout.activate();
    EXPECT_EQ(made.size(), 16u);
    EXPECT_TRUE(std::all_of(made.begin(), made.end(), [](const auto& c) { return c->isActive(); }));
    for (const auto& view : {header, badge, footer, photo}) {
        EXPECT_FALSE(view->translatesAutoresizingMaskIntoConstraints());
    }
    EXPECT_TRUE(parent->translatesAutoresizingMaskIntoConstraints()) << "targets are left alone";

    parent->layoutIfNeeded();
    EXPECT_EQ(header->frame(), Rect(16, 48, 292, 60));
    EXPECT_EQ(badge->frame(), Rect(157, 68, 20, 10));
    EXPECT_EQ(footer->frame(), Rect(0, 428, 320, 48));
    EXPECT_EQ(photo->frame(), Rect(179, 120, 90, 60));

    // A constraint of the batch is found again to move the view later.
    layout.constraint(header, LayoutAttributeTop)->setConstant(20);
    parent->layoutIfNeeded();
    EXPECT_EQ(header->frame().origin.y, 60);
    EXPECT_EQ(layout.constraint(header, LayoutAttributeCenterX), nullptr);
}

TEST(LayoutVocabulary, HandMadeConstraintsPrioritiesAndMistakes) {
    auto parent = root();
    auto view = std::make_shared<View>();
    parent->addSubview(view);
    Layout()
        .pinToSuperview(view, LayoutEdgeTop | LayoutEdgeLeading)
        .add(view->widthAnchor().constraintEqualToConstant(50))
        .add(view->widthAnchor().constraintEqualToConstant(80))
        .priority(LayoutPriorityDefaultLow)
        .height(view, 10)
        .activate();
    parent->layoutIfNeeded();
    EXPECT_EQ(view->frame(), Rect(0, 0, 50, 10)) << "the required width wins over the low one";

    auto orphan = std::make_shared<View>();
    EXPECT_THROW(Layout().pinToSuperview(orphan), ns::AssertionFailure);
    EXPECT_THROW(Layout().priority(LayoutPriorityDefaultLow), ns::AssertionFailure);
    EXPECT_THROW(Layout().pin(std::shared_ptr<View>(), parent), ns::AssertionFailure);
}

// MARK: interface files by class

namespace {
class PriceTag : public View, public NibLoadable<PriceTag> {
public:
    std::shared_ptr<View> badge;
};
class Unbuilt : public View, public NibLoadable<Unbuilt> {};

std::string message(const std::function<void()>& f) {
    try {
        f();
    } catch (const ns::AssertionFailure& e) {
        return e.what();
    }
    return "";
}
} // namespace

TEST(NibByClass, BuildsTheClassWithItsOutletsAndNamesAMissingOne) {
    EXPECT_EQ(Nib::nameOf<PriceTag>(), "PriceTag") << "no namespace in the name";
    Nib::registerClass<PriceTag>([](PriceTag& tag) {
        tag.badge = std::make_shared<View>();
        tag.addSubview(tag.badge);
    });
    auto tag = Nib::load<PriceTag>();
    ASSERT_NE(tag, nullptr);
    ASSERT_NE(tag->badge, nullptr);
    EXPECT_EQ(tag->badge->superview(), tag);
    EXPECT_EQ(Nib::forClass<PriceTag>()->name(), "PriceTag");

    // Both classes declared themselves at start-up (no Unbuilt was made yet); the start-up check names the
    // one without a builder.
    EXPECT_EQ(Nib::classesWithoutBuilder(), std::vector<std::string>{"Unbuilt"});
    EXPECT_NE(message([] { Nib::checkBuilders(); }).find("Unbuilt"), std::string::npos);
    EXPECT_NE(message([] { (void)Nib::load<Unbuilt>(); }).find("class Unbuilt"), std::string::npos);
    EXPECT_NE(message([] { (void)Nib::forClass<Unbuilt>(); }).find("class Unbuilt"), std::string::npos);

    Nib::registerClass<Unbuilt>([](Unbuilt&) {});
    EXPECT_NE(Nib::load<Unbuilt>(), nullptr);
    EXPECT_TRUE(Nib::classesWithoutBuilder().empty());
    EXPECT_NO_THROW(Nib::checkBuilders());
    Nib::unregisterBuilder("Unbuilt");
    Nib::unregisterBuilder("PriceTag");
}
