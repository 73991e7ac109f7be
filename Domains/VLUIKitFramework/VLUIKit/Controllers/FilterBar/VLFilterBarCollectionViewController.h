#pragma once
// A one-row, horizontally scrolling bar of text filters with exactly one selected: bold, underlined and
// kept at the bar's snap position. Scrolling selects the label nearest the snap line and snaps it there
// when the scroll ends; the equal-width alignment shares the bar among the labels and does not scroll.
// Every change of selection is reported to the delegate by the filter's text.

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Controls/CollectionView.h"
#include "UIKit/Controls/CollectionViewDataSource.h"
#include "UIKit/Controls/CollectionViewDelegateFlowLayout.h"
#include "UIKit/Controls/Label.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The labels of the bar carry the identity of this constant as their tag.
inline const std::string VLFilterBarLabelTag = "VLMusicTableViewControllerLabel";

enum VLFilterBarAlignmentType : long {
    VLFilterBarAlignmentTypeLeft = 0,
    VLFilterBarAlignmentTypeCenter = 1,
    VLFilterBarAlignmentTypeEqualWidth = 2,
};

enum VLFilterBarColorSet : long {
    VLFilterBarColorSetLight = 0,
    VLFilterBarColorSetNavigationBar = 1,
};

class VLFilterCollectionViewControllerDelegate {
public:
    virtual ~VLFilterCollectionViewControllerDelegate() = default;
    virtual void selectedFilter(const std::string& filter) = 0;
};

class VLFilterBarCollectionViewController : public ui::ViewController,
                                            public ui::CollectionViewDataSource,
                                            public ui::CollectionViewDelegateFlowLayout {
public:
    static constexpr double kBarHeight = 44;
    static constexpr double kLabelExtraWidth = 20;
    static constexpr double kSpacing = 10;
    static constexpr double kUnderlineHeight = 5;

    [[nodiscard]] static std::shared_ptr<VLFilterBarCollectionViewController>
    viewControllerWithFilters(std::vector<std::string> filters, std::optional<std::string> startingFilter,
                              const std::shared_ptr<VLFilterCollectionViewControllerDelegate>& delegate,
                              const ui::Rect& frame, VLFilterBarAlignmentType alignmentType,
                              VLFilterBarColorSet colorSet);
    // The labels' fitted widths plus 20 each; spacing is not counted.
    [[nodiscard]] static double minTotalWidthRequired(const std::vector<std::string>& filters);
    // The tag of the bar's labels.
    [[nodiscard]] static long labelTag() {
        return static_cast<long>(reinterpret_cast<std::intptr_t>(&VLFilterBarLabelTag));
    }

    [[nodiscard]] std::string className() const override { return "VLFilterBarCollectionViewController"; }
    void loadView() override;
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

    [[nodiscard]] const std::vector<std::string>& filters() const { return filters_; }
    // Unselects the selected label and reloads; the next layout selects again.
    void setFilters(std::vector<std::string> filters);
    [[nodiscard]] std::optional<std::string> selectedFilter() const;
    void selectFilter(const std::string& filter);
    void selectLeftFilter();
    void selectRightFilter();
    void selectAndSnapToClosestLabel();

    [[nodiscard]] std::shared_ptr<VLFilterCollectionViewControllerDelegate> delegate() const {
        return delegate_.lock();
    }
    void setDelegate(std::weak_ptr<VLFilterCollectionViewControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    [[nodiscard]] const std::shared_ptr<ui::Label>& selectedLabel() const { return selectedLabel_; }
    [[nodiscard]] std::shared_ptr<ui::View> underlineView();
    [[nodiscard]] const std::optional<std::string>& startingFilter() const { return startingFilter_; }
    void setStartingFilter(std::optional<std::string> filter) { startingFilter_ = std::move(filter); }
    [[nodiscard]] bool isSelecting() const { return isSelecting_; }
    [[nodiscard]] VLFilterBarColorSet colorSet() const { return colorSet_; }
    void setColorSet(VLFilterBarColorSet colorSet) { colorSet_ = colorSet; }
    [[nodiscard]] VLFilterBarAlignmentType alignmentType() const { return alignmentType_; }
    void setAlignmentType(VLFilterBarAlignmentType type) { alignmentType_ = type; }
    [[nodiscard]] const std::shared_ptr<ui::CollectionView>& collectionView() const { return collectionView_; }

    // Pieces of the behaviour above.
    [[nodiscard]] std::shared_ptr<ui::Label> labelForIndexPath(const ui::IndexPath& indexPath) const;
    void configureLabel(ui::Label& label, const ui::IndexPath& indexPath) const;
    void configureCollectionViewCell(ui::CollectionViewCell& cell, const ui::IndexPath& indexPath) const;
    void applyColorSet();
    void unselectSelectedLabel();
    void setupSelectedLabel(const std::shared_ptr<ui::Label>& label);
    void selectLabel(const std::shared_ptr<ui::Label>& label);
    void selectClosestLabelToCenter();
    void snapToCell(const ui::CollectionViewCell& cell);
    void snapClosestLabelToCenter();
    [[nodiscard]] std::shared_ptr<ui::CollectionViewCell> closestCollectionViewCell() const;
    [[nodiscard]] ui::EdgeInsets collectionViewEdgeInsets() const;

    long numberOfItemsInSection(ui::CollectionView& collectionView, long section) override;
    std::shared_ptr<ui::CollectionViewCell> cellForItemAtIndexPath(ui::CollectionView& collectionView,
                                                                   const ui::IndexPath& indexPath) override;
    void didSelectItemAtIndexPath(ui::CollectionView& collectionView, const ui::IndexPath& indexPath) override;
    std::optional<double> minimumInteritemSpacingForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                                   long) override;
    std::optional<double> minimumLineSpacingForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&,
                                                              long) override;
    std::optional<ui::Size> sizeForItemAtIndexPath(ui::CollectionView&, ui::CollectionViewLayout&,
                                                   const ui::IndexPath& indexPath) override;
    std::optional<ui::EdgeInsets> insetForSectionAtIndex(ui::CollectionView&, ui::CollectionViewLayout&, long) override;
    void scrollViewDidScroll(ui::ScrollView& scrollView) override;
    void scrollViewDidEndDragging(ui::ScrollView& scrollView, bool willDecelerate) override;
    void scrollViewDidEndDecelerating(ui::ScrollView& scrollView) override;

private:
    [[nodiscard]] double barWidth() const;
    [[nodiscard]] double labelWidth(long index) const;
    [[nodiscard]] std::shared_ptr<ui::Label> labelOfCell(const ui::CollectionViewCell& cell) const;
    [[nodiscard]] std::optional<long> indexOfSelectedFilter() const;

    std::vector<std::string> filters_;
    std::weak_ptr<VLFilterCollectionViewControllerDelegate> delegate_;
    std::shared_ptr<ui::Label> selectedLabel_;
    std::shared_ptr<ui::View> underlineView_;
    std::optional<std::string> startingFilter_;
    bool isSelecting_ = false;
    bool startScheduled_ = false;
    VLFilterBarColorSet colorSet_ = VLFilterBarColorSetLight;
    VLFilterBarAlignmentType alignmentType_ = VLFilterBarAlignmentTypeLeft;
    std::shared_ptr<ui::CollectionView> collectionView_;
};
