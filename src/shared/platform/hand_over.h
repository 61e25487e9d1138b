#pragma once

#include <optional>
#include <string_view>

#include "shared/platform/keys.h"

namespace tarnwick {

// Starts the named program in this one's place, looking for it beside the running program and
// then in the current directory. Comes back only by throwing a Failure.
//
// A key that has been read cannot be put back into the terminal, so `first_key` goes along.
[[noreturn]] void HandOver(std::string_view program, std::optional<Keystroke> first_key);

// The `first_key` of the hand-over that started this program.
std::optional<Keystroke> TakeHandedOverKey();

}  // namespace tarnwick
