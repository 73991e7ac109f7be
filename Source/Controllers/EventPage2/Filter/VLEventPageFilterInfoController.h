#pragma once
// The row of active-filter chips under the event page's filter bar: one pill per chosen quantity, price range,
// fee display, delivery method and seat feature. Tapping a chip removes that one filter from the shared
// filter parameter and reports the parameter to the delegate; the remaining chips keep their titles until the
// next set-up.

#include "Source/Controllers/EventPage2/Views/VLCollectionViewController.h"

#include "UIKit/Controls/CollectionViewCell.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VLSeatFilterParameter;
namespace ui {
class ImageView;
class Label;
} // namespace ui

class VLEventPageFilterInfoControllerDelegate {
public:
    virtual ~VLEventPageFilterInfoControllerDelegate() = default;
    virtual void updateFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filterParameter) = 0;
};

class VLEventPageFilterInfoCollectionViewCell : public ui::CollectionViewCell {
public:
    explicit VLEventPageFilterInfoCollectionViewCell(const ui::Rect& frame = ui::Rect::zero());
    [[nodiscard]] std::string className() const override { return "VLEventPageFilterInfoCollectionViewCell"; }
    [[nodiscard]] const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }

private:
    std::shared_ptr<ui::Label> titleLabel_;
};

class VLEventPageFilterInfoController : public VLCollectionViewController {
public:
    using Action = std::function<void()>;
    static constexpr double kChipHeight = 30;

    [[nodiscard]] std::string className() const override { return "VLEventPageFilterInfoController"; }
    void viewDidLoad() override;
    void registerCell();

    void setupWithFilterParam(const std::shared_ptr<VLSeatFilterParameter>& filterParameter,
                              const std::string& eventCountryCode);

    using VLCollectionViewController::didSelectItemAtIndexPath;
    using VLCollectionViewController::sizeForItemAtIndexPath;
    void configureCollectionViewCell(ui::CollectionViewCell& cell, const ui::IndexPath& indexPath) override;
    [[nodiscard]] ui::Size sizeForItemAtIndexPath(const ui::IndexPath& indexPath) override;
    [[nodiscard]] ui::EdgeInsets
    insertForHorizontalLayoutForCollectionView(ui::CollectionView& collectionView) override;
    [[nodiscard]] double cellSpace() override { return 10; }
    void didSelectItemAtIndexPath(const ui::IndexPath& indexPath) override;

    [[nodiscard]] std::shared_ptr<VLEventPageFilterInfoControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLEventPageFilterInfoControllerDelegate> delegate) {
        delegate_ = std::move(delegate);
    }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }
    [[nodiscard]] const std::vector<Action>& actionArray() const { return actionArray_; }

private:
    std::weak_ptr<VLEventPageFilterInfoControllerDelegate> delegate_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    std::vector<Action> actionArray_;
};
