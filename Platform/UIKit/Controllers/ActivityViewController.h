#pragma once
// The share sheet: items to share, activity types left out, and a completion told which activity the
// person chose (or none). There is no system share service here; tests complete it through complete().

#include "UIKit/Controllers/ViewController.h"

#include "Foundation/Core/Value.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class BarButtonItem;

using ActivityType = std::string;
inline const ActivityType UIActivityTypePostToFacebook = "activity.PostToFacebook";
inline const ActivityType UIActivityTypeMessage = "activity.Message";
inline const ActivityType UIActivityTypeMail = "activity.Mail";
inline const ActivityType UIActivityTypePrint = "activity.Print";
inline const ActivityType UIActivityTypeCopyToPasteboard = "activity.CopyToPasteboard";
inline const ActivityType UIActivityTypeAssignToContact = "activity.AssignToContact";
inline const ActivityType UIActivityTypeSaveToCameraRoll = "activity.SaveToCameraRoll";
inline const ActivityType UIActivityTypeAddToReadingList = "activity.AddToReadingList";
inline const ActivityType UIActivityTypePostToFlickr = "activity.PostToFlickr";
inline const ActivityType UIActivityTypePostToVimeo = "activity.PostToVimeo";

class ActivityViewController : public ViewController {
public:
    // Chosen activity (nullopt when cancelled), whether it completed, returned items, error.
    using CompletionWithItems = std::function<void(std::optional<ActivityType> activityType, bool completed,
                                                   const std::vector<ns::Value>& returnedItems)>;

    explicit ActivityViewController(std::vector<ns::Value> activityItems);
    [[nodiscard]] std::string className() const override { return "UIActivityViewController"; }

    [[nodiscard]] const std::vector<ns::Value>& activityItems() const { return items_; }
    [[nodiscard]] const std::vector<ActivityType>& excludedActivityTypes() const { return excluded_; }
    void setExcludedActivityTypes(std::vector<ActivityType> types) { excluded_ = std::move(types); }
    void setCompletionWithItemsHandler(CompletionWithItems handler) { completion_ = std::move(handler); }

    // Popover anchoring (pads).
    void setSourceView(const std::shared_ptr<View>& view) { sourceView_ = view; }
    [[nodiscard]] std::shared_ptr<View> sourceView() const { return sourceView_.lock(); }
    void setBarButtonItem(const std::shared_ptr<BarButtonItem>& item) { barButtonItem_ = item; }
    [[nodiscard]] std::shared_ptr<BarButtonItem> barButtonItem() const { return barButtonItem_.lock(); }

    // What the person did: dismisses the sheet, then reports. An excluded activity counts as cancelled.
    void complete(std::optional<ActivityType> activityType, bool completed = true);

    void viewDidLoad() override;

private:
    std::vector<ns::Value> items_;
    std::vector<ActivityType> excluded_;
    CompletionWithItems completion_;
    std::weak_ptr<View> sourceView_;
    std::weak_ptr<BarButtonItem> barButtonItem_;
    bool completed_ = false;
};

} // namespace ui
