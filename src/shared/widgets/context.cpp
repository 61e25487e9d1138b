/*
 * Paints a stored screen image from the data folder, and turns bytes that cannot be painted into a
 * Failure naming the file.
 */
#include "shared/widgets/context.h"

#include "shared/platform/failure.h"
#include "shared/platform/files.h"
#include "shared/screen/screen_image.h"

namespace tarnwick {

void LoadScreenImage(Screen& screen, const DataFolder& folder, std::string_view name) {
  const Path path = folder.PathOf(name);
  if (!PaintScreenImage(screen, ReadFile(path, IfMissing::Fail))) {
    throw Failure("Not a screen image", "reading " + path.filename().native());
  }
}

}  // namespace tarnwick
