#pragma once

#include <unistd.h>

#include <utility>

namespace tarnwick {

// Owns what open() returned, which may be its -1.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() { Close(); }

  bool IsOpen() const { return number_ >= 0; }
  int Number() const { return number_; }

  // False if the system reports only now that an earlier write was lost.
  bool Close() { return !IsOpen() || close(std::exchange(number_, -1)) == 0; }

 private:
  int number_;
};

}  // namespace tarnwick
