#include "shared/platform/hand_over.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shared/platform/failure.h"
#include "shared/platform/paths.h"
#include "shared/text/strings.h"

namespace tarnwick {
namespace {

// Holds the key's character, and behind it a "+" if the key is an extended one.
constexpr const char* kKeyVariable = "TARNWICK_HANDED_OVER_KEY";

}  // namespace

void HandOver(std::string_view program, std::optional<Keystroke> first_key) {
  if (first_key) {
    setenv(kKeyVariable, Join(first_key->Character(), first_key->IsExtended ? "+" : "").c_str(), 1);
  }
  int error = ENOENT;
  for (const Path& folder : {FollowLinks("/proc/self/exe").parent_path(), Path(".")}) {
    std::string path = Locate(folder, program);
    const std::array<char*, 2> arguments{path.data(), nullptr};
    execv(path.c_str(), arguments.data());
    if (errno != ENOENT) error = errno;
  }
  throw Failure(error, Join("starting ", program));
}

std::optional<Keystroke> TakeHandedOverKey() {
  const char* text = std::getenv(kKeyVariable);
  if (text == nullptr) return std::nullopt;
  const Keystroke key{static_cast<Key>(text[0]), std::strlen(text) > 1};
  unsetenv(kKeyVariable);
  return key;
}

}  // namespace tarnwick
