#pragma once
// The follow button of an event, performer or venue. Until the follows service is built the follow state is
// the button's own (selected or not); a toggle records the follow click with the button's tracking names.

#include "UIKit/Controls/Button.h"

#include "Foundation/Core/Object.h"

#include <memory>
#include <string>

class VLFavoriteButton : public ui::Button {
public:
    VLFavoriteButton();
    // Style 0 explore look, 1 white round button with a shadow, 2 and 3 plain looks with their own images.
    [[nodiscard]] static std::shared_ptr<VLFavoriteButton> initWithEntity(std::shared_ptr<ns::Object> entity,
                                                                          unsigned long style);
    [[nodiscard]] std::string className() const override { return "VLFavoriteButton"; }

    [[nodiscard]] const std::shared_ptr<ns::Object>& entity() const { return entity_; }
    // Binds the entity; null unbinds it and shows the button unselected.
    void setEntity(std::shared_ptr<ns::Object> entity);
    [[nodiscard]] unsigned long buttonStyle() const { return buttonStyle_; }
    void setButtonStyle(unsigned long style);
    [[nodiscard]] const std::string& pageTypeForTracking() const { return pageTypeForTracking_; }
    void setPageTypeForTracking(std::string v) { pageTypeForTracking_ = std::move(v); }
    [[nodiscard]] const std::string& pageNameForTracking() const { return pageNameForTracking_; }
    void setPageNameForTracking(std::string v) { pageNameForTracking_ = std::move(v); }
    [[nodiscard]] const std::string& applicationInteractionTypeForTracking() const {
        return applicationInteractionTypeForTracking_;
    }
    void setApplicationInteractionTypeForTracking(std::string v) {
        applicationInteractionTypeForTracking_ = std::move(v);
    }

    void toggleState();

protected:
    void didMoveToSuperview() override;

private:
    std::shared_ptr<ns::Object> entity_;
    unsigned long buttonStyle_ = 0;
    std::string pageTypeForTracking_;
    std::string pageNameForTracking_;
    std::string applicationInteractionTypeForTracking_ = "Favorite";
    bool wired_ = false;
};
