#include "VLUIKit/Controllers/PDFPager/VLPDFPagerViewController.h"

#include "VLUIKit/VLUIKitLibrary.h"
#include "VLUIKit/Views/ProgressHUD/VLProgressHUD.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/NavigationItem.h"
#include "UIKit/Controllers/Screen.h"
#include "UIKit/Core/LayoutConstraint.h"
#include "VLUtilities/UI/VLView.h"

void VLPDFPagerViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    view()->setBackgroundColor(ui::Color::blackColor());
    auto d = delegate();
    if (d && d->shouldShowRefreshButtonForPagerController(*this)) {
        auto refresh = std::make_shared<ui::BarButtonItem>(VLUIKit::imageNamed("web-view-refresh-icon"),
                                                           ui::BarButtonItemStylePlain);
        refresh->setAccessibilityIdentifier("PDFPagerRefreshButton");
        std::weak_ptr<ns::Object> weak = weakSelf();
        std::weak_ptr<ui::BarButtonItem> weakButton = refresh;
        refresh->setAction([weak, weakButton](ui::BarButtonItem&) {
            auto self = std::dynamic_pointer_cast<VLPDFPagerViewController>(weak.lock());
            if (auto button = weakButton.lock(); self && button) {
                self->pressedRefreshButton(button);
            }
        });
        navigationItem()->setLeftBarButtonItem(refresh);
    }
    auto scroll = scrollView();
    view()->addSubview(scroll);
    VLView::pinEdgesToSuperView(*scroll);
    renderContents();
}

void VLPDFPagerViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(true, animated);
    }
}

void VLPDFPagerViewController::viewDidLayoutSubviews() {
    ui::ViewController::viewDidLayoutSubviews();
    // The content is exactly as wide as the pages together.
    const ui::Size size = view()->bounds().size;
    scrollView()->setContentSize({size.width * static_cast<double>(pageViews_.size()), size.height});
}

std::shared_ptr<ui::ScrollView> VLPDFPagerViewController::scrollView() {
    if (!scrollView_) {
        scrollView_ = std::make_shared<ui::ScrollView>();
        scrollView_->setTranslatesAutoresizingMaskIntoConstraints(false);
        scrollView_->setUserInteractionEnabled(true);
        scrollView_->setPagingEnabled(true);
        // Pages are exactly the view's size: no room is kept for bars that the pager hides.
        scrollView_->setContentInsetAdjustmentBehavior(ui::ScrollViewContentInsetAdjustmentNever);
        scrollView_->setAccessibilityIdentifier("PDFPagerScrollView");
        auto tap = std::make_shared<ui::TapGestureRecognizer>();
        std::weak_ptr<ns::Object> weak = weakSelf();
        tap->addTarget([weak](ui::GestureRecognizer&) {
            if (auto self = std::dynamic_pointer_cast<VLPDFPagerViewController>(weak.lock())) {
                self->pressedView();
            }
        });
        scrollView_->addGestureRecognizer(tap);
    }
    return scrollView_;
}

std::shared_ptr<pdfkit::DataProvider> VLPDFPagerViewController::dataProvider() {
    if (!dataProvider_) {
        dataProvider_ = std::make_shared<pdfkit::DataProvider>(pdfData_.value_or(ns::Data()));
    }
    return dataProvider_;
}

void VLPDFPagerViewController::pressedView() {
    if (auto navigation = navigationController()) {
        navigation->setNavigationBarHidden(!navigation->isNavigationBarHidden(), true);
    }
}

void VLPDFPagerViewController::pressedRefreshButton(const std::shared_ptr<ui::BarButtonItem>& button) {
    auto d = delegate();
    if (!d) {
        return;
    }
    button->setEnabled(false);
    VLProgressHUD::presentSpinnerInView(view());
    std::weak_ptr<ns::Object> weak = weakSelf();
    d->pagerControllerRefreshWithCompletion(*this, [weak, button](bool success) {
        VLProgressHUD::removeSpinner();
        if (auto self = std::dynamic_pointer_cast<VLPDFPagerViewController>(weak.lock()); self && success) {
            self->dataProvider_ = nullptr; // made again from the current data
            self->renderContents();
        }
        button->setEnabled(true);
    });
}

std::shared_ptr<ui::ImageView> VLPDFPagerViewController::imageView() const {
    auto imageView = std::make_shared<ui::ImageView>();
    imageView->setUserInteractionEnabled(false);
    imageView->setTranslatesAutoresizingMaskIntoConstraints(false);
    imageView->setContentMode(ui::ViewContentModeScaleAspectFit);
    return imageView;
}

void VLPDFPagerViewController::renderContents() {
    auto scroll = scrollView();
    for (const auto& subview : std::vector(scroll->subviews())) {
        subview->removeFromSuperview();
    }
    pageViews_.clear();
    auto root = view();
    auto document = pdfkit::Document::withProvider(*dataProvider());
    const std::size_t count = document ? document->numberOfPages() : 0;
    ui::LayoutXAxisAnchor previous = scroll->leadingAnchor();
    const double scale = ui::Screen::mainScreen()->scale();
    for (std::size_t i = 0; i < count; ++i) {
        auto page = imageView();
        page->setAccessibilityIdentifier("PDFPage" + std::to_string(i + 1));
        scroll->addSubview(page);
        ui::LayoutConstraint::activateConstraints(
            {page->leadingAnchor().constraintEqualToAnchor(previous),
             page->widthAnchor().constraintEqualToAnchor(root->widthAnchor()),
             page->topAnchor().constraintEqualToAnchor(scroll->topAnchor()),
             page->heightAnchor().constraintEqualToAnchor(root->heightAnchor()),
             page->bottomAnchor().constraintEqualToAnchor(scroll->bottomAnchor())});
        previous = page->trailingAnchor();
        page->setImage(document->page(i).imageScaledToWidth(pageSize_, scale));
        pageViews_.push_back(page);
    }
    root->setNeedsLayout();
}
