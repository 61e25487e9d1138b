#pragma once

#include <string_view>

namespace tarnwick {

// Starts the named program in this one's place, looking for it beside the running program and
// then in the current directory. Comes back only by throwing a Failure.
[[noreturn]] void HandOver(std::string_view program);

}  // namespace tarnwick
