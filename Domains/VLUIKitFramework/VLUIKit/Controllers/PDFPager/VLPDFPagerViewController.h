#pragma once
// Shows the pages of a PDF one per screen width in a horizontally paging full-screen view on black, without
// the status bar. A tap shows or hides the navigation bar (with the close and refresh buttons); a delegate
// may offer a refresh. Each page is drawn once into an image when the content is rendered.

#include "UIKit/Controllers/TapGestureRecognizer.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/ImageView.h"
#include "UIKit/Controls/ScrollView.h"

#include "Foundation/IO/Data.h"
#include "PDFKit/PDFDocument.h"

#include <functional>
#include <memory>
#include <optional>

class VLPDFPagerViewController;

// Both required.
class VLPDFPagerViewControllerDelegate {
public:
    virtual ~VLPDFPagerViewControllerDelegate() = default;
    virtual bool shouldShowRefreshButtonForPagerController(VLPDFPagerViewController& pager) = 0;
    // Fetch the document again, set it as the pager's pdfData and call the completion once (false on failure).
    virtual void pagerControllerRefreshWithCompletion(VLPDFPagerViewController& pager,
                                                      std::function<void(bool success)> completion) = 0;
};

class VLPDFPagerViewController : public ui::ViewController {
public:
    [[nodiscard]] std::string className() const override { return "VLPDFPagerViewController"; }

    [[nodiscard]] bool prefersStatusBarHidden() const override { return true; }
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    // Made on first read: paging, a tap shows or hides the bar.
    [[nodiscard]] std::shared_ptr<ui::ScrollView> scrollView();
    // Made on first read from pdfData, kept until a successful refresh.
    [[nodiscard]] std::shared_ptr<pdfkit::DataProvider> dataProvider();
    void pressedView();
    void pressedRefreshButton(const std::shared_ptr<ui::BarButtonItem>& button);
    [[nodiscard]] std::shared_ptr<ui::ImageView> imageView() const;
    void renderContents();

    [[nodiscard]] const std::optional<ns::Data>& pdfData() const { return pdfData_; }
    void setPdfData(std::optional<ns::Data> data) { pdfData_ = std::move(data); }
    [[nodiscard]] ui::Size pageSize() const { return pageSize_; }
    void setPageSize(ui::Size size) { pageSize_ = size; }
    [[nodiscard]] std::shared_ptr<VLPDFPagerViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VLPDFPagerViewControllerDelegate>& delegate) { delegate_ = delegate; }
    void setScrollView(std::shared_ptr<ui::ScrollView> scrollView) { scrollView_ = std::move(scrollView); }
    void setDataProvider(std::shared_ptr<pdfkit::DataProvider> provider) { dataProvider_ = std::move(provider); }

    // The page images of the last render, first to last.
    [[nodiscard]] const std::vector<std::shared_ptr<ui::ImageView>>& pageViews() const { return pageViews_; }

private:
    std::optional<ns::Data> pdfData_;
    ui::Size pageSize_{0, 0};
    std::weak_ptr<VLPDFPagerViewControllerDelegate> delegate_;
    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<pdfkit::DataProvider> dataProvider_;
    std::vector<std::shared_ptr<ui::ImageView>> pageViews_;
};
