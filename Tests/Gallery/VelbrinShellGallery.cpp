// The shell's screen bases and small screens: the router's close-button sheet, the modal sheet and table
// bases, the redirect-to-web pop-up, the experiments debug screens and the onboarding location page.

#include "Gallery.h"

#include "Source/Controllers/Developer/VLOptimizelyABTestViewController.h"
#include "Source/Controllers/Developer/VLOptimizelyWhitelistViewController.h"
#include "Source/Controllers/Onboarding/VLOnboardingLaunchViewController.h"
#include "Source/Controllers/Onboarding/VLOnboardingUseLocationViewController.h"
#include "Source/Controllers/Redirection/VLBaseViewController+RedirectionPopUp.h"
#include "Source/Controllers/VLNavigationRouter.h"
#include "Source/Controllers/VLBaseTableViewController.h"
#include "Source/Controllers/VLModalViewController.h"

#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"

#include "VLTracking/Models/VLOptimizelyExperiment.h"
#include "VLTracking/Models/VLOptimizelyManager.h"

#include "VLCore/VLCoreLibrary.h"

#include "VLUtilities/Core/VLString.h"
#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Controllers/TabBarItem.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Testing/UITesting.h"

#include "Foundation/IO/Bundle.h"
#include "Foundation/IO/Data.h"

namespace {

using Stage = std::function<void(const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&)>;

const Stage settleOnly = [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>&) {
    gallery::settle();
};

std::shared_ptr<ui::ViewController> titled(const std::string& title) {
    auto screen = std::make_shared<VLBaseViewController>();
    screen->setTitle(title);
    screen->loadViewIfNeeded();
    auto label = std::make_shared<ui::Label>(ui::Rect{20, 140, 335, 60});
    label->setText(title);
    label->setNumberOfLines(0);
    screen->view()->addSubview(label);
    screen->view()->setBackgroundColor(ui::Color::whiteColor());
    return screen;
}

// A quantity-style sheet on the modal base.
class SampleSheet : public VLModalViewController {
public:
    void viewDidLoad() override {
        VLModalViewController::viewDidLoad();
        view()->setBackgroundColor(ui::Color(0, 0, 0, 0.4));
        auto sheet = std::make_shared<ui::View>(ui::Rect{0, 0, view()->bounds().size.width, 260});
        sheet->setBackgroundColor(ui::Color::whiteColor());
        auto label = std::make_shared<ui::Label>(ui::Rect{20, 24, 335, 30});
        label->setText("How many tickets?");
        sheet->addSubview(label);
        setActionSheetView(sheet);
    }
};

// Rows on the table base.
class SampleTable : public VLBaseTableViewController {
public:
    SampleTable() : VLBaseTableViewController(ui::TableViewStyleGrouped) {}
    long numberOfSectionsInTableView(ui::TableView&) override { return 2; }
    long numberOfRowsInSection(ui::TableView&, long section) override { return section == 0 ? 2 : 3; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override {
        auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyleValue1, "Row");
        cell->textLabel()->setText("Row " + std::to_string(path.section + 1) + "." + std::to_string(path.row + 1));
        cell->detailTextLabel()->setText("Detail");
        return cell;
    }
};

gallery::Registrar routerSheet{
    {"velbrin-router-close-button-sheet", "Velbrin",
     [] { return std::shared_ptr<ui::ViewController>(std::make_shared<VLNavigationController>(titled("Event"))); },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
         static std::shared_ptr<VLNavigationRouter> router; // coordinators keep theirs
         auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(root);
         router = std::make_shared<VLNavigationRouter>(navigation, navigation->topViewController());
         router->presentWithCloseButton(titled("Seat view"), false);
         gallery::settle();
     }}};

gallery::Registrar modalSheet{{"velbrin-modal-sheet", "Velbrin",
                               [] {
                                   auto host = titled("Event");
                                   return std::shared_ptr<ui::ViewController>(
                                       std::make_shared<VLNavigationController>(host));
                               },
                               [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                                   static auto sheet = std::make_shared<SampleSheet>();
                                   root->view()->addSubview(sheet->view());
                                   sheet->view()->setFrame(root->view()->bounds());
                                   sheet->slideIn();
                                   gallery::settle();
                               }}};

gallery::Registrar baseTable{{"velbrin-base-table", "Velbrin",
                              [] {
                                  auto table = std::make_shared<SampleTable>();
                                  table->setTitle("Sale");
                                  return std::shared_ptr<ui::ViewController>(
                                      std::make_shared<VLNavigationController>(table));
                              },
                              settleOnly}};

gallery::Registrar redirectPopUp{
    {"velbrin-redirect-to-web-pop-up", "Velbrin",
     [] {
         VLCore::registerLibraryHooks();
         auto home = titled("Home");
         auto navigation = std::make_shared<VLNavigationController>(home);
         navigation->tabBarItem()->setTitle("Home");
         auto tabs = std::make_shared<ui::TabBarController>();
         tabs->setViewControllers({navigation});
         return std::shared_ptr<ui::ViewController>(tabs);
     },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
         gallery::settle();
         auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(root);
         auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(tabs->viewControllers().front());
         auto screen = std::dynamic_pointer_cast<VLBaseViewController>(navigation->topViewController());
         RedirectionPopUp::showRedirectToWebAlertWithTitle(
             *screen, VLString::localized("velbrin_event_redirection_to_international_location_title"), std::nullopt,
             "https://www.velbrin.com/intl");
         gallery::settle();
     }}};

void setUpExperiments() {
    ns::Data datafile;
    if (const auto path = ns::Bundle::mainBundle()->pathForResource("optimizely", "json")) {
        if (auto data = ns::Data::contentsOfFile(*path)) {
            datafile = *data;
        }
    }
    VLOptimizelyManager::sharedInstance()->setupWithSDKKey("gallery", datafile);
}

gallery::Registrar experiments{{"velbrin-experiments-debug", "Velbrin",
                                [] {
                                    setUpExperiments();
                                    return std::shared_ptr<ui::ViewController>(std::make_shared<VLNavigationController>(
                                        std::make_shared<VLOptimizelyABTestViewController>()));
                                },
                                settleOnly}};

// An experiment with two white-listed testers, the first one chosen.
gallery::Registrar whitelist{
    {"velbrin-experiments-whitelist", "Velbrin",
     [] {
         auto experiment = std::make_shared<VLOptimizelyExperiment>();
         experiment->setExperimentId("153");
         experiment->setExperimentKey("GCG-153-Filter-forward-event-page");
         experiment->setForcedVariations(
             {{"tester-ava", "enable_filter_forward_a"}, {"tester-ben", "original_filter_forward"}});
         VLOptimizelyManager::sharedInstance()->setUserId("tester-ava", experiment->experimentKey());
         auto list = std::make_shared<VLOptimizelyABTestViewController>();
         auto navigation = std::make_shared<VLNavigationController>(list);
         navigation->pushViewController(std::make_shared<VLOptimizelyWhitelistViewController>(experiment), false);
         return std::shared_ptr<ui::ViewController>(navigation);
     },
     settleOnly}};

gallery::Registrar onboardingLocation{{"velbrin-onboarding-location", "Velbrin",
                                       [] {
                                           return std::shared_ptr<ui::ViewController>(
                                               std::make_shared<VLOnboardingLaunchViewController>(
                                                   std::make_shared<VLOnboardingUseLocationViewController>()));
                                       },
                                       settleOnly}};

} // namespace
