#include "Rx/UI/ControlEvent.h"

#include "Foundation/Core/Object.h"
#include "Rx/MainScheduler.h"

namespace rx {

Observable<Unit> controlEvent(const std::shared_ptr<ui::Control>& control, ui::ControlEvents events) {
    std::weak_ptr<ui::Control> weakControl = control;
    return Observable<Unit>::create([weakControl, events](const AnyObserver<Unit>& observer) {
        auto control = weakControl.lock();
        if (!control) {
            observer.onCompleted();
            return Disposable();
        }
        // A target of its own per subscription, so that disposal removes exactly this action.
        auto target = std::make_shared<ns::Object>();
        control->addTarget(
            target, [observer] { observer.onNext(Unit{}); }, events);
        return Disposable::create([weakControl, target] {
            MainScheduler::instance()->schedule([weakControl, target] {
                if (auto control = weakControl.lock()) {
                    control->removeTarget(target, ui::ControlEventAllEvents);
                }
            });
        });
    });
}

Observable<Unit> tap(const std::shared_ptr<ui::Button>& button) {
    return controlEvent(button, ui::ControlEventTouchUpInside);
}

} // namespace rx
