#pragma once
// Base of every reference type of the system: identity, description, equality and a weak self.

#include <cstddef>
#include <memory>
#include <string>

namespace ns {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
    virtual ~Object() = default;

    // Runtime class name, used in messages and as default page names.
    [[nodiscard]] virtual std::string className() const { return "NSObject"; }
    // Debug text; "<ClassName: 0x...>" unless a class says more.
    [[nodiscard]] virtual std::string description() const;
    // Identity unless a class defines value equality; hash() must agree with isEqual().
    [[nodiscard]] virtual bool isEqual(const Object* other) const { return other == this; }
    [[nodiscard]] virtual std::size_t hash() const { return reinterpret_cast<std::size_t>(this); }

    bool isEqual(const std::shared_ptr<const Object>& other) const { return isEqual(other.get()); }

    // A shared pointer to this object of the caller's type (the object must already be held by one).
    template <class T> std::shared_ptr<T> selfAs() { return std::dynamic_pointer_cast<T>(shared_from_this()); }
    template <class T> std::shared_ptr<const T> selfAs() const {
        return std::dynamic_pointer_cast<const T>(shared_from_this());
    }
    std::weak_ptr<Object> weakSelf() { return weak_from_this(); }
};

using ObjectPtr = std::shared_ptr<Object>;

// Equality of two possibly-null objects: both null, or both present and isEqual.
bool safeIsEqual(const Object* a, const Object* b);
inline bool safeIsEqual(const std::shared_ptr<const Object>& a, const std::shared_ptr<const Object>& b) {
    return safeIsEqual(a.get(), b.get());
}

} // namespace ns
