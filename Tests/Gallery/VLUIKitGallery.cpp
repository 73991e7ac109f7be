// The UI kit's screens, sheets and alerts.

#include "Gallery.h"
#include "StepCardsFlow.h"

#include "VLUIKit/Controllers/ActionSheetViewController/ActionSheetViewController.h"
#include "VLUIKit/Controllers/TextViewController/TextViewController.h"
#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/VLAlertView.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Testing/UITesting.h"
#include "UIKit/Core/Layout.h"

namespace {

// A plain screen under the alerts and sheets, so the dimmed backdrop has something to dim.
class Backdrop : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "GalleryBackdrop"; }
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::colorWithRGB(0xF4F1EA));
        auto heading = std::make_shared<ui::Label>();
        heading->setText("My tickets");
        heading->setFont(ui::Font::boldSystemFontOfSize(28));
        ui::Layout().add(view(), {heading}).pinToSafeArea(heading, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 20, 0, 20}).activate();
    }
};

std::shared_ptr<ui::ViewController> backdrop() {
    VLUIKit::registerLibraryHooks();
    return std::make_shared<Backdrop>();
}

gallery::Registrar alert{{"vluikit-alert", "VLUIKit", backdrop,
                          [](const std::shared_ptr<ui::Window>& window, const std::shared_ptr<ui::ViewController>&) {
                              VLAlertView::resetForTesting();
                              VLAlertView::setDefaultContainerView(window);
                              gallery::settle();
                              VLAlertView::showAlertWithTitle("Remove ticket?", "The ticket leaves your cart.", "Keep",
                                                              "Remove", nullptr, nullptr, nullptr);
                          }}};

gallery::Registrar sheet{{"vluikit-action-sheet", "VLUIKit", backdrop,
                          [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                              using Sheet = ActionSheetViewController;
                              root->present(std::make_shared<Sheet>(std::vector<Sheet::ActionPtr>{
                                                std::make_shared<Sheet::Action>("Share", "circ_mc0001", nullptr,
                                                                                Sheet::ImagePosition::leading, nullptr),
                                                std::make_shared<Sheet::Action>("Transfer", std::nullopt, nullptr),
                                                std::make_shared<Sheet::Action>("Delete", std::nullopt, nullptr),
                                            }),
                                            true);
                          }}};

gallery::Registrar textView{{"vluikit-text-view", "VLUIKit", [] {
                                 auto screen = std::make_shared<TextViewController>();
                                 screen->label()->setText(
                                     "Tickets are delivered to your account two days before the event. Bring the "
                                     "phone you bought them on: the venue scans the code at the gate.");
                                 return std::shared_ptr<ui::ViewController>(screen);
                             },
                             {}}};

// The sell flow's step cards after the first card was completed: a success mark, an open card, a veiled one.
gallery::Registrar stepCards{{"vluikit-step-cards", "VLUIKit",
                              [] {
                                  VLUIKit::registerLibraryHooks();
                                  std::shared_ptr<stepcards::SellFlowHost> host;
                                  return stepcards::makeFlow(host);
                              },
                              [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                                  ui::testing::tap("DeliveryCard");
                                  gallery::settle();
                                  ui::testing::tap("StepContinueButton");
                                  gallery::settle();
                              }}};

} // namespace
