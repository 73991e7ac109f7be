#pragma once
// The bar above the keyboard or a picker in forms: Cancel, previous/next and Done in any mix, their taps
// passed to a delegate, and the moves of the focus along a form's ordered controls. Loaded from its
// interface file (a view holding one toolbar).

#include "UIKit/Controls/BarButtonItem.h"
#include "UIKit/Controls/Toolbar.h"
#include "UIKit/Core/Nib.h"
#include "UIKit/Core/Responder.h"
#include "UIKit/Core/View.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every method optional.
class VLToolBarNavigationViewDelegate {
public:
    virtual ~VLToolBarNavigationViewDelegate() = default;
    virtual void nextElement() {}
    virtual void previousElement() {}
    virtual void doneAction() {}
    virtual void cancelAction() {}
};

class VLToolBarNavigationView : public ui::View, public ui::NibLoadable<VLToolBarNavigationView> {
public:
    VLToolBarNavigationView() = default;
    [[nodiscard]] std::string className() const override { return "VLToolBarNavigationView"; }

    // The interface file's builder (registered by the library's hooks).
    static void registerInterfaceFile();
    // A new bar from its interface file, as wide as asked.
    [[nodiscard]] static std::shared_ptr<VLToolBarNavigationView> viewWithWidth(double width);

    void setupWithCancelButton(bool cancel, bool done);
    void setupWithNavigationButtons(bool navigation, bool done);
    void setupToolBarWithCancelButton(bool cancel, bool done, bool navigationButtons);
    void nextNavigationButtonEnabled(bool enabled);
    void previousNavigationButtonEnabled(bool enabled);

    // Moves the focus from `control` one step along `controls` and returns the control that took it; none
    // (and nothing changed) when `control` is not in the list, none (and no focus) past either end.
    std::shared_ptr<ui::Responder>
    nextControlUsingViewControl(const std::shared_ptr<ui::Responder>& control, bool goToNextElement,
                                const std::vector<std::shared_ptr<ui::Responder>>& controls);
    // The control's position minus one; 0 for the first and second controls and for one not in the list.
    [[nodiscard]] static long cellIndexUsingViewCotroller(const std::shared_ptr<ui::Responder>& control,
                                                          const std::vector<std::shared_ptr<ui::Responder>>& controls);

    [[nodiscard]] std::shared_ptr<ui::Toolbar> toolbar() const { return toolbar_.lock(); }
    void setToolbar(const std::shared_ptr<ui::Toolbar>& toolbar) { toolbar_ = toolbar; }
    [[nodiscard]] const std::shared_ptr<ui::BarButtonItem>& previousNavigationButton() const {
        return previousNavigationButton_;
    }
    [[nodiscard]] const std::shared_ptr<ui::BarButtonItem>& nextNavigationButton() const {
        return nextNavigationButton_;
    }
    [[nodiscard]] std::shared_ptr<VLToolBarNavigationViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLToolBarNavigationViewDelegate> delegate) { delegate_ = std::move(delegate); }

private:
    [[nodiscard]] std::function<void()> forwarding(void (VLToolBarNavigationViewDelegate::*message)());
    [[nodiscard]] std::shared_ptr<ui::BarButtonItem> textButton(const std::string& title, ui::BarButtonItemStyle style,
                                                                std::string_view identifier,
                                                                void (VLToolBarNavigationViewDelegate::*message)());
    [[nodiscard]] std::shared_ptr<ui::BarButtonItem> imageButton(std::string_view image,
                                                                 void (VLToolBarNavigationViewDelegate::*message)());

    std::weak_ptr<ui::Toolbar> toolbar_;
    std::shared_ptr<ui::BarButtonItem> previousNavigationButton_;
    std::shared_ptr<ui::BarButtonItem> nextNavigationButton_;
    std::weak_ptr<VLToolBarNavigationViewDelegate> delegate_;
};
