// Puts a test's own value into one of the program's seams (SetWindowPosHook,
// Application::SetMessageBoxHook, InjectPlatformId)
// for the life of this object; its end puts the seam's default back, an empty value,
// also when an assertion ended the test early.
#pragma once

#include <utility>

namespace vt::test {

template <typename Value>
class ScopedOverride {
public:
    using Setter = void (*)(Value);
    ScopedOverride(Setter set, Value value) : FSet(set) { FSet(std::move(value)); }
    ~ScopedOverride() { FSet(Value{}); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    Setter FSet;
};

// The seam's own parameter type decides the value's: &clock for a TTimeSource*.
template <typename Value, typename Given>
ScopedOverride(void (*)(Value), Given) -> ScopedOverride<Value>;

}  // namespace vt::test
