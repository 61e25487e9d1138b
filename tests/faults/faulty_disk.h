#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarnwick {

enum class Fault {
  Error,       // the operation fails, a write after taking half of its bytes
  Kill,        // the process ends there, likewise in the middle of a write
  ShortWrite,  // a write takes half of its bytes, and says so
  Signals,     // Ctrl-C and the other signals that ask a program to end all arrive
};

// While this lives, the program's n-th file operation meets the fault. 0 means none.
class FaultyDisk {
 public:
  FaultyDisk(Fault fault, std::size_t operation);
  FaultyDisk(const FaultyDisk&) = delete;
  FaultyDisk& operator=(const FaultyDisk&) = delete;
  ~FaultyDisk();

  // Records an operation, and returns true if it is to fail.
  bool Strikes(const char* operation);

  // The names of the operations so far.
  const std::vector<std::string>& Trace() const { return trace_; }

  bool HalvesNextWrite() const {
    return trace_.size() + 1 == faulty_operation_ && fault_ != Fault::Signals;
  }

 private:
  Fault fault_;
  std::size_t faulty_operation_;
  std::vector<std::string> trace_;
};

}  // namespace tarnwick
