#pragma once
// The least of the sort page: one button per listing sort type (best value only where the venue shows
// recommendations), the current one marked; choosing one reports it and closes the page.

#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <string>

class VLSeatsSortViewController : public ui::ViewController {
public:
    using Choice = std::function<void(long sortType)>;
    VLSeatsSortViewController(bool generalAdmission, bool showBestValue, long sortType, Choice choice);
    // The localised title of a sort type; "" for an unknown one.
    [[nodiscard]] static std::string titleForSortType(long sortType);
    [[nodiscard]] std::string className() const override { return "VLSeatsSortViewController"; }
    void viewDidLoad() override;
    void choose(long sortType);

private:
    bool generalAdmission_;
    bool showBestValue_;
    long sortType_;
    Choice choice_;
};
