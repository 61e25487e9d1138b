#include "shared/platform/hand_over.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

#include "shared/platform/failure.h"
#include "shared/platform/paths.h"
#include "shared/text/strings.h"

namespace tarnwick {

void HandOver(std::string_view program) {
  int error = ENOENT;
  for (const Path& folder : {FollowLinks("/proc/self/exe").parent_path(), Path(".")}) {
    std::string path = Locate(folder, program);
    const std::array<char*, 2> arguments{path.data(), nullptr};
    execv(path.c_str(), arguments.data());
    if (errno != ENOENT) error = errno;
  }
  throw Failure(error, Join("starting ", program));
}

}  // namespace tarnwick
