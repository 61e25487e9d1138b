// Colours by role.
#pragma once

#include "shared/platform/terminal.h"

namespace tarnwick {

inline constexpr Colors kText{Color::White, Color::Blue};      // frames, items and most figures
inline constexpr Colors kPrompt{Color::Yellow, Color::Blue};   // titles, key hints, edited fields
inline constexpr Colors kNote{Color::LightCyan, Color::Blue};  // remarks and figures that stand out
inline constexpr Colors kMuted{Color::Grey, Color::Blue};      // the backdrop, idle hints, losses
inline constexpr Colors kHighlight{Color::White, Color::Magenta};
inline constexpr Colors kShadow{Color::DarkGrey, Color::Black};
inline constexpr Colors kBusy{Color::Yellow, Color::Blue, /*Blinks=*/true};
inline constexpr Colors kBare{Color::Grey, Color::Black};  // a cleared screen

}  // namespace tarnwick
