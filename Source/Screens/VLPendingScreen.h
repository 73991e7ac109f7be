#pragma once
// A screen of the class a page needs whose own subsystem is not built yet: it shows its title, what it is for
// and that it is not built yet, so that every route opens something a person can recognise.

#include "VLUIKit/Controllers/BaseViewController/VLBaseViewController.h"

#include <string>

namespace ui {
class Label;
}

class VLPendingScreen : public VLBaseViewController {
public:
    // `subject`: what the screen shows once built ("Your orders", "Event 9000001").
    explicit VLPendingScreen(std::string subject = {});
    [[nodiscard]] std::string className() const override { return "VLPendingScreen"; }

    [[nodiscard]] const std::string& subject() const { return subject_; }
    void setSubject(std::string subject);
    // The line under the subject: "<class name> is not built yet."
    [[nodiscard]] std::string pendingNote() const;

    void viewDidLoad() override;

protected:
    // Extra lines a screen shows under its note (what it knows already: ids, counts).
    void setDetail(std::string detail);

private:
    void refresh();
    std::string subject_;
    std::string detail_;
    std::shared_ptr<ui::Label> subjectLabel_;
    std::shared_ptr<ui::Label> noteLabel_;
    std::shared_ptr<ui::Label> detailLabel_;
};
