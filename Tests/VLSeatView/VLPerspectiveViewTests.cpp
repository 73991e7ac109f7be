#include "SeatViewTestSupport.h"

#include "VLSeatMap/Controllers/VLSeatViewContainerViewController.h"
#include "VLSeatMap/Views/VLPerspectiveTableViewCell.h"
#include "VLSeatMap/Views/VLPerspectiveView.h"

#include "VLCore/Models/VLEvent.h"
#include "VLCore/Models/VLTicket.h"
#include "VLCore/Models/VLVenue.h"
#include "VLCore/Models/VLVenueConfiguration.h"

#include "VLUtilities/UI/VLView.h"

#include "Foundation/IO/NotificationCenter.h"
#include "UIKit/Controllers/DeviceProfile.h"
#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controllers/Window.h"
#include "UIKit/Controls/ActivityIndicatorView.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Layer.h"
#include "UIKit/Testing/UITesting.h"

#include <cmath>
#include <numbers>

using namespace seatviewtest;

namespace {

struct Listener : VLPerspectiveViewDelegate {
    bool answersSphere = true;
    std::vector<std::string> calls;
    bool respondsToSphereButtonPressed() const override { return answersSphere; }
    void sphereButtonPressed(const std::shared_ptr<ns::Object>&, const std::string& sectionId) override {
        calls.push_back("sphere " + sectionId);
    }
    void perspectiveViewWillClose() override { calls.push_back("willClose"); }
    void perspectiveViewDidGrow() override { calls.push_back("didGrow"); }
};

// A host with the compact panel over its content, as an event page places it.
class Host : public ui::ViewController {
public:
    std::shared_ptr<VLPerspectiveView> panel;
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    bool useDelegate = true;
    bool minimal = false;
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        panel = VLView::nibInstance<VLPerspectiveView>();
        if (minimal) {
            panel->useMinimalDesign();
        }
        if (useDelegate) {
            panel->setDelegate(listener);
        } else {
            panel->setParentViewController(ui::self<ui::ViewController>(this));
        }
        panel->setViewHeight(0);
        panel->setFrame({10, 120, 195, 106});
        panel->setContainerView(view());
        panel->setTabBarHeight(49);
        panel->setupTapRecognizer();
        view()->addSubview(panel);
    }
};

std::shared_ptr<VLTicket> ticket(const std::string& sectionId) {
    auto made = std::make_shared<VLTicket>();
    made->setSectionId(sectionId);
    made->setSectionName("Section " + sectionId);
    return made;
}

std::shared_ptr<VLEvent> event() {
    auto made = VLEvent::initWithDictionary(ns::Value::object({{"id", "9001"}, {"name", "Night Owls"}}));
    auto venue = VLVenue::initWithDictionary(ns::Value::object({{"id", "7001"}, {"name", "Harbour Hall"}}));
    made->setVenue(venue);
    made->setVenueConfiguration(VLVenueConfiguration::initWithDictionary(ns::Value::object({{"id", "cfg-9"}})));
    return made;
}

// Shows section `section` and waits for its answer; true when the picture came.
bool showSection(VLPerspectiveView& panel, const std::string& section, bool vr = false) {
    int done = 0;
    bool ok = false;
    panel.showViewWithEventId(
        "9001", "Night Owls", "7001", "cfg-9", ticket(section), vr,
        [&] {
            ok = true;
            ++done;
        },
        [&] { ++done; });
    EXPECT_TRUE(waitFor([&] { return done > 0; }));
    return ok;
}

class VLPerspectiveViewTest : public SeatViewTest {
protected:
    void run(const std::shared_ptr<Host>& host, const std::function<void(Host&)>& body) {
        ui::testing::runScreen(ui::DeviceProfile::phone(), host,
                               [&](const std::shared_ptr<ui::Window>&) { body(*host); });
    }
    static void turn(ui::DeviceOrientation orientation) { ui::Device::currentDevice()->setOrientation(orientation); }
    void TearDown() override {
        turn(ui::DeviceOrientationPortrait);
        SeatViewTest::TearDown();
    }
};

} // namespace

TEST_F(VLPerspectiveViewTest, HeightForWidth) {
    struct Case {
        double width;
        bool border;
        double height;
    };
    for (const auto& c :
         std::vector<Case>{{155, true, 84.926}, {500, false, 271}, {500, true, 271.916}, {0, false, 0}}) {
        EXPECT_NEAR(VLPerspectiveView::heightForWidth(c.width, c.border), c.height, 1e-9) << c.width << " " << c.border;
        EXPECT_NEAR(VLPerspectiveTableViewCell::heightForWidth(c.width, c.border), c.height, 1e-9);
    }
    EXPECT_EQ(VLPerspectiveView::size(), (ui::Size{500, 271}));
    EXPECT_EQ(VLPerspectiveView::smallViewFromSectionImageSize(), (ui::Size{195, 106}));
    EXPECT_EQ(VLPerspectiveView::largeViewFromSectionImageSize(), (ui::Size{1000, 542}));
}

TEST_F(VLPerspectiveViewTest, ShowsTheSectionsPictureAndName) {
    auto host = std::make_shared<Host>();
    run(host, [](Host& h) {
        ASSERT_TRUE(showSection(*h.panel, "101"));
        auto picture = h.panel->sight.lock()->image();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), (ui::Size{500, 271})) << "the panel always asks for the medium size";
        EXPECT_EQ(h.panel->label.lock()->text(), "Section 101");
        EXPECT_EQ(h.panel->sectionId(), "101");
        EXPECT_FALSE(h.panel->spinner.lock()->isAnimating());
        EXPECT_EQ(h.panel->disclaimerLabel.lock()->text(), "Actual view may vary");
        EXPECT_DOUBLE_EQ(h.panel->disclaimerView.lock()->alpha(), 0);
    });
}

TEST_F(VLPerspectiveViewTest, GrowsToTheHostsWidthAndShrinksBack) {
    for (const bool minimal : {false, true}) {
        SCOPED_TRACE(minimal ? "minimal design" : "default design");
        auto host = std::make_shared<Host>();
        host->minimal = minimal;
        run(host, [minimal](Host& h) {
            ASSERT_TRUE(showSection(*h.panel, "101"));
            TealiumHelper::shared()->tracker().clearRecorded();
            h.panel->growShrink();
            const double width = h.view()->bounds().size.width - (minimal ? 4 : 0);
            EXPECT_EQ(h.panel->frame(), (ui::Rect{0, 0, width, 180}));
            EXPECT_EQ(h.panel->origFrame(), (ui::Rect{10, 120, 195, 106}));
            EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateGrown);
            EXPECT_EQ(h.listener->calls, std::vector<std::string>{"didGrow"});
            EXPECT_DOUBLE_EQ(h.panel->disclaimerView.lock()->alpha(), 1);
            EXPECT_DOUBLE_EQ(h.panel->layer()->shadowOpacity(), 0);
            EXPECT_TRUE(h.panel->labelGradient.lock()->isHidden());

            h.panel->growShrink();
            EXPECT_EQ(h.panel->frame(), (ui::Rect{10, 120, 195, 106}));
            EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateCompact);
            EXPECT_DOUBLE_EQ(h.panel->layer()->cornerRadius(), 4);
            EXPECT_DOUBLE_EQ(h.panel->layer()->shadowOpacity(), 0.5);

            const auto sent = impressions();
            ASSERT_EQ(sent.size(), 2u);
            EXPECT_EQ(sent[0]["prop61"].stringValue(), "click: View From Section:Section 101");
            EXPECT_EQ(sent[0]["prop11"].stringValue(), "Event");
            EXPECT_EQ(sent[0]["prop62"].stringValue(), "Event Map");
            EXPECT_EQ(sent[0]["prop63"].stringValue(), "Event");
            EXPECT_EQ(sent[0]["pageName"].stringValue(), "Event: Night Owls");
            EXPECT_EQ(sent[0]["eVar8"].stringValue(), "7001");
            EXPECT_EQ(sent[0]["products"].stringValue(), "9001") << "the tag manager's name of \"&&products\"";
        });
    }
}

TEST_F(VLPerspectiveViewTest, ClearButtonHidesACompactPanelAndShrinksAGrownOne) {
    auto host = std::make_shared<Host>();
    run(host, [](Host& h) {
        ASSERT_TRUE(showSection(*h.panel, "101"));
        h.panel->growShrink();
        h.listener->calls.clear();
        TealiumHelper::shared()->tracker().clearRecorded();
        ASSERT_TRUE(ui::testing::tap("VFSClearButton"));
        EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateCompact) << "a tap on a button is the button's";
        EXPECT_FALSE(h.panel->isHidden());
        EXPECT_EQ(h.listener->calls, std::vector<std::string>{"willClose"});

        ASSERT_TRUE(ui::testing::tap("VFSClearButton"));
        EXPECT_TRUE(h.panel->isHidden());
        EXPECT_EQ(h.listener->calls, (std::vector<std::string>{"willClose", "willClose"}));
        const auto sent = impressions();
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back()["prop61"].stringValue(), "click: Close View From Section");
        EXPECT_EQ(sent.back()["pageName"].stringValue(), "Event: Night Owls");
        EXPECT_FALSE(sent.back().contains("eVar8"));

        ASSERT_TRUE(showSection(*h.panel, "102"));
        EXPECT_FALSE(h.panel->isHidden()) << "the next section shows it again";
    });
}

TEST_F(VLPerspectiveViewTest, TappingThePanelGrowsIt) {
    auto host = std::make_shared<Host>();
    run(host, [](Host& h) {
        ASSERT_TRUE(showSection(*h.panel, "101"));
        ASSERT_TRUE(ui::testing::tapAt(h.view()->window(), h.panel->convertPointToView({40, 40}, nullptr)));
        EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateGrown);
    });
}

TEST_F(VLPerspectiveViewTest, TurnsIntoALandscapePictureWhileGrown) {
    struct Case {
        ui::DeviceOrientation orientation;
        double angle;
    };
    for (const auto& c : std::vector<Case>{{ui::DeviceOrientationLandscapeRight, -std::numbers::pi / 2},
                                           {ui::DeviceOrientationLandscapeLeft, std::numbers::pi / 2}}) {
        auto host = std::make_shared<Host>();
        run(host, [&](Host& h) {
            ASSERT_TRUE(showSection(*h.panel, "101"));
            turn(c.orientation);
            EXPECT_EQ(h.panel->lastOrientation(), ui::DeviceOrientationPortrait) << "compact: nothing";
            turn(ui::DeviceOrientationPortrait);

            h.panel->growShrink();
            ui::testing::waitForAnimations();
            const auto container = h.view()->frame();
            const ui::Point centre = h.panel->center();
            turn(c.orientation);
            EXPECT_EQ(h.panel->bounds().size, (ui::Size{container.size.height - 49, container.size.width}));
            EXPECT_NEAR(std::atan2(h.panel->transform().b, h.panel->transform().a), c.angle, 1e-9);
            EXPECT_EQ(h.panel->center(), (ui::Point{centre.x, centre.y + 23})) << "23 points on a scale-3 screen";
            EXPECT_TRUE(h.panel->tapRecognizer()->isEnabled());

            turn(ui::DeviceOrientationPortrait);
            EXPECT_TRUE(h.panel->transform().isIdentity());
            EXPECT_EQ(h.panel->frame(), h.panel->originalPortraitFrame());
            EXPECT_FALSE(h.panel->tapRecognizer()->isEnabled()) << "as designed, portrait turns taps off";
        });
    }
}

TEST_F(VLPerspectiveViewTest, LandscapeWithVROptionsAsksTheDelegateFor360) {
    auto host = std::make_shared<Host>();
    run(host, [](Host& h) {
        ASSERT_TRUE(showSection(*h.panel, "101", true));
        h.panel->VRViewDismissed();
        EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateCompact) << "only state 3 changes";
        h.panel->growShrink();
        turn(ui::DeviceOrientationLandscapeLeft);
        EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateVROpened);
        EXPECT_EQ(h.listener->calls, (std::vector<std::string>{"didGrow", "sphere 101"}));
        EXPECT_TRUE(h.panel->transform().isIdentity()) << "the 360-degree view replaces the turn";
        h.panel->VRViewDismissed();
        EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateGrown);

        h.listener->answersSphere = false;
        h.panel->sphereButtonPressed(nullptr);
        EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateGrown) << "a delegate that does not answer: nothing";
    });
}

TEST_F(VLPerspectiveViewTest, WithoutADelegateThePanelPresentsThe360Screen) {
    auto host = std::make_shared<Host>();
    host->useDelegate = false;
    host->minimal = true;
    run(host, [](Host& h) {
        ASSERT_TRUE(showSection(*h.panel, "101", true));
        TealiumHelper::shared()->tracker().clearRecorded();
        ASSERT_TRUE(ui::testing::tap("VFSSphereButton"));
        EXPECT_EQ(h.panel->viewState(), VLPerspectiveViewStateCompact) << "the button's tap does not grow the panel";
        auto screen = std::dynamic_pointer_cast<VLSeatViewContainerViewController>(h.presentedViewController());
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->sectionId(), "101");
        EXPECT_EQ(screen->venueId(), "7001");
        EXPECT_EQ(screen->eventId(), "9001");
        EXPECT_FALSE(screen->vrModeEnabled());
        EXPECT_EQ(screen->seatViewDelegate(), nullptr);
        EXPECT_TRUE(waitFor([&] { return h.panel->sphereViewButton.lock()->isEnabled(); }, 5));
        // The screen records its own page views as it is presented; the panel records its click.
        const auto sent = impressions();
        const auto click = std::find_if(sent.begin(), sent.end(), [](const ns::Value& v) {
            return v["prop61"].stringValue() == "click: 360 Seat View";
        });
        ASSERT_NE(click, sent.end());
        EXPECT_EQ((*click)["prop1"].stringValue(), "Ticket Details");
        EXPECT_EQ((*click)["prop11"].stringValue(), "Ticket Details");
        EXPECT_EQ((*click)["pageName"].stringValue(), "Ticket Details: Night Owls");
        screen->dismiss(false);
        ui::testing::waitForAnimations(1);
    });
}

TEST_F(VLPerspectiveViewTest, AFailedPicturePostsSeatViewFailed) {
    auto host = std::make_shared<Host>();
    run(host, [](Host& h) {
        ASSERT_TRUE(showSection(*h.panel, "101"));
        const auto before = h.panel->sight.lock()->image();
        int posts = 0;
        auto token = ns::NotificationCenter::defaultCenter()->addObserverForName(
            VLSeatViewFailed, ui::self<ui::View>(h.panel.get()), nullptr, [&](const ns::Notification&) { ++posts; });
        h.panel->showViewWithEventId("9001", "Night Owls", "7001", "cfg-9", ticket("missing"), false, nullptr, nullptr);
        EXPECT_TRUE(waitFor([&] { return posts > 0; }));
        EXPECT_EQ(posts, 1) << "posted even without a failure block";
        EXPECT_FALSE(h.panel->spinner.lock()->isAnimating());
        EXPECT_EQ(h.panel->sight.lock()->image(), before) << "the previous picture stays";

        bool failed = false;
        h.panel->showViewWithEventId("9001", "Night Owls", std::nullopt, "cfg-9", ticket("101"), false, nullptr,
                                     [&] { failed = true; });
        EXPECT_TRUE(waitFor([&] { return failed; }));
        EXPECT_EQ(posts, 2);
    });
}

TEST_F(VLPerspectiveViewTest, VROptionsDecideTheButtons) {
    for (const bool minimal : {false, true}) {
        for (const bool vr : {false, true}) {
            SCOPED_TRACE(std::string(minimal ? "minimal" : "default") + (vr ? ", VR" : ", no VR"));
            auto host = std::make_shared<Host>();
            host->minimal = minimal;
            run(host, [&](Host& h) {
                int done = 0;
                h.panel->showEvent(
                    event(), ticket("101"), vr, [&] { ++done; }, [&] { ++done; });
                ASSERT_TRUE(waitFor([&] { return done > 0; }));
                EXPECT_EQ(h.panel->venueId(), "7001");
                EXPECT_EQ(h.panel->venueConfigId(), "cfg-9");
                EXPECT_EQ(h.panel->eventId(), "9001");
                EXPECT_EQ(h.panel->eventName(), "Night Owls");
                const bool sphereShown = !h.panel->sphereViewButton.lock()->isHidden();
                const bool iconShown = !h.panel->cardboxImage.lock()->isHidden();
                EXPECT_EQ(sphereShown, minimal && vr);
                EXPECT_EQ(iconShown, !minimal && vr) << "the compact default panel hints at the headset view";
            });
        }
    }
}

TEST_F(VLPerspectiveViewTest, CellHostsAMinimalPanelWithoutItsClearButton) {
    auto cell = VLView::nibInstance<VLPerspectiveTableViewCell>();
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->perspectiveView());
    EXPECT_EQ(cell->selectionStyle(), ui::TableViewCellSelectionStyleNone);
    EXPECT_TRUE(cell->perspectiveView()->noBorder());
    EXPECT_DOUBLE_EQ(cell->containerPerspectiveView.lock()->layer()->cornerRadius(), 5);
    auto host = std::make_shared<Host>();
    cell->setParentViewController(host);
    EXPECT_EQ(cell->perspectiveView()->parentViewController(), host);
    int done = 0;
    cell->showEvent(
        event(), ticket("101"), true, [&] { ++done; }, [&] { ++done; });
    EXPECT_TRUE(waitFor([&] { return done > 0; }));
    EXPECT_EQ(cell->perspectiveView()->clearButton.lock(), nullptr);
}
