// A screen image is a seven-byte header (a marker, a segment that we ignore, an offset into the
// screen and a length) and then two bytes a cell: the character and its colours.
#pragma once

#include <string>
#include <string_view>

#include "shared/screen/screen.h"

namespace tarnwick {

// Takes only what the bytes hold and the screen has room for, whatever the header says. Returns
// false, with the screen unchanged, if the marker is missing.
[[nodiscard]] bool PaintScreenImage(Screen& screen, std::string_view bytes);

std::string EncodeScreenImage(const CellGrid& cells);

}  // namespace tarnwick
