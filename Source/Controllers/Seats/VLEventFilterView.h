#pragma once
// The older seats screen's two-button bar: filters and sort (the sort button shows the current sort and its
// arrow), with a shimmering placeholder while the screen loads. Both titles share one font size that fits
// every title the sort button can show.

#include "UIKit/Core/Font.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

namespace ui {
class Button;
}

class VLEventFilterViewDelegate {
public:
    virtual ~VLEventFilterViewDelegate() = default;
    // Optional: nullopt means "not implemented", and the tap then does nothing.
    virtual std::optional<bool> loadFilterPage() { return std::nullopt; }
    virtual std::optional<bool> loadSortPage() { return std::nullopt; }
};

class VLEventFilterView : public ui::View {
public:
    // The bar as its interface file makes it, already awake.
    [[nodiscard]] static std::shared_ptr<VLEventFilterView> loadFromNib();
    [[nodiscard]] std::string className() const override { return "VLEventFilterView"; }
    void layoutSubviews() override;

    [[nodiscard]] static ui::Font buttonFont();
    void enableFilterView();
    void updateUIWithSortType(long sortType);
    [[nodiscard]] static std::string sortButtonTitleForType(long sortType);
    [[nodiscard]] static std::string sortImageNameForType(long sortType);
    void addLoadingView();
    void removeLoadingView();
    void showFilterPage();
    void showSortPage();

    [[nodiscard]] std::shared_ptr<VLEventFilterViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLEventFilterViewDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] std::shared_ptr<ui::Button> filterButton() const { return filterButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::Button> sortButton() const { return sortButton_.lock(); }
    [[nodiscard]] std::shared_ptr<ui::View> loadingContainer() const { return loadingContainer_.lock(); }
    [[nodiscard]] ui::Size lastFiltersTitleSizeUsedForFontSize() const { return lastFiltersTitleSizeUsedForFontSize_; }
    // How many times the font was fitted (each fit measures six titles).
    [[nodiscard]] long fontFitCount() const { return fontFitCount_; }

private:
    void awakeFromNib();
    void fitFonts();

    std::weak_ptr<VLEventFilterViewDelegate> delegate_;
    std::weak_ptr<ui::Button> filterButton_;
    std::weak_ptr<ui::Button> sortButton_;
    std::weak_ptr<ui::View> loadingContainer_;
    ui::Size lastFiltersTitleSizeUsedForFontSize_;
    long fontFitCount_ = 0;
};
