// The retained renderer draws only what changed, and its frames equal a full redraw of the same tree after
// any sequence of changes and scrolls.

#include "Render/Draw/RetainedRenderer.h"
#include "Render/Draw/ViewRenderer.h"
#include "TestApp.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/ScrollView.h"
#include "UIKit/Controls/Switch.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Core/Layer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ui;

namespace {

// Index of the first pixel that differs, or -1.
long firstDifference(const Image::Bitmap& a, const Image::Bitmap& b) {
    if (a.width != b.width || a.height != b.height) {
        return 0;
    }
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return long(y) * a.width + x;
            }
        }
    }
    return -1;
}

long long damagedArea(const render::RetainedRenderer& renderer) {
    long long area = 0;
    for (const auto& r : renderer.lastDamage()) {
        area += r.area();
    }
    return area;
}

// A screen of the usual parts: a scrolling list of coloured rows with labels, a translucent bar over it, a
// grid of seat-like dots, a switch.
struct TestScreen {
    std::shared_ptr<View> root = std::make_shared<View>(Rect{0, 0, 200, 300});
    std::shared_ptr<ScrollView> list = std::make_shared<ScrollView>(Rect{0, 20, 200, 160});
    std::shared_ptr<View> bar = std::make_shared<View>(Rect{0, 0, 200, 40});
    std::vector<std::shared_ptr<View>> rows;
    std::vector<std::shared_ptr<View>> seats;
    std::shared_ptr<Switch> toggle = std::make_shared<Switch>(Rect{140, 250, 51, 31});

    TestScreen() {
        root->setBackgroundColor(Color::whiteColor());
        list->setBackgroundColor(Color::colorWithRGB(0xF4F1EA));
        list->setContentSize({200, 40 * 30});
        root->addSubview(list);
        for (int i = 0; i < 30; ++i) {
            auto row = std::make_shared<View>(Rect{0, 40.0 * i, 200, 39});
            row->setBackgroundColor(Color::colorWithHue(i / 30.0, 0.3, 1));
            auto label = std::make_shared<Label>(Rect{10, 5, 180, 29});
            label->setText("Row " + std::to_string(i));
            row->addSubview(label);
            list->addSubview(row);
            rows.push_back(row);
        }
        bar->setBackgroundColor(Color(1, 1, 1, 0.7));
        root->addSubview(bar);
        for (int i = 0; i < 40; ++i) {
            auto seat = std::make_shared<View>(Rect{5.0 + (i % 10) * 12, 190.0 + (i / 10) * 12, 9, 9});
            seat->setBackgroundColor(Color::systemGray4Color());
            seat->layer()->setCornerRadius(4.5);
            root->addSubview(seat);
            seats.push_back(seat);
        }
        root->addSubview(toggle);
    }
};

} // namespace

TEST(RetainedRendererTests, FramesEqualAFullRedrawThroughChangesAndScrolls) {
    for (double scale : {1.0, 2.0, 3.0}) {
        TestScreen s;
        render::RetainedRenderer renderer(s.root, scale);
        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"first frame", [] {}},
            {"nothing changed", [] {}},
            {"scroll down by whole points", [&] { s.list->setContentOffset({0, 37}); }},
            {"scroll by a fraction of a point", [&] { s.list->setContentOffset({0, 50.5}); }},
            {"scroll back up", [&] { s.list->setContentOffset({0, 10}); }},
            {"scroll sideways", [&] { s.list->setContentOffset({3, 10}); }},
            {"a seat changes colour", [&] { s.seats[13]->setBackgroundColor(Color::systemBlueColor()); }},
            {"a row's text changes", [&] { dynamic_cast<Label&>(*s.rows[2]->subviews()[0]).setText("Changed"); }},
            {"scroll and change a row at once",
             [&] {
                 s.list->setContentOffset({0, 120});
                 s.rows[5]->setBackgroundColor(Color::redColor());
             }},
            {"a row moves inside the list", [&] { s.rows[4]->setFrame({20, 170, 150, 39}); }},
            {"a row is removed", [&] { s.rows[6]->removeFromSuperview(); }},
            {"a row is added back", [&] { s.list->addSubview(s.rows[6]); }},
            {"the bar fades", [&] { s.bar->setAlpha(0.3); }},
            {"a seat hides", [&] { s.seats[0]->setHidden(true); }},
            {"a seat shows again", [&] { s.seats[0]->setHidden(false); }},
            {"a seat turns", [&] { s.seats[1]->setTransform(AffineTransform::makeRotation(0.5)); }},
            {"the switch turns on", [&] { s.toggle->setOn(true); }},
            {"the list's tint changes", [&] { s.root->setTintColor(Color::systemRedColor()); }},
            {"scroll far", [&] { s.list->setContentOffset({0, 900}); }},
            {"many things change at once (more rectangles than are kept apart)",
             [&] {
                 for (auto& seat : s.seats) {
                     seat->setBackgroundColor(Color::systemOrangeColor());
                 }
                 for (auto& row : s.rows) {
                     row->setBackgroundColor(Color::systemGray6Color());
                 }
             }},
            {"the screen grows", [&] { s.root->setFrame({0, 0, 220, 320}); }},
            {"the list becomes translucent and scrolls",
             [&] {
                 s.list->setBackgroundColor(Color(0.9, 0.9, 0.9, 0.5));
                 s.list->setContentOffset({0, 700});
             }},
        };
        for (const auto& [name, change] : steps) {
            change();
            const auto& retained = renderer.render();
            const auto full = render::ViewRenderer::renderBitmap(s.root, scale);
            const long diff = firstDifference(retained, *full);
            EXPECT_EQ(diff, -1) << "scale " << scale << ", " << name << ": first different pixel at ("
                                << diff % full->width << ", " << diff / full->width << ") " << std::hex
                                << retained.pixel(int(diff % full->width), int(diff / full->width)) << " vs "
                                << full->pixel(int(diff % full->width), int(diff / full->width)) << std::dec;
        }
    }
}

TEST(RetainedRendererTests, DrawsOnlyWhatChanged) {
    TestScreen s;
    render::RetainedRenderer renderer(s.root, 2);
    renderer.render();
    const long long all = 400LL * 600;
    EXPECT_EQ(damagedArea(renderer), all) << "the first frame draws everything";

    renderer.render();
    EXPECT_EQ(damagedArea(renderer), 0) << "nothing changed, nothing drawn";

    // Setting what is already there (as a list applying its cells' attributes each pass) changes nothing.
    for (const auto& seat : s.seats) {
        seat->setAlpha(seat->alpha());
    }
    renderer.render();
    EXPECT_EQ(damagedArea(renderer), 0) << "an unchanged opacity draws nothing";

    s.seats[7]->setBackgroundColor(Color::systemGreenColor());
    renderer.render();
    EXPECT_GT(damagedArea(renderer), 0);
    EXPECT_LE(damagedArea(renderer), 34LL * 34) << "a seat and its allowance only";

    s.list->setContentOffset({0, 30});
    renderer.render();
    EXPECT_GT(renderer.lastMovedPixels(), 0) << "the list's pixels move";
    // The uncovered strip, and the translucent bar over the list drawn again (where it was and where its
    // pixels were moved to).
    EXPECT_LT(damagedArea(renderer), 400LL * (60 + 80 + 40)) << "not the whole list";
}

TEST(RetainedRendererTests, ScrollingTheTableScreenMovesPixelsAndMatchesAFullRedraw) {
    View::setAnimationsEnabled(false);
    auto app = testapp::TestApp::launch();
    auto table = app.list->tableView();
    render::RetainedRenderer renderer(app.window, 3);
    renderer.render();
    const std::size_t tracked = renderer.trackedLayerCount();
    for (double offset : {37.0, 74.0, 111.0, 3000.0, 3037.0, 20.0}) {
        table->setContentOffset({0, offset});
        app.window->layoutWindowIfNeeded();
        const auto& retained = renderer.render();
        const auto full = render::ViewRenderer::renderBitmap(app.window, 3);
        EXPECT_EQ(firstDifference(retained, *full), -1) << "offset " << offset;
    }
    for (double offset = 0; offset < 40000; offset += 370) {
        table->setContentOffset({0, offset});
        app.window->layoutWindowIfNeeded();
        renderer.render();
    }
    EXPECT_LE(renderer.trackedLayerCount(), tracked + 8) << "rows that scrolled away are forgotten";
    for (double offset : {57.0, 94.0}) {
        table->setContentOffset({0, offset});
        app.window->layoutWindowIfNeeded();
        renderer.render();
    }
    EXPECT_GT(renderer.lastMovedPixels(), 1170LL * 1000);
    // The uncovered strip and the translucent bars over the list (what shows through them moved).
    EXPECT_LT(damagedArea(renderer), 1170LL * 2532 / 3) << "a scroll step draws a strip and the bars";
}

namespace {

// Lays its subviews out in a row from `gap`: the layout pass must reach it when the gap changes.
class RowView : public View {
public:
    using View::View;
    double gap = 2;
    int layouts = 0;
    void layoutSubviews() override {
        View::layoutSubviews();
        ++layouts;
        double x = gap;
        for (const auto& sub : subviews()) {
            sub->setFrame({x, 2, 8, 8});
            x += 8 + gap;
        }
    }
};

} // namespace

// Unchanged branches are neither laid out nor walked again; a change deep inside one, after many frames of
// nothing, still lays out and draws exactly as a full redraw.
TEST(RetainedRendererTests, ChangesDeepInAnUnchangedTreeAfterManyFramesMatchAFullRedraw) {
    auto root = std::make_shared<View>(Rect{0, 0, 160, 120});
    root->setBackgroundColor(Color::whiteColor());
    std::vector<std::shared_ptr<View>> panels;
    std::vector<std::shared_ptr<RowView>> rows;
    for (int p = 0; p < 4; ++p) {
        auto panel = std::make_shared<View>(Rect{5.0 + (p % 2) * 78, 5.0 + (p / 2) * 56, 72, 50});
        panel->setBackgroundColor(Color::colorWithHue(p / 4.0, 0.2, 1));
        panel->setClipsToBounds(true);
        root->addSubview(panel);
        panels.push_back(panel);
        for (int r = 0; r < 3; ++r) {
            auto row = std::make_shared<RowView>(Rect{0, 2.0 + r * 15, 72, 12});
            for (int c = 0; c < 5; ++c) {
                auto dot = std::make_shared<View>(Rect{0, 0, 8, 8});
                dot->setBackgroundColor(Color::colorWithHue(c / 5.0, 0.6, 0.8));
                dot->layer()->setCornerRadius(4);
                row->addSubview(dot);
            }
            panel->addSubview(row);
            rows.push_back(row);
        }
    }
    render::RetainedRenderer renderer(root, 2);
    auto deepDot = [&](int row, int c) { return rows[static_cast<std::size_t>(row)]->subviews()[std::size_t(c)]; };
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a dot deep inside changes colour", [&] { deepDot(7, 3)->setBackgroundColor(Color::redColor()); }},
        {"a row asks for layout (its dots move)",
         [&] {
             rows[4]->gap = 5;
             rows[4]->setNeedsLayout();
         }},
        {"a panel's content scrolls (bounds origin)",
         [&] {
             panels[2]->setBounds({0, 6, 72, 50});
         }},
        {"a row turns", [&] { rows[1]->setTransform(AffineTransform::makeRotation(0.3)); }},
        {"a dot hides", [&] { deepDot(9, 0)->setHidden(true); }},
        {"a panel fades", [&] { panels[3]->setAlpha(0.4); }},
        {"two rows swap their order", [&] { panels[0]->exchangeSubviewAtIndex(0, 2); }},
        {"a dot comes to the front", [&] { rows[10]->bringSubviewToFront(deepDot(10, 0)); }},
        {"a row is removed", [&] { rows[5]->removeFromSuperview(); }},
        {"a row moves to another panel", [&] { panels[3]->addSubview(rows[0]); }},
        {"a new dot is added deep inside",
         [&] {
             auto dot = std::make_shared<View>(Rect{0, 0, 8, 8});
             dot->setBackgroundColor(Color::blackColor());
             rows[11]->addSubview(dot);
         }},
    };
    for (const auto& [name, change] : changes) {
        for (int i = 0; i < 20; ++i) {
            renderer.render(); // frames of nothing: drawn nothing, laid out nothing
        }
        EXPECT_EQ(damagedArea(renderer), 0) << name;
        std::vector<int> before;
        for (const auto& row : rows) {
            before.push_back(row->layouts);
        }
        change();
        const auto& retained = renderer.render();
        const auto full = render::ViewRenderer::renderBitmap(root, 2);
        EXPECT_EQ(firstDifference(retained, *full), -1) << name;
        EXPECT_GT(damagedArea(renderer), 0) << name;
        int laidOut = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            laidOut += rows[i]->layouts != before[i] ? 1 : 0;
        }
        EXPECT_LE(laidOut, 2) << name << ": only the rows the change touched are laid out";
    }
    EXPECT_EQ(rows[4]->subviews()[0]->frame().origin.x, 5) << "the row asked for layout was laid out";
}
