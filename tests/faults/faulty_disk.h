#pragma once

#include <string>

namespace tarnwick {

enum class Fault {
  Error,  // the operation fails, a write after taking half of its bytes
  Kill,   // the process ends there, likewise in the middle of a write
};

// While this lives, the program's n-th file operation meets the fault. 0 means none.
class FaultyDisk {
 public:
  FaultyDisk(Fault fault, int operation);
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;
  ~FaultyDisk();

  // Records an operation, and returns true if it is to fail.
  bool Strikes(const char* operation);

  int Operations() const { return operations_; }

  // The names of the operations so far, each followed by a blank.
  const std::string& Trace() const { return trace_; }

  bool IsDue() const { return operations_ + 1 == faulty_operation_; }

 private:
  Fault fault_;
  int faulty_operation_;
  int operations_ = 0;
  std::string trace_;
};

}  // namespace tarnwick
