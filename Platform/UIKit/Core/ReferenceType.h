#pragma once
// Base of the toolkit's reference types (views, controllers, layers, items, constraints): they are shared
// by pointer and have identity, so a copy or a move would be a second object that views and handlers
// don't know about. Deriving from this deletes both.

namespace ui {

class ReferenceType {
public:
    ReferenceType(const ReferenceType&) = delete;
    ReferenceType& operator=(const ReferenceType&) = delete;
    ReferenceType(ReferenceType&&) = delete;
    ReferenceType& operator=(ReferenceType&&) = delete;

protected:
    ReferenceType() = default;
    ~ReferenceType() = default;
};

} // namespace ui
