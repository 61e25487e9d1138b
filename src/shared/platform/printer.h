#pragma once

#include <chrono>
#include <string_view>

#include "shared/platform/paths.h"

namespace tarnwick {

inline constexpr std::chrono::milliseconds kPrinterPatience{5000};

// Appends the text to the folder's entry LPT1 or, without one, sends it to the spooler `lp` as one
// job. Throws "Printer not ready" if the text is refused or nothing moves for `patience`.
void Print(const Path& folder, std::string_view text,
           std::chrono::milliseconds patience = kPrinterPatience);

}  // namespace tarnwick
