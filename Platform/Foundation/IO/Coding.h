#pragma once
// What a class implements to be kept in keyed archives: it writes its state under its coding keys,
// and a static `initWithCoder(KeyedUnarchiver&)` returning std::shared_ptr<Self> (nullptr to refuse)
// builds it back, starting from a plain instance and going through its setters. A class that is safe to
// decode from untrusted archives also declares `static bool supportsSecureCoding() { return true; }`.
// Classes are registered by name with KeyedUnarchiver::registerClass<T>(name).

namespace ns {

class KeyedArchiver;

class Coding {
public:
    virtual ~Coding() = default;
    virtual void encodeWithCoder(KeyedArchiver& coder) const = 0;
};

} // namespace ns
