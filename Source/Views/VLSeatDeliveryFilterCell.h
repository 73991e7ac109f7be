#pragma once
// The delivery row of the seats screen's filter page: a heading and one check box per delivery type, the
// any-delivery entry first. Any number of types may be ticked, or the single any entry, which excludes the
// others; untick the last type and any comes back, so the selection is never empty.

#include "UIKit/Controls/Button.h"
#include "UIKit/Controls/Label.h"
#include "UIKit/Controls/TableViewCell.h"
#include "UIKit/Core/Nib.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class VLDeliveryMethod;

class VLSeatDeliveryFilterCellDelegate {
public:
    virtual ~VLSeatDeliveryFilterCellDelegate() = default;
    // Optional: the delivery type id just chosen ("0" for any).
    virtual void didSelectDeliveryMethodId(const std::string& deliveryMethodId) { (void)deliveryMethodId; }
};

class VLSeatDeliveryFilterCell : public ui::TableViewCell,
                                 public ui::NibLoadable<VLSeatDeliveryFilterCell>,
                                 public ui::NibAwakable {
public:
    static constexpr long kAnyButtonTag = 1000;
    static void registerInterfaceFile();
    [[nodiscard]] std::string className() const override { return "VLSeatDeliveryFilterCell"; }
    void awakeFromNib() override;

    void setDeliveryMethods(std::map<std::string, std::shared_ptr<VLDeliveryMethod>> methods);
    [[nodiscard]] const std::map<std::string, std::shared_ptr<VLDeliveryMethod>>& deliveryMethods() const {
        return deliveryMethods_;
    }
    // Plain setter: the next rebuild shows it.
    void setSelectedDeliveryMethodIds(std::vector<std::string> ids) { selectedDeliveryMethodIds_ = std::move(ids); }
    [[nodiscard]] const std::vector<std::string>& selectedDeliveryMethodIds() const {
        return selectedDeliveryMethodIds_;
    }
    // Takes the selection and marks the buttons from it without rebuilding them.
    void updateWithSelectedDeliveryMethodIds(const std::vector<std::string>& ids);
    [[nodiscard]] double height() const;
    void drawButtons();
    [[nodiscard]] static double buttonWidth();
    [[nodiscard]] static ui::Rect buttonFrameWithY(double y);
    // Whether an entry of the list has the id's integer value.
    [[nodiscard]] static bool selectedDelivery(const std::vector<std::string>& selection, long long deliveryId);
    // Every button's action.
    void selectDeliveryMethod(ui::Button& button);

    [[nodiscard]] std::shared_ptr<VLSeatDeliveryFilterCellDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(std::weak_ptr<VLSeatDeliveryFilterCellDelegate> delegate) { delegate_ = std::move(delegate); }
    [[nodiscard]] std::shared_ptr<ui::Label> deliveryLabel() const { return deliveryLabel_.lock(); }
    [[nodiscard]] const std::vector<std::shared_ptr<ui::Button>>& deliveryButtons() const { return deliveryButtons_; }

private:
    void drawButtonWithTitle(const std::string& title, const ui::Rect& frame, long tag, bool isSelected, bool status);
    void tellDelegate(const std::string& deliveryId);

    std::weak_ptr<ui::Label> deliveryLabel_;
    std::vector<std::shared_ptr<ui::Button>> deliveryButtons_;
    std::map<std::string, std::shared_ptr<VLDeliveryMethod>> deliveryMethods_;
    std::vector<std::string> selectedDeliveryMethodIds_;
    std::weak_ptr<VLSeatDeliveryFilterCellDelegate> delegate_;
};
