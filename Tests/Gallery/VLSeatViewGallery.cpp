// The seat map's seat views: the view-from-section panel (compact and grown), the 360-degree screen in
// both modes and its loading view. Pictures come from the sandbox's picture maker, put straight into the
// section-view cache, so the gallery needs no network.

#include "Gallery.h"

#include "VLSeatMap/Controllers/VLSeatViewContainerViewController.h"
#include "VLSeatMap/Controllers/VLVRSeatViewController.h"
#include "VLSeatMap/VLSeatMapImageUtilities.h"
#include "VLSeatMap/VLSeatViewResources.h"
#include "VLSeatMap/Views/VLPerspectiveView.h"

#include "VLCore/Models/VLTicket.h"
#include "VLUtilities/UI/VLView.h"

#include "Foundation/Dispatch/RunLoop.h"
#include "Sandbox/SandboxPictures.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Core/Image.h"
#include "UIKit/Core/Layout.h"

namespace {

const std::string kVenue = "7001";
const std::string kConfig = "cfg-9";
const std::string kSection = "101";

void cacheSectionView(ui::Size size, int width, int height) {
    VLSeatMapImageUtilities::vfsCache()->setObject(
        ui::Image::imageWithData(sandbox::sectionViewJPEG(kVenue, kSection, width, height)),
        VLSeatMapImageUtilities::sectionViewCacheKey(kVenue, kConfig, kSection, size));
}

// An event page's listing area with the panel over its top, as hosts place it.
class PanelHost : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "GalleryPanelHost"; }
    std::shared_ptr<VLPerspectiveView> panel;
    void viewDidLoad() override {
        VLSeatViewResources::registerInterfaceFiles();
        cacheSectionView(VLPerspectiveView::mediumViewFromSectionImageSize(), 500, 271);
        view()->setBackgroundColor(ui::Color::colorWithRGB(0xF4F1EA));
        auto heading = std::make_shared<ui::Label>();
        heading->setText("Night Owls · Harbour Hall");
        heading->setFont(ui::Font::boldSystemFontOfSize(20));
        auto rows = std::make_shared<ui::Label>();
        rows->setNumberOfLines(0);
        rows->setText("Section 101 · Row F · 2 tickets · $84\nSection 101 · Row K · 4 tickets · $72\n"
                      "Section 204 · Row B · 2 tickets · $55");
        ui::Layout()
            .add(view(), {heading, rows})
            .pinToSafeArea(heading, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 16, 0, 16})
            .pinToSafeArea(rows, ui::LayoutEdgesHorizontal, {0, 16, 0, 16})
            .add(rows->topAnchor().constraintEqualToAnchor(heading->bottomAnchor(), 160))
            .activate();
        panel = VLView::nibInstance<VLPerspectiveView>();
        panel->setFrame({16, 110, 195, 106});
        panel->setContainerView(view());
        panel->setTabBarHeight(49);
        panel->setupTapRecognizer();
        view()->addSubview(panel);
        auto ticket = std::make_shared<VLTicket>();
        ticket->setSectionId(kSection);
        ticket->setSectionName("Section 101");
        panel->showViewWithEventId("9001", "Night Owls", kVenue, kConfig, ticket, true, nullptr, nullptr);
    }
};

std::shared_ptr<ui::ViewController> seatView(bool stereo, std::optional<std::string> section = kSection) {
    cacheSectionView({MapImageWidth, MapImageHeight}, 1024, 512);
    return VLSeatViewContainerViewController::initWithVenueId(kVenue, kConfig, section, stereo, "9001");
}

// Waits for the picture and the first frame drawn with it.
void showSeatView(const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
    auto screen = std::dynamic_pointer_cast<VLSeatViewContainerViewController>(root);
    ns::RunLoop::main().runUntil([&] { return screen->seatController() && screen->seatController()->frameCount() > 0; },
                                 10);
}

gallery::Registrar panel{
    {"vlseatmap-perspective-panel", "VLSeatMap", [] { return std::make_shared<PanelHost>(); }, {}}};

gallery::Registrar grown{{"vlseatmap-perspective-panel-grown", "VLSeatMap",
                          [] { return std::make_shared<PanelHost>(); },
                          [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                              std::dynamic_pointer_cast<PanelHost>(root)->panel->growShrink();
                          }}};

gallery::Registrar view360{
    {"vlseatmap-seat-view-360", "VLSeatMap", [] { return seatView(false); }, showSeatView, true}};

gallery::Registrar viewStereo{
    {"vlseatmap-seat-view-stereo", "VLSeatMap", [] { return seatView(true); }, showSeatView, true}};

gallery::Registrar loading{
    {"vlseatmap-vr-loading", "VLSeatMap", [] { return seatView(false, std::nullopt); }, {}, true}};

} // namespace
