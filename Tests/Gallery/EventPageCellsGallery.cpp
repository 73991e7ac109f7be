// The seats screen's cells and views, the sort sheet and chooser, the event info venue cell, the web
// redirection prompt and the seat picker tiles, each in the state worth seeing.

#include "Gallery.h"

#include "Source/Controllers/EventPage2/Filter/ActionSheets/VLEventPageSeatsSortSheetViewController.h"
#include "Source/Controllers/Seats/VLSeatsSortViewController.h"
#include "Source/Views/VLSeatsViews.h"

#include "VLUIKit/VLUIKitLibrary.h"

#include "VLUtilities/UI/VLColor.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"

#include <functional>

namespace {

void registerAll() {
    VLUIKit::registerLibraryHooks();
    VLSeatsViews::registerInterfaceFiles();
}

// A screen whose content a function builds into its view.
class CellsScreen : public ui::ViewController {
public:
    using Build = std::function<void(CellsScreen&, const std::shared_ptr<ui::View>&)>;
    explicit CellsScreen(Build build) : build_(std::move(build)) {}
    [[nodiscard]] std::string className() const override { return "GalleryEventPageCellsScreen"; }
    void viewDidLoad() override {
        view()->setBackgroundColor(VLColor::velbrinGhostColor());
        build_(*this, view());
    }
    std::vector<std::shared_ptr<void>> keep;

private:
    Build build_;
};

std::shared_ptr<ui::ViewController> screen(CellsScreen::Build build) {
    registerAll();
    return std::make_shared<CellsScreen>(std::move(build));
}

// --- Sort sheet and chooser --------------------------------------------------------------------------------

// The sheet over a plain screen with the best-value explanation open and best seat in force.
gallery::Registrar sortSheet{{"velbrin-event-page-sort-sheet", "Velbrin",
                              [] { return screen([](CellsScreen&, const std::shared_ptr<ui::View>&) {}); },
                              [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& host) {
                                  auto sheet = std::make_shared<VLEventPageSeatsSortSheetViewController>();
                                  sheet->setShouldShowSortWithBestValue(true);
                                  sheet->setSelectedSortType(2);
                                  sheet->prepareCustomPresentation();
                                  host->present(sheet, true);
                                  gallery::settle();
                                  if (auto cell = sheet->bestValueCell()) {
                                      cell->showDetailView();
                                  }
                                  gallery::settle();
                              }}};

gallery::Registrar sortChooser{{"velbrin-seats-sort-chooser",
                                "Velbrin",
                                [] {
                                    registerAll();
                                    auto chooser = std::make_shared<VLSeatsSortViewController>();
                                    chooser->setShouldShowSortWithBestValue(true);
                                    chooser->setSelectedSortType(1);
                                    return std::shared_ptr<ui::ViewController>(
                                        std::make_shared<ui::NavigationController>(chooser));
                                },
                                {}}};

} // namespace
