#pragma once
// What the event page's filter bars ask of their services: the filter service (filter page, sort page and a
// changed filter from the chip row) and the floating filter service (the filter page).

#include "Source/Controllers/EventPage2/VLServiceProvider.h"

#include <memory>

class VLSeatFilterParameter;

class VLEventPageFilterServiceProvider : public virtual VLServiceProvider {
public:
    virtual void showFilterPage() = 0;
    virtual void showSortPage() = 0;
    virtual void updateFilterParameter(const std::shared_ptr<VLSeatFilterParameter>& filterParameter) = 0;
};

class VLEventPageFloatingFilterServiceProvider : public virtual VLServiceProvider {
public:
    virtual void showFilterPage() = 0;
};
