#pragma once
// The list's empty state with a pink action button under it, reported to a delegate.

#include "VLUIKit/Views/VLNoResultsView.h"

#include "UIKit/Controls/Button.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/View.h"

#include <memory>
#include <optional>
#include <string>

class VLNoResultsWithButtonViewDelegate {
public:
    virtual ~VLNoResultsWithButtonViewDelegate() = default;
    virtual void didSelectNoResultsButton() = 0;
};

class VLNoResultsWithButtonView : public ui::View,
                                  public ui::NibLoadable<VLNoResultsWithButtonView>,
                                  public ui::NibAwakable {
public:
    [[nodiscard]] std::string className() const override { return "VLNoResultsWithButtonView"; }
    static void registerInterfaceFile();
    void awakeFromNib() override;

    void addTitleView(const std::shared_ptr<ui::View>& titleView);
    void setMessage(const std::string& message);
    void setMessage(const std::optional<std::string>& message, const std::optional<std::string>& subMessage);
    void hideTopSeparator();
    void showTopSeparator();
    void hideBottomSeparator();
    void showBottomSeparator();
    void setButtonTitle(const std::string& title);
    void didSelectButton();

    [[nodiscard]] const std::shared_ptr<ui::View>& container() const { return container_; }
    [[nodiscard]] const std::shared_ptr<ui::Button>& button() const { return button_; }
    [[nodiscard]] std::shared_ptr<VLNoResultsView> messageView() const { return messageView_.lock(); }
    [[nodiscard]] std::shared_ptr<VLNoResultsWithButtonViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLNoResultsWithButtonViewDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    std::shared_ptr<ui::View> container_;
    std::shared_ptr<ui::Button> button_;
    std::weak_ptr<VLNoResultsView> messageView_;
    std::weak_ptr<VLNoResultsWithButtonViewDelegate> delegate_;
};
