/*
 * Turns an errno value into the text of a Failure, with its own words for two errors and the
 * standard message otherwise.
 */
#include "shared/platform/failure.h"

#include <cerrno>
#include <system_error>

namespace tarnwick {
namespace {

std::string ErrorText(int error_number) {
  switch (error_number) {
    case ENOENT: return "File not found";
    case ENOSPC: return "Disk full";
    default: return std::generic_category().message(error_number);
  }
}

}  // namespace

Failure::Failure(int error_number, const std::string& action)
    : Failure(ErrorText(error_number), action) {}

}  // namespace tarnwick
