#pragma once
// The quantity preselect sheet's service: shown when the event offers more than one quantity; passes the
// buyer's choice on to the coordinator.

#include "Source/Controllers/EventPage2/Preselect/VLEventPagePreselectViewController.h"

#include "Foundation/Core/Object.h"

#include <memory>

class VLSeatFilterParameter;

class VLEventPagePreselectControllerDelegate {
public:
    virtual ~VLEventPagePreselectControllerDelegate() = default;
    virtual void filterTicketWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) = 0;
    virtual void viewFilteredTickets() = 0;
    virtual void show3DView() = 0;
};

class VLEventPagePreselectController : public ns::Object, public VLEventPagePreselectServiceProvider {
public:
    [[nodiscard]] static bool shouldShowWithQuantityVarieties(unsigned long long count) { return count > 1; }

    std::shared_ptr<ui::ViewController> createViewController() override;
    [[nodiscard]] std::shared_ptr<ui::ViewController> viewController() const override { return viewController_; }

    [[nodiscard]] bool liabilityWaiver() const { return liabilityWaiver_; }
    void setLiabilityWaiver(bool v) { liabilityWaiver_ = v; }
    [[nodiscard]] bool shouldShow3D() const { return shouldShow3D_; }
    void setShouldShow3D(bool v);
    void setPreselectDelegate(const std::shared_ptr<VLEventPagePreselectControllerDelegate>& d) { delegate_ = d; }
    [[nodiscard]] const std::shared_ptr<VLSeatFilterParameter>& filterParameter() const { return filterParameter_; }
    void setFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter);

    bool getLiabilityWaiver() override { return liabilityWaiver_; }
    void filterTicketWithFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filter) override;
    void viewFilteredTickets() override;
    void show3DView() override;

    [[nodiscard]] std::string className() const override { return "VLEventPagePreselectController"; }

private:
    std::shared_ptr<ui::ViewController> viewController_;
    std::weak_ptr<VLEventPagePreselectControllerDelegate> delegate_;
    std::shared_ptr<VLSeatFilterParameter> filterParameter_;
    bool liabilityWaiver_ = false;
    bool shouldShow3D_ = false;
};
