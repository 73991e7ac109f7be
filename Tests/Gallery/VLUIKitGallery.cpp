// The UI kit's screens, sheets and alerts.

#include "Gallery.h"
#include "SamplePDF.h"
#include "StepCardsFlow.h"

#include "VLUIKit/Controllers/ActionSheetViewController/ActionSheetViewController.h"
#include "VLUIKit/Controllers/CollapsibleHeader/VLCollapsibleHeaderViewController.h"
#include "VLUIKit/Controllers/FilterBar/VLFilterBarCollectionViewController.h"
#include "VLUIKit/Controllers/NavigationController/VLNavigationController.h"
#include "VLUIKit/Controllers/PDFPager/VLPDFPagerViewController.h"
#include "VLUIKit/Controllers/PanelContainer/VLPanelContainerViewController.h"
#include "VLUIKit/Controllers/TextViewController/TextViewController.h"
#include "VLUIKit/Controllers/WebViewController/VLWebViewController.h"
#include "VLUIKit/SideMenuPresentation/SideMenuTransitionManager.h"
#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/VLAlertView.h"
#include "VLUIKit/Views/VLNotificationView.h"
#include "VLUIKit/Views/VLPopupView.h"
#include "VLUIKit/Views/VLToolTip.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Controls/Bindings.h"
#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableView.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Controls/TableViewDataSource.h"
#include "UIKit/Core/Layout.h"
#include "UIKit/Testing/UITesting.h"
#include "VLUtilities/UI/VLColor.h"
#include "VLUtilities/UI/VLFont.h"
#include "VLUtilities/UI/VLView.h"
#include "VLUtilities/UI/VLViewController.h"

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
        ui::Layout()
            .add(view(), {heading})
            .pinToSafeArea(heading, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 20, 0, 20})
            .activate();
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

gallery::Registrar textView{{"vluikit-text-view",
                             "VLUIKit",
                             [] {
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

// A plain list screen: the panel's and the side menu's content.
class ListScreen : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    ListScreen(std::string heading, std::vector<std::string> rows)
        : heading_(std::move(heading)), rows_(std::move(rows)) {}
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        auto title = std::make_shared<ui::Label>();
        title->setText(heading_);
        title->setFont(VLFont::boldVelBrinFontOfSize(22));
        auto table = std::make_shared<ui::TableView>(ui::Rect::zero(), ui::TableViewStylePlain);
        ui::setRoles(*table, this);
        ui::Layout()
            .add(view(), {title, table})
            .pinToSafeArea(title, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 20, 0, 20})
            .below(table, title, 12)
            .pin(table, view(), ui::LayoutEdgesHorizontal | ui::LayoutEdgeBottom)
            .activate();
    }
    long numberOfRowsInSection(ui::TableView&, long) override { return static_cast<long>(rows_.size()); }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override {
        auto cell = std::make_shared<ui::TableViewCell>();
        cell->textLabel()->setText(rows_.at(static_cast<std::size_t>(indexPath.row)));
        return cell;
    }

private:
    std::string heading_;
    std::vector<std::string> rows_;
};

// The explore filter's categories, opening from the left edge.
class CategoryMenu : public ListScreen {
public:
    CategoryMenu()
        : ListScreen("Categories", {"All events", "Concerts", "Sports", "Theatre", "Comedy", "Family"}),
          manager_(std::make_shared<SideMenuTransistionManager>(SideMenuTransistionManager::TransitionSide::left)) {
        setModalPresentationStyle(ui::ModalPresentationCustom);
        setTransitioningDelegate(manager_);
    }

private:
    std::shared_ptr<SideMenuTransistionManager> manager_;
};

gallery::Registrar panel{
    {"vluikit-panel", "VLUIKit", backdrop,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
         static std::shared_ptr<VLPanelContainerViewController> kept;
         kept = std::make_shared<VLPanelContainerViewController>();
         kept->setChildViewWidth(300);
         kept->presentPanelOnController(
             root,
             std::make_shared<ListScreen>("Pick an event", std::vector<std::string>{"Fri, Mar 13 · Harbour Arena",
                                                                                    "Sat, Mar 14 · Harbour Arena",
                                                                                    "Sun, Mar 15 · Riverside Hall"}),
             true);
     }}};

gallery::Registrar sideMenu{{"vluikit-side-menu", "VLUIKit", backdrop,
                             [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                                 root->present(std::make_shared<CategoryMenu>(), true);
                             }}};

// A landing page: a tall coloured header with the performer's name behind a list, the transparent bar over it.
class LandingPage : public ui::ViewController, public ui::TableViewDataSource, public ui::TableViewDelegate {
public:
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        header_ = std::make_shared<VLCollapsibleHeaderViewController>();
        header_->setNavigationBarContainerHeight(55);
        header_->setHeaderViewHeight(300);
        header_->setAnimationStartOffset(140);
        header_->setStatusBarHeight(VLViewController::applicationSafeAreaInsets().top);
        VLViewController::addViewToContainer(*header_, *view(), *this, true);
        auto solid = std::make_shared<ui::Label>();
        solid->setText("Taylor Ray");
        solid->setTextAlignment(ui::TextAlignmentCenter);
        solid->setTextColor(ui::Color::whiteColor());
        solid->setBackgroundColor(VLColor::velbrinSlateColor());
        header_->addNavigationBarFrontContainer(solid);
        auto back = std::make_shared<ui::Label>();
        back->setText("  ‹ Back");
        back->setTextColor(ui::Color::whiteColor());
        header_->addNavigationBarBackContainer(back);
        auto image = std::make_shared<ui::View>();
        image->setBackgroundColor(VLColor::velbrinPinkColor());
        auto name = std::make_shared<ui::Label>();
        name->setText("Taylor Ray");
        name->setFont(VLFont::boldVelBrinFontOfSize(34));
        name->setTextColor(ui::Color::whiteColor());
        ui::Layout()
            .add(image, {name})
            .pin(name, image, ui::LayoutEdgeLeading | ui::LayoutEdgeBottom, {0, 20, 24, 0})
            .activate();
        header_->addHeaderView(image);
        table_ = std::make_shared<ui::TableView>(ui::Rect::zero(), ui::TableViewStylePlain);
        ui::setRoles(*table_, this);
        header_->addContentView(table_);
    }
    long numberOfRowsInSection(ui::TableView&, long) override { return 12; }
    std::shared_ptr<ui::TableViewCell> cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override {
        auto cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyleSubtitle, "");
        cell->textLabel()->setText("The Long Road Tour");
        cell->detailTextLabel()->setText("Mar " + std::to_string(13 + indexPath.row) + " · Harbour Arena");
        return cell;
    }
    void scrollViewDidScroll(ui::ScrollView& scrollView) override { header_->scrollViewDidScroll(scrollView); }
    std::shared_ptr<ui::TableView> table_;

private:
    std::shared_ptr<VLCollapsibleHeaderViewController> header_;
};

gallery::Registrar collapsibleHeader{
    {"vluikit-collapsible-header", "VLUIKit",
     [] { return std::shared_ptr<ui::ViewController>(std::make_shared<LandingPage>()); },
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
         auto page = std::static_pointer_cast<LandingPage>(root);
         // Scrolled until the opaque bar fades in over the header.
         page->table_->setContentOffset({0, -110});
     }}};

gallery::Registrar webScreen{
    {"vluikit-web-screen",
     "VLUIKit",
     [] {
         VLUIKit::registerLibraryHooks();
         auto web = std::make_shared<VLWebViewController>();
         web->setTitleString("Your tickets");
         web->setHtmlString("<html><head><title>Order 1042</title></head><body><h1>Order 1042</h1>"
                            "<p>Two tickets for Taylor Ray, Saturday March 14 at Harbour Arena, section 112, "
                            "row F, seats 9 and 10.</p><p>Show the codes at the gate; screenshots are not "
                            "accepted.</p><a href=\"https://help.velbrin.com/transfer\">How to transfer "
                            "tickets</a><a href=\"https://help.velbrin.com/refunds\">Refund policy</a>"
                            "</body></html>");
         return std::shared_ptr<ui::ViewController>(std::make_shared<VLNavigationController>(web));
     },
     {}}};

gallery::Registrar pdfPager{{"vluikit-pdf-pager",
                             "VLUIKit",
                             [] {
                                 VLUIKit::registerLibraryHooks();
                                 auto pager = std::make_shared<VLPDFPagerViewController>();
                                 pager->setPdfData(samplepdf::tickets(3));
                                 pager->setPageSize(ui::Screen::mainScreen()->bounds().size);
                                 return std::shared_ptr<ui::ViewController>(
                                     std::make_shared<VLNavigationController>(pager));
                             },
                             {}}};

// A hint beside a badge, as the event page's social presence shows it.
gallery::Registrar tooltip{
    {"vluikit-tooltip", "VLUIKit", backdrop,
     [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
         auto badge = ui::Button::buttonWithType(ui::ButtonTypeSystem);
         badge->setTitle("3 friends going", ui::ControlStateNormal);
         badge->setFrame({20, 140, 140, 32});
         root->view()->addSubview(badge);
         ui::TextAttributes attributes;
         attributes.font = VLFont::velBrinFontOfSize(14);
         attributes.foregroundColor = ui::Color::whiteColor();
         auto tip = VLToolTip::withAttributedString(
             ui::AttributedString("Tap to see which friends are going to this show", attributes),
             std::make_shared<ui::View>(ui::Rect{0, 0, 228, 400}), {12, 14, 12, 14}, {0, 0, 0, 0});
         tip->setColor(VLColor::velbrinPinkColor());
         tip->setCornerRadius(5);
         tip->setArrowHeight(7);
         tip->setArrowDirection(VLToolTipArrowDirectionLeft);
         tip->presentFromPoint({badge->frame().maxX() + 4, badge->frame().midY()}, root->view(), false);
     }}};

struct NoFilterChoice : VLFilterCollectionViewControllerDelegate {
    void selectedFilter(const std::string&) override {}
};

class FilterBarScreen : public ui::ViewController {
public:
    void viewDidLoad() override {
        view()->setBackgroundColor(ui::Color::whiteColor());
        auto top = std::make_shared<ui::View>();
        auto bottom = std::make_shared<ui::View>();
        ui::Layout()
            .add(view(), {top, bottom})
            .pinToSafeArea(top, ui::LayoutEdgeTop | ui::LayoutEdgesHorizontal, {20, 0, 0, 0})
            .height(top, VLFilterBarCollectionViewController::kBarHeight)
            .below(bottom, top, 24)
            .pin(bottom, view(), ui::LayoutEdgesHorizontal)
            .height(bottom, VLFilterBarCollectionViewController::kBarHeight)
            .activate();
        const double width = ui::Screen::mainScreen()->bounds().size.width;
        light_ = VLFilterBarCollectionViewController::viewControllerWithFilters(
            {"All", "Concerts", "Sports", "Theatre", "Comedy"}, std::string("Concerts"), choice_,
            {0, 0, width, VLFilterBarCollectionViewController::kBarHeight}, VLFilterBarAlignmentTypeLeft,
            VLFilterBarColorSetLight);
        VLViewController::addViewToContainer(*light_, *top, *this, true);
        dark_ = VLFilterBarCollectionViewController::viewControllerWithFilters(
            {"Today", "This weekend", "All dates"}, std::string("This weekend"), choice_,
            {0, 0, width, VLFilterBarCollectionViewController::kBarHeight}, VLFilterBarAlignmentTypeEqualWidth,
            VLFilterBarColorSetLight);
        VLViewController::addViewToContainer(*dark_, *bottom, *this, true);
    }

private:
    std::shared_ptr<NoFilterChoice> choice_ = std::make_shared<NoFilterChoice>();
    std::shared_ptr<VLFilterBarCollectionViewController> light_;
    std::shared_ptr<VLFilterBarCollectionViewController> dark_;
};

gallery::Registrar filterBar{{"vluikit-filter-bar",
                              "VLUIKit",
                              [] { return std::shared_ptr<ui::ViewController>(std::make_shared<FilterBarScreen>()); },
                              {}}};

gallery::Registrar popup{{"vluikit-popup", "VLUIKit", backdrop,
                          [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                              auto card = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 160});
                              card->setBackgroundColor(ui::Color::whiteColor());
                              card->layer()->setCornerRadius(8);
                              auto text = std::make_shared<ui::Label>(ui::Rect{20, 20, 260, 120});
                              text->setNumberOfLines(0);
                              text->setText("Prices include all fees. Taxes may apply at checkout.");
                              card->addSubview(text);
                              // Content views keep their own height; the popup sets their place and width.
                              card->heightAnchor().constraintEqualToConstant(160)->setActive(true);
                              static std::shared_ptr<VLPopupView> kept;
                              kept = VLPopupView::popupWithContentView(card, root->view());
                              kept->show();
                          }}};

gallery::Registrar banner{{"vluikit-banner", "VLUIKit", backdrop,
                           [](const std::shared_ptr<ui::Window>&, const std::shared_ptr<ui::ViewController>& root) {
                               auto note = VLView::nibInstance<VLNotificationView>();
                               note->bodyLabel()->setText("Price alert: tickets for Taylor Ray dropped to $89.");
                               note->presentOnView(root->view(), 60);
                           }}};

} // namespace
