// What both programs do around their menus: take the terminal and the folder, hand over, and
// report a failure.
#pragma once

#include <optional>
#include <string_view>

#include "shared/platform/failure.h"
#include "shared/screen/console.h"
#include "shared/season/data_folder.h"

namespace tarnwick {

// The program to start in this one's place, if any.
using NextProgram = std::optional<std::string_view>;
using Program = NextProgram (*)(Console&, const DataFolder&);

// Ends the program at once, without the fatal error report; only stderr hears of it.
class QuietFailure : public Failure {
 public:
  explicit QuietFailure(const Failure& failure) : Failure(failure) {}
};

// Runs on the user's terminal with the current directory as data folder; returns the exit status.
int RunProgram(std::string_view name, Program program);

// Shows the error on a cleared screen until a key is pressed.
void FatalErrorReport(Console& console, std::string_view error);

}  // namespace tarnwick
