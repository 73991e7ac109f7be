#include "UIKit/Core/LayoutConstraint.h"
#include "UIKit/Core/LayoutEngine.h"
#include "UIKit/Core/LayoutGuide.h"
#include "UIKit/Core/View.h"

#include "Foundation/Core/Exception.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace ui;

namespace {

// A view with a settable intrinsic size, like a label.
class SizedView : public View {
public:
    explicit SizedView(Size size) : size_(size) { setTranslatesAutoresizingMaskIntoConstraints(false); }
    Size intrinsicContentSize() const override { return size_; }
    void setSize(Size size) {
        size_ = size;
        invalidateIntrinsicContentSize();
    }

private:
    Size size_;
};

std::shared_ptr<View> constrained() {
    auto v = std::make_shared<View>();
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    return v;
}

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        LayoutEngine::setLogHandler([this](const std::string& m) { log.push_back(m); });
        root = std::make_shared<View>(Rect(0, 0, 320, 480));
    }
    void TearDown() override { LayoutEngine::setLogHandler(nullptr); }

    // A 100×10 view pinned to the root's top leading corner, and a required width of 150 that conflicts
    // with it, not yet active.
    std::pair<std::shared_ptr<View>, LayoutConstraintPtr> viewWithConflictingWidth() {
        auto v = constrained();
        root->addSubview(v);
        LayoutConstraint::activateConstraints({v->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
                                               v->topAnchor().constraintEqualToAnchor(root->topAnchor()),
                                               v->heightAnchor().constraintEqualToConstant(10),
                                               v->widthAnchor().constraintEqualToConstant(100)});
        auto conflict = v->widthAnchor().constraintEqualToConstant(150);
        conflict->setIdentifier("conflict");
        return {v, conflict};
    }

    std::vector<std::string> log;
    std::shared_ptr<View> root;
};

} // namespace

TEST_F(LayoutTest, PinsEdgesCentresAndSizes) {
    auto card = constrained();
    auto badge = constrained();
    root->addSubview(card);
    card->addSubview(badge);
    LayoutConstraint::activateConstraints({
        card->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 20),
        card->trailingAnchor().constraintEqualToAnchor(root->trailingAnchor(), -20),
        card->topAnchor().constraintEqualToAnchor(root->topAnchor(), 8),
        card->heightAnchor().constraintEqualToAnchor(card->widthAnchor(), 0.5, 0),
        badge->centerXAnchor().constraintEqualToAnchor(root->centerXAnchor()), // across two levels
        badge->centerYAnchor().constraintEqualToAnchor(card->centerYAnchor()),
        badge->widthAnchor().constraintEqualToConstant(40),
        badge->heightAnchor().constraintEqualToAnchor(badge->widthAnchor()),
    });
    root->layoutIfNeeded();
    EXPECT_EQ(card->frame(), Rect(20, 8, 280, 140));
    EXPECT_EQ(badge->frame(), Rect(120, 50, 40, 40));
    EXPECT_EQ(root->constraints().size(), 4u); // installed on the nearest common ancestor
    EXPECT_EQ(badge->constraints().size(), 2u);
    EXPECT_TRUE(log.empty());
}

TEST_F(LayoutTest, ConstantAndPriorityChangesRelayout) {
    auto panel = constrained();
    root->addSubview(panel);
    auto height = panel->heightAnchor().constraintEqualToConstant(100);
    auto low = panel->heightAnchor().constraintEqualToConstant(300);
    low->setPriority(LayoutPriorityDefaultLow);
    height->setPriority(LayoutPriorityDefaultHigh);
    LayoutConstraint::activateConstraints({panel->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
                                           panel->widthAnchor().constraintEqualToConstant(50),
                                           panel->bottomAnchor().constraintEqualToAnchor(root->bottomAnchor()), height,
                                           low});
    root->layoutIfNeeded();
    EXPECT_EQ(panel->frame(), Rect(0, 380, 50, 100));
    height->setConstant(157);
    root->layoutIfNeeded();
    EXPECT_EQ(panel->frame(), Rect(0, 323, 50, 157));
    height->setPriority(200); // now the 250 wish wins
    root->layoutIfNeeded();
    EXPECT_EQ(panel->frame().size.height, 300);
    height->setActive(false);
    low->setConstant(10);
    root->layoutIfNeeded();
    EXPECT_EQ(panel->frame(), Rect(0, 470, 50, 10));
    EXPECT_THROW(low->setPriority(LayoutPriorityRequired), ns::AssertionFailure);
}

TEST_F(LayoutTest, HuggingAndCompressionResistanceShareARow) {
    // | a | b | in 200 points; a wants 60, b wants 80.
    auto a = std::make_shared<SizedView>(Size{60, 20});
    auto b = std::make_shared<SizedView>(Size{80, 20});
    root->addSubview(a);
    root->addSubview(b);
    auto rowWidth = root->widthAnchor().constraintEqualToConstant(0); // unused, shows a width anchor on a frame view
    LayoutConstraint::activateConstraints({
        a->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
        b->leadingAnchor().constraintEqualToAnchor(a->trailingAnchor()),
        b->trailingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 200),
        a->topAnchor().constraintEqualToAnchor(root->topAnchor()),
        b->topAnchor().constraintEqualToAnchor(root->topAnchor()),
    });
    a->setContentHuggingPriority(251, LayoutConstraintAxisHorizontal);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame(), Rect(0, 0, 60, 20)); // the tighter hugger keeps its size
    EXPECT_EQ(b->frame(), Rect(60, 0, 140, 20));

    // Too little room: the lower compression resistance gives way.
    b->setSize({180, 20});
    b->setContentCompressionResistancePriority(740, LayoutConstraintAxisHorizontal);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame().size.width, 60);
    EXPECT_EQ(b->frame().size.width, 140);
    a->setContentCompressionResistancePriority(700, LayoutConstraintAxisHorizontal);
    root->layoutIfNeeded();
    EXPECT_EQ(a->frame().size.width, 20);
    EXPECT_EQ(b->frame().size.width, 180);
    (void)rowWidth;
}

// A higher priority is met before any number of lower ones, whatever their errors. Each case lays out views
// in the 320-point root and checks the frames that the higher priority decides.
TEST_F(LayoutTest, HigherPrioritiesWinWhateverTheNumberOfLowerOnes) {
    auto with = [](LayoutConstraintPtr c, LayoutPriority p) {
        c->setPriority(p);
        return c;
    };
    // A 10-point column at the root's top left whose height the case decides.
    auto column = [](View& root, std::vector<LayoutConstraintPtr>& cs) {
        auto v = constrained();
        root.addSubview(v);
        cs.push_back(v->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor()));
        cs.push_back(v->topAnchor().constraintEqualToAnchor(root.topAnchor()));
        cs.push_back(v->widthAnchor().constraintEqualToConstant(10));
        return v;
    };
    // | a | b | from the root's leading edge to `width`, like two labels in a row.
    auto rowOfTwo = [](View& root, std::vector<LayoutConstraintPtr>& cs, Size a, Size b, double width) {
        auto first = std::make_shared<SizedView>(a);
        auto second = std::make_shared<SizedView>(b);
        root.addSubview(first);
        root.addSubview(second);
        cs.push_back(first->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor()));
        cs.push_back(second->leadingAnchor().constraintEqualToAnchor(first->trailingAnchor()));
        cs.push_back(second->trailingAnchor().constraintEqualToAnchor(root.leadingAnchor(), width));
        cs.push_back(first->topAnchor().constraintEqualToAnchor(root.topAnchor()));
        cs.push_back(second->topAnchor().constraintEqualToAnchor(root.topAnchor()));
        return std::pair{first, second};
    };
    struct Case {
        const char* name;
        // Adds views to the root and returns the constraints to activate and a check of the laid out views.
        std::function<void(View& root, std::vector<LayoutConstraintPtr>& cs, std::function<void()>& check)> build;
    };
    const std::vector<Case> cases = {
        {"two and ten 500s against a 501",
         [&](View& root, auto& cs, auto& check) {
             auto two = column(root, cs);
             auto ten = column(root, cs);
             for (const auto& [v, count] : {std::pair{two, 2}, std::pair{ten, 10}}) {
                 cs.push_back(with(v->heightAnchor().constraintEqualToConstant(100), 501));
                 for (int i = 0; i < count; ++i) {
                     cs.push_back(with(v->heightAnchor().constraintEqualToConstant(300 + i), 500));
                 }
             }
             check = [two, ten] {
                 EXPECT_EQ(two->frame().size.height, 100);
                 EXPECT_EQ(ten->frame().size.height, 100);
             };
         }},
        {"a 999 width against fifty 750 edges",
         [&](View& root, auto& cs, auto& check) {
             auto v = constrained();
             root.addSubview(v);
             cs.push_back(v->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor(), 10));
             cs.push_back(v->topAnchor().constraintEqualToAnchor(root.topAnchor()));
             cs.push_back(v->heightAnchor().constraintEqualToConstant(10));
             cs.push_back(with(v->widthAnchor().constraintEqualToConstant(100), 999));
             for (int i = 0; i < 50; ++i) {
                 cs.push_back(with(v->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor(), -i), 750));
             }
             check = [v] { EXPECT_EQ(v->frame(), Rect(10, 0, 100, 10)); };
         }},
        {"hugging 251 keeps its intrinsic width against 250",
         [&](View& root, auto& cs, auto& check) {
             // 300 points; a wants 60, b wants 80: 160 points to give away.
             auto [a, b] = rowOfTwo(root, cs, {60, 20}, {80, 20}, 300);
             a->setContentHuggingPriority(251, LayoutConstraintAxisHorizontal);
             b->setContentHuggingPriority(250, LayoutConstraintAxisHorizontal);
             check = [a, b] {
                 EXPECT_EQ(a->frame(), Rect(0, 0, 60, 20));
                 EXPECT_EQ(b->frame(), Rect(60, 0, 240, 20));
             };
         }},
        {"compression resistance 751 against 750 in a row too narrow",
         [&](View& root, auto& cs, auto& check) {
             // 100 points; a wants 90, b wants 80: 70 points too few.
             auto [a, b] = rowOfTwo(root, cs, {90, 20}, {80, 20}, 100);
             a->setContentCompressionResistancePriority(750, LayoutConstraintAxisHorizontal);
             b->setContentCompressionResistancePriority(751, LayoutConstraintAxisHorizontal);
             check = [a, b] {
                 EXPECT_EQ(a->frame().size.width, 20);
                 EXPECT_EQ(b->frame().size.width, 80);
             };
         }},
        {"equal priorities share the error: two outvote one, a lower one only breaks ties",
         [&](View& root, auto& cs, auto& check) {
             auto v = column(root, cs);
             cs.push_back(with(v->heightAnchor().constraintEqualToConstant(100), 500));
             cs.push_back(with(v->heightAnchor().constraintEqualToConstant(200), 500));
             cs.push_back(with(v->heightAnchor().constraintEqualToConstant(200), 500));
             cs.push_back(with(v->heightAnchor().constraintEqualToConstant(100), 499));
             check = [v] { EXPECT_EQ(v->frame().size.height, 200); };
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::make_shared<View>(Rect(0, 0, 320, 480));
        std::vector<LayoutConstraintPtr> constraints;
        std::function<void()> check;
        c.build(*screen, constraints, check);
        LayoutConstraint::activateConstraints(constraints);
        screen->layoutIfNeeded();
        check();
        LayoutConstraint::deactivateConstraints(constraints);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(LayoutTest, UnsatisfiableRequiredConstraintIsLoggedAndDropped) {
    auto [v, conflict] = viewWithConflictingWidth();
    conflict->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(v->frame(), Rect(0, 0, 100, 10));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Unable to simultaneously satisfy constraints"), std::string::npos);
    EXPECT_NE(log[0].find("'conflict'"), std::string::npos);
    EXPECT_TRUE(conflict->isActive());
    // A constant that agrees makes the broken constraint hold again.
    conflict->setConstant(100);
    EXPECT_EQ(log.size(), 1u);
    // The autoresizing frame of the container conflicts with a required width: logged, not fatal.
    root->widthAnchor().constraintEqualToConstant(10)->setActive(true);
    root->layoutIfNeeded();
    EXPECT_EQ(root->frame().size.width, 320);
    EXPECT_EQ(log.size(), 2u);
}

// Required hugging and compression resistance pin a view to its intrinsic size; when that size shrinks or
// grows the pin moves as one, without a conflict in between.
TEST_F(LayoutTest, RequiredIntrinsicSizeFollowsChangesWithoutConflict) {
    auto v = std::make_shared<SizedView>(Size{40, 10});
    root->addSubview(v);
    v->setContentHuggingPriority(LayoutPriorityRequired, LayoutConstraintAxisHorizontal);
    v->setContentCompressionResistancePriority(LayoutPriorityRequired, LayoutConstraintAxisHorizontal);
    LayoutConstraint::activateConstraints({v->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
                                           v->topAnchor().constraintEqualToAnchor(root->topAnchor())});
    root->layoutIfNeeded();
    for (const double width : {30.0, 55.0, 9.5, 10.0}) {
        v->setSize({width, 10});
        root->layoutIfNeeded();
        EXPECT_DOUBLE_EQ(v->frame().size.width, width);
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

// Without a handler the message goes to standard error, one line each.
TEST_F(LayoutTest, UnsatisfiableConstraintWithoutHandlerGoesToStandardError) {
    LayoutEngine::setLogHandler(nullptr);
    auto [v, conflict] = viewWithConflictingWidth();
    ::testing::internal::CaptureStderr();
    conflict->setActive(true);
    root->layoutIfNeeded();
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(v->frame(), Rect(0, 0, 100, 10));
    EXPECT_EQ(written.rfind("Unable to simultaneously satisfy constraints", 0), 0u) << written;
    EXPECT_NE(written.find("'conflict'"), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1);
    EXPECT_EQ(written.back(), '\n');
}

TEST_F(LayoutTest, RemovingAViewDropsConstraintsThatReachIntoIt) {
    auto container = constrained();
    auto child = constrained();
    root->addSubview(container);
    container->addSubview(child);
    auto outer = child->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 5);
    auto inner = child->widthAnchor().constraintEqualToAnchor(container->widthAnchor());
    LayoutConstraint::activateConstraints({outer, inner});
    container->removeFromSuperview();
    EXPECT_FALSE(outer->isActive());
    EXPECT_TRUE(inner->isActive());
    EXPECT_TRUE(root->constraints().empty());
    // Views from separate trees cannot be related.
    auto stranger = constrained();
    EXPECT_THROW(stranger->topAnchor().constraintEqualToAnchor(root->topAnchor())->setActive(true), ns::Exception);
}

TEST_F(LayoutTest, ConstraintsDieWithTheirViews) {
    auto v = constrained();
    root->addSubview(v);
    auto c = v->widthAnchor().constraintEqualToAnchor(root->widthAnchor());
    c->setActive(true);
    const auto before = LayoutEngine::shared().solver().constraintCount();
    v->removeFromSuperview();
    v.reset();
    EXPECT_FALSE(c->isActive());
    EXPECT_EQ(c->firstItem(), nullptr);
    EXPECT_LT(LayoutEngine::shared().solver().constraintCount(), before);
}

TEST_F(LayoutTest, MarginsAndSafeAreaGuides) {
    root->setSafeAreaInsets(EdgeInsets{44, 0, 34, 0});
    root->setLayoutMargins(EdgeInsets{0, 16, 0, 16});
    root->setInsetsLayoutMarginsFromSafeArea(false);
    auto content = constrained();
    root->addSubview(content);
    auto safe = root->safeAreaLayoutGuide();
    auto margins = root->layoutMarginsGuide();
    LayoutConstraint::activateConstraints(
        {content->topAnchor().constraintEqualToAnchor(safe->topAnchor()),
         content->bottomAnchor().constraintEqualToAnchor(safe->bottomAnchor()),
         content->leadingAnchor().constraintEqualToAnchor(margins->leadingAnchor()),
         content->trailingAnchor().constraintEqualToAnchor(margins->trailingAnchor())});
    root->layoutIfNeeded();
    EXPECT_EQ(content->frame(), Rect(16, 44, 288, 402));
    EXPECT_EQ(safe->layoutFrame(), Rect(0, 44, 320, 402));
    root->setLayoutMargins(EdgeInsets{0, 20, 0, 20});
    root->setFrame(Rect(0, 0, 400, 500));
    root->layoutIfNeeded();
    EXPECT_EQ(content->frame(), Rect(20, 44, 360, 422));
    // A subview inherits the part of the safe area that covers it.
    EXPECT_EQ(content->safeAreaInsets(), (EdgeInsets{0, 0, 0, 0}));
    auto top = std::make_shared<View>(Rect(0, 0, 400, 100));
    root->addSubview(top);
    EXPECT_EQ(top->safeAreaInsets(), (EdgeInsets{44, 0, 0, 0}));
}

TEST_F(LayoutTest, FittingSizeOfSelfSizingContent) {
    auto cell = std::make_shared<View>(Rect(0, 0, 320, 44));
    auto title = std::make_shared<SizedView>(Size{120, 21});
    auto subtitle = std::make_shared<SizedView>(Size{200, 17});
    cell->addSubview(title);
    cell->addSubview(subtitle);
    LayoutConstraint::activateConstraints({
        title->topAnchor().constraintEqualToAnchor(cell->topAnchor(), 12),
        title->leadingAnchor().constraintEqualToAnchor(cell->leadingAnchor(), 16),
        subtitle->topAnchor().constraintEqualToAnchor(title->bottomAnchor(), 4),
        subtitle->leadingAnchor().constraintEqualToAnchor(title->leadingAnchor()),
        subtitle->trailingAnchor().constraintLessThanOrEqualToAnchor(cell->trailingAnchor(), -16),
        cell->bottomAnchor().constraintEqualToAnchor(subtitle->bottomAnchor(), 12),
    });
    const Size fitted =
        cell->systemLayoutSizeFittingSize(Size{320, 0}, LayoutPriorityRequired, LayoutPriorityFittingSizeLevel);
    EXPECT_EQ(fitted, (Size{320, 66}));
    subtitle->setSize({200, 40});
    EXPECT_EQ(cell->systemLayoutSizeFittingSize(LayoutFittingCompressedSize).height, 89);
    // The cell's own frame is untouched by measuring.
    EXPECT_EQ(cell->frame(), Rect(0, 0, 320, 44));
}

TEST_F(LayoutTest, ExplicitItemFormWithMultiplierAndMargins) {
    auto v = constrained();
    root->addSubview(v);
    root->setLayoutMargins(EdgeInsets{10, 10, 10, 10});
    root->setInsetsLayoutMarginsFromSafeArea(false);
    LayoutConstraint::activateConstraints({
        LayoutConstraint::constraintWithItem(v.get(), LayoutAttributeWidth, LayoutRelationEqual, root.get(),
                                             LayoutAttributeWidth, 0.25, 0),
        LayoutConstraint::constraintWithItem(v.get(), LayoutAttributeHeight, LayoutRelationEqual, nullptr,
                                             LayoutAttributeNotAnAttribute, 1, 30),
        LayoutConstraint::constraintWithItem(v.get(), LayoutAttributeTrailing, LayoutRelationEqual, root.get(),
                                             LayoutAttributeTrailingMargin, 1, 0),
        LayoutConstraint::constraintWithItem(v.get(), LayoutAttributeBottom, LayoutRelationEqual, root.get(),
                                             LayoutAttributeBottomMargin, 1, 0),
    });
    root->layoutIfNeeded();
    EXPECT_EQ(v->frame(), Rect(230, 440, 80, 30));
}

namespace {

// Text-like views: a baseline below the top, and wrapping text whose height follows the width.
class TextLikeView : public View {
public:
    TextLikeView(double ascender, double characters) : ascender_(ascender), characters_(characters) {
        setTranslatesAutoresizingMaskIntoConstraints(false);
    }
    Size intrinsicContentSize() const override {
        const double width = bounds().size.width;
        if (width <= 0) {
            return {characters_ * 10, 20};
        }
        const double lines = std::ceil(characters_ * 10 / width);
        return {std::min(characters_ * 10, width), lines * 20};
    }
    bool intrinsicContentSizeDependsOnWidth() const override { return true; }
    std::optional<double> firstBaselineOffsetFromTop() const override { return ascender_; }
    void setAscender(double ascender) {
        ascender_ = ascender;
        invalidateIntrinsicContentSize();
    }

private:
    double ascender_;
    double characters_;
};

} // namespace

TEST_F(LayoutTest, BaselinesAlignAndFollowFontChanges) {
    auto big = std::make_shared<TextLikeView>(30, 3);
    auto small = std::make_shared<TextLikeView>(12, 3);
    root->addSubview(big);
    root->addSubview(small);
    LayoutConstraint::activateConstraints(
        {big->topAnchor().constraintEqualToAnchor(root->topAnchor(), 10),
         big->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
         small->leadingAnchor().constraintEqualToAnchor(big->trailingAnchor(), 8),
         small->firstBaselineAnchor().constraintEqualToAnchor(big->firstBaselineAnchor())});
    root->layoutIfNeeded();
    EXPECT_EQ(small->frame().origin.y, 28);
    small->setAscender(20);
    root->layoutIfNeeded();
    EXPECT_EQ(small->frame().origin.y, 20);
}

TEST_F(LayoutTest, WrappingTextGetsItsHeightOnceItsWidthIsKnown) {
    auto text = std::make_shared<TextLikeView>(12, 25); // 250 points of text on one line
    auto below = constrained();
    root->addSubview(text);
    root->addSubview(below);
    LayoutConstraint::activateConstraints(
        {text->topAnchor().constraintEqualToAnchor(root->topAnchor()),
         text->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor(), 10),
         text->trailingAnchor().constraintLessThanOrEqualToAnchor(root->leadingAnchor(), 110),
         below->topAnchor().constraintEqualToAnchor(text->bottomAnchor(), 4),
         below->leadingAnchor().constraintEqualToAnchor(root->leadingAnchor()),
         below->widthAnchor().constraintEqualToConstant(10), below->heightAnchor().constraintEqualToConstant(10)});
    root->layoutIfNeeded();
    EXPECT_EQ(text->frame(), Rect(10, 0, 100, 60)); // three lines at 100 points
    EXPECT_EQ(below->frame().origin.y, 64);
}

namespace {
// Builds its content and constraints in the constructor, before any shared pointer to it exists.
class HeaderView : public View {
public:
    HeaderView() {
        title = std::make_shared<TextLikeView>(12, 5);
        addSubview(title);
        LayoutConstraint::activateConstraints({title->centerXAnchor().constraintEqualToAnchor(centerXAnchor()),
                                               title->centerYAnchor().constraintEqualToAnchor(centerYAnchor())});
    }
    std::shared_ptr<TextLikeView> title;
};
} // namespace

TEST_F(LayoutTest, ViewsMayConstrainThemselvesWhileBeingConstructed) {
    auto header = std::make_shared<HeaderView>();
    header->setFrame(Rect(0, 0, 200, 60));
    root->addSubview(header);
    root->layoutIfNeeded();
    EXPECT_EQ(header->title->frame(), Rect(75, 20, 50, 20));
    EXPECT_EQ(header->title->superview(), header);
}

TEST_F(LayoutTest, VisualFormatLanguage) {
    auto web = constrained();
    auto title = constrained();
    auto badge = constrained();
    root->addSubview(web);
    root->addSubview(title);
    root->addSubview(badge);
    const std::map<std::string, std::shared_ptr<View>> views{{"web", web}, {"title", title}, {"badge", badge}};
    const std::map<std::string, double> metrics{{"inset", 16}};
    auto all = LayoutConstraint::constraintsWithVisualFormat("H:|[web]|", 0, {}, views);
    for (const char* format : {"V:|-100-[web]|", "H:|-inset-[title]-(>=8)-[badge(44)]-inset-|", "V:|-[title(==badge)]",
                               "V:|-20-[badge(30@750,>=20)]", "H:[title(200)]"}) {
        auto more = LayoutConstraint::constraintsWithVisualFormat(format, 0, metrics, views);
        all.insert(all.end(), more.begin(), more.end());
    }
    LayoutConstraint::activateConstraints(all);
    root->layoutIfNeeded();
    EXPECT_EQ(web->frame(), Rect(0, 100, 320, 380));
    EXPECT_EQ(badge->frame(), Rect(260, 20, 44, 30));
    EXPECT_EQ(title->frame(), Rect(16, 20, 200, 30)); // the (>=8) gap takes the rest
    EXPECT_THROW(LayoutConstraint::constraintsWithVisualFormat("H:|[nobody]|", 0, {}, views), ns::AssertionFailure);
    EXPECT_THROW(LayoutConstraint::constraintsWithVisualFormat("H:|-(>=8-[web]", 0, {}, views), ns::AssertionFailure);
    EXPECT_TRUE(log.empty());
}
