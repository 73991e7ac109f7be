#include "UIKit/Core/Layer.h"
#include "UIKit/Core/View.h"

#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <thread>
#include <vector>

using namespace ui;

namespace {

// Records hooks and layout passes in one shared log.
class LoggingView : public View {
public:
    LoggingView(std::string name, std::vector<std::string>* log, Rect frame = {})
        : View(frame), name_(std::move(name)), log_(log) {}
    void layoutSubviews() override {
        View::layoutSubviews();
        log_->push_back(name_ + ".layout");
    }
    void willMoveToSuperview(const std::shared_ptr<View>& s) override {
        log_->push_back(name_ + (s ? ".willMoveTo" : ".willMoveToNil"));
    }
    void didMoveToSuperview() override { log_->push_back(name_ + ".didMove"); }
    void didAddSubview(const std::shared_ptr<View>& v) override { log_->push_back(name_ + ".didAdd"); }
    void willRemoveSubview(const std::shared_ptr<View>& v) override { log_->push_back(name_ + ".willRemove"); }

private:
    std::string name_;
    std::vector<std::string>* log_;
};

class PassThroughView : public View {
public:
    using View::View;
    std::shared_ptr<View> hitTest(Point p, const std::shared_ptr<Event>& e) override {
        auto hit = View::hitTest(p, e);
        return hit.get() == this ? nullptr : hit;
    }
};

void expectPoint(Point a, Point b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

} // namespace

TEST(ViewTest, SubviewOrderingKeepsLayersInStep) {
    auto root = std::make_shared<View>(Rect(0, 0, 100, 100));
    auto a = std::make_shared<View>(), b = std::make_shared<View>(), c = std::make_shared<View>();
    auto extra = Layer::layer();
    root->addSubview(a);
    root->layer()->addSublayer(extra); // a layer added by code sits between subviews
    root->addSubview(b);
    root->insertSubview(c, 0);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{c, a, b}));
    EXPECT_EQ(root->layer()->sublayers(),
              (std::vector<std::shared_ptr<Layer>>{c->layer(), a->layer(), extra, b->layer()}));
    root->bringSubviewToFront(c);
    root->sendSubviewToBack(b);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{b, a, c}));
    root->insertSubviewAboveSubview(b, a);
    EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{a, b, c}));
    EXPECT_EQ(b->superview(), root);
    EXPECT_TRUE(b->isDescendantOfView(root));
    b->removeFromSuperview();
    EXPECT_EQ(b->superview(), nullptr);
    EXPECT_EQ(b->layer()->superlayer(), nullptr);
    EXPECT_EQ(root->subviews().size(), 2u);
    EXPECT_THROW(a->addSubview(root), ns::AssertionFailure);
}

TEST(ViewTest, MoveHooksRunInOrder) {
    std::vector<std::string> log;
    auto parent = std::make_shared<LoggingView>("p", &log);
    auto other = std::make_shared<LoggingView>("o", &log);
    auto child = std::make_shared<LoggingView>("c", &log);
    parent->addSubview(child);
    other->addSubview(child);
    child->removeFromSuperview();
    EXPECT_EQ(log, (std::vector<std::string>{"c.willMoveTo", "p.didAdd", "c.didMove", "c.willMoveTo", "p.willRemove",
                                             "o.didAdd", "c.didMove", "o.willRemove", "c.willMoveToNil", "c.didMove"}));
}

TEST(ViewTest, FrameBoundsCenterAndTransform) {
    auto v = std::make_shared<View>(Rect(10, 20, 100, 50));
    EXPECT_EQ(v->center(), (Point{60, 45}));
    EXPECT_EQ(v->bounds(), Rect(0, 0, 100, 50));
    v->setTransform(AffineTransform::makeScale(2, 2));
    EXPECT_EQ(v->frame(), Rect(-40, -5, 200, 100)); // scaled about the centre
    EXPECT_EQ(v->bounds(), Rect(0, 0, 100, 50));
    v->setTransform(AffineTransform::identity());
    v->setBounds(Rect(0, 0, 40, 40));
    EXPECT_EQ(v->frame(), Rect(40, 25, 40, 40)); // the centre stays
}

TEST(ViewTest, ConvertsPointsThroughTransformsAndBoundsOrigins) {
    auto root = std::make_shared<View>(Rect(0, 0, 400, 400));
    auto scroller = std::make_shared<View>(Rect(50, 50, 200, 200));
    scroller->setBounds(Rect(0, 100, 200, 200)); // scrolled down by 100
    auto rotated = std::make_shared<View>(Rect(0, 100, 100, 50));
    rotated->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
    root->addSubview(scroller);
    scroller->addSubview(rotated);

    // Centre of `rotated` is (50, 125) in scroller space, (100, 75) in root space.
    expectPoint(rotated->convertPointToView(Point{50, 25}, root), {100, 75});
    // Its local +x runs along root +y after a quarter turn.
    expectPoint(rotated->convertPointToView(Point{60, 25}, root), {100, 85});
    expectPoint(rotated->convertPointFromView(Point{100, 85}, root), {60, 25});
    expectPoint(root->convertPointToView(Point{100, 85}, rotated), {60, 25});
    expectPoint(rotated->convertPointToView(Point{50, 25}, nullptr), {100, 75});
    const Rect r = rotated->convertRectToView(rotated->bounds(), root);
    EXPECT_NEAR(r.width(), 50, 1e-9);
    EXPECT_NEAR(r.height(), 100, 1e-9);
    // Between siblings in different branches.
    auto sibling = std::make_shared<View>(Rect(300, 0, 50, 50));
    root->addSubview(sibling);
    expectPoint(rotated->convertPointToView(Point{50, 25}, sibling), {-200, 75});
}

TEST(ViewTest, HitTestingFindsTheFrontmostInteractiveView) {
    auto root = std::make_shared<View>(Rect(0, 0, 300, 300));
    auto back = std::make_shared<View>(Rect(0, 0, 200, 200));
    auto front = std::make_shared<View>(Rect(100, 100, 200, 200));
    auto overlay = std::make_shared<PassThroughView>(Rect(0, 0, 300, 300));
    auto button = std::make_shared<View>(Rect(10, 10, 20, 20));
    root->addSubview(back);
    root->addSubview(front);
    root->addSubview(overlay);
    overlay->addSubview(button);
    EXPECT_EQ(root->hitTest({150, 150}, nullptr), front); // the overlay passes touches through
    EXPECT_EQ(root->hitTest({50, 50}, nullptr), back);
    EXPECT_EQ(root->hitTest({15, 15}, nullptr), button);
    front->setHidden(true);
    EXPECT_EQ(root->hitTest({150, 150}, nullptr), back);
    back->setUserInteractionEnabled(false);
    EXPECT_EQ(root->hitTest({150, 150}, nullptr), root);
    back->setUserInteractionEnabled(true);
    back->setAlpha(0);
    EXPECT_EQ(root->hitTest({150, 150}, nullptr), root);
    EXPECT_EQ(root->hitTest({350, 10}, nullptr), nullptr);
    // Scaled views hit in their transformed area.
    front->setHidden(false);
    front->setTransform(AffineTransform::makeScale(0.5, 0.5));
    EXPECT_EQ(root->hitTest({120, 120}, nullptr), root);
    EXPECT_EQ(root->hitTest({160, 160}, nullptr), front);
}

TEST(ViewTest, LayoutRunsParentsFirstAndOnlyWhereNeeded) {
    std::vector<std::string> log;
    auto root = std::make_shared<LoggingView>("root", &log, Rect(0, 0, 100, 100));
    auto mid = std::make_shared<LoggingView>("mid", &log, Rect(0, 0, 50, 50));
    auto leaf = std::make_shared<LoggingView>("leaf", &log, Rect(0, 0, 10, 10));
    root->addSubview(mid);
    mid->addSubview(leaf);
    log.clear();
    leaf->layoutIfNeeded(); // climbs to the highest ancestor that needs layout
    EXPECT_EQ(log, (std::vector<std::string>{"root.layout", "mid.layout", "leaf.layout"}));
    log.clear();
    root->layoutIfNeeded();
    EXPECT_TRUE(log.empty());
    leaf->setNeedsLayout();
    root->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string>{"leaf.layout"}));
    log.clear();
    mid->setFrame(Rect(0, 0, 60, 60)); // a size change asks for layout
    root->layoutIfNeeded();
    EXPECT_EQ(log, (std::vector<std::string>{"mid.layout"}));
}

TEST(ViewTest, AutoresizingMasksFollowTheSuperview) {
    auto root = std::make_shared<View>(Rect(0, 0, 200, 100));
    auto fill = std::make_shared<View>(Rect(10, 10, 180, 80));
    fill->setAutoresizingMask(ViewAutoresizingFlexibleWidth | ViewAutoresizingFlexibleHeight);
    auto pinnedRight = std::make_shared<View>(Rect(150, 0, 40, 20));
    pinnedRight->setAutoresizingMask(ViewAutoresizingFlexibleLeftMargin);
    auto centred = std::make_shared<View>(Rect(50, 0, 100, 20));
    centred->setAutoresizingMask(ViewAutoresizingFlexibleLeftMargin | ViewAutoresizingFlexibleRightMargin);
    root->addSubview(fill);
    root->addSubview(pinnedRight);
    root->addSubview(centred);
    root->setFrame(Rect(0, 0, 300, 200));
    EXPECT_EQ(fill->frame(), Rect(10, 10, 280, 180));
    EXPECT_EQ(pinnedRight->frame(), Rect(250, 0, 40, 20));
    EXPECT_EQ(centred->frame(), Rect(100, 0, 100, 20));
}

TEST(ViewTest, TintIsInheritedAndTagsAreFound) {
    auto root = std::make_shared<View>();
    auto child = std::make_shared<View>();
    child->setTag(6543);
    root->addSubview(child);
    EXPECT_EQ(child->tintColor(), Color::defaultTintColor());
    root->setTintColor(Color::redColor());
    EXPECT_EQ(child->tintColor(), Color::redColor());
    child->setTintColor(Color::greenColor());
    EXPECT_EQ(child->tintColor(), Color::greenColor());
    EXPECT_EQ(root->viewWithTag(6543), child);
    EXPECT_EQ(root->viewWithTag(1), nullptr);
}

TEST(ViewTest, TouchingViewsOffTheMainThreadAsserts) {
    std::string message;
    std::thread worker([&] {
        try {
            auto v = std::make_shared<View>();
        } catch (const ns::AssertionFailure& failure) {
            message = failure.what();
        }
    });
    worker.join();
    EXPECT_EQ(message, "Must call from main thread only");
}
