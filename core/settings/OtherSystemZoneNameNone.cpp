/*
 * Knows no other system's names: the answer is always empty.
 */
#include "core/settings/OtherSystemZoneName.h"

namespace vt {

std::string OtherSystemZoneName(const std::string&) {
    return {};
}

}  // namespace vt
