#pragma once

#include <stdexcept>
#include <string>

namespace tarnwick {

// Whatever keeps a program from going on. Its text names the error and the action that met it,
// as in "File not found while reading QZ.CFG".
class Failure : public std::runtime_error {
 public:
  Failure(const std::string& error, const std::string& action)
      : std::runtime_error(error + " while " + action) {}

  // From a value of errno.
  Failure(int error_number, const std::string& action);
};

}  // namespace tarnwick
