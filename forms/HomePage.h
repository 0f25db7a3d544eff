// The maker's home page: the main window's command and the about box's link open it.
#pragma once

namespace vt {

inline constexpr char kHomePage[] = "https://halcyra.example/vantri-clock/";

}  // namespace vt
