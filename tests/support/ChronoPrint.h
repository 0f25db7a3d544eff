// Streams std::chrono values, for failed expectations and their messages, where the
// standard library does not yet (its chrono predates C++20's formatting).
#pragma once

#include <chrono>
#include <ostream>

#if __cpp_lib_chrono < 201907L
namespace std::chrono {

template <class Rep, class Period>
std::ostream& operator<<(std::ostream& out, const duration<Rep, Period>& span) {
    out << span.count();
    if constexpr (Period::num == 1 && Period::den == 1) {
        out << "s";
    } else {
        out << " × " << Period::num << "/" << Period::den << " s";
    }
    return out;
}

template <class Clock, class Duration>
std::ostream& operator<<(std::ostream& out, const time_point<Clock, Duration>& at) {
    return out << at.time_since_epoch() << " after the epoch";
}

}  // namespace std::chrono
#endif
