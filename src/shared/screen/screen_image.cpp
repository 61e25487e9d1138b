/*
 * Converts between the grid of cells and a flat run of bytes, row by row, glyph before colours.
 * Painting works on a copy of the cells and sets it back at the end, so cells that the image does
 * not cover keep their contents. Encoding writes the full screen from offset 0.
 */
#include "shared/screen/screen_image.h"

#include <cstddef>

namespace tarnwick {
namespace {

constexpr char kMarker = '\xFD';
constexpr std::size_t kOffsetAt = 3;
constexpr std::size_t kLengthAt = 5;
constexpr std::size_t kHeaderSize = 7;
constexpr std::size_t kColorTextSegment = 0xB800;
constexpr std::size_t kBytesInRow = std::size_t{2} * kScreenColumns;
constexpr std::size_t kBytesInScreen = kBytesInRow * kScreenRows;

std::size_t WordAt(std::string_view bytes, std::size_t at) {
  // Low byte first. Without the casts, bytes from 0x80 up would count as negative where char is
  // signed.
  return static_cast<unsigned char>(bytes[at]) +
         std::size_t{256} * static_cast<unsigned char>(bytes[at + 1]);
}

std::string WordBytes(std::size_t word) {
  return {static_cast<char>(word % 256), static_cast<char>(word / 256)};
}

// 0x9E gives foreground 14, background 1 and blinking: the low four bits, the next three and the
// top one.
Colors ColorsOf(char attribute) {
  return {static_cast<Color>(attribute & 0x0F), static_cast<Color>(attribute >> 4 & 0x07),
          (attribute & 0x80) != 0};
}

char AttributeOf(Colors colors) {
  return static_cast<char>(static_cast<int>(colors.Foreground) |
                           static_cast<int>(colors.Background) << 4 | (colors.Blinks ? 0x80 : 0));
}

}  // namespace

bool PaintScreenImage(Screen& screen, std::string_view bytes) {
  if (!bytes.starts_with(kMarker)) return false;
  // A marker with a cut-off header still counts as an image, but paints nothing.
  if (bytes.size() < kHeaderSize) return true;

  CellGrid cells = screen.Cells();
  std::size_t at = WordAt(bytes, kOffsetAt);
  for (const char byte : bytes.substr(kHeaderSize, WordAt(bytes, kLengthAt))) {
    if (at >= kBytesInScreen) break;
    // Byte 162 is the glyph of the second cell in the second row: 162 / 160 is 1, and the
    // remainder 2 / 2 is 1. An odd offset starts with colours.
    Cell& cell = cells[at / kBytesInRow][at % kBytesInRow / 2];
    if (at++ % 2 == 0) {
      cell.Glyph = byte;
    } else {
      cell.Ink = ColorsOf(byte);
    }
  }
  screen.SetCells(cells);
  return true;
}

std::string EncodeScreenImage(const CellGrid& cells) {
  std::string bytes =
      kMarker + WordBytes(kColorTextSegment) + WordBytes(0) + WordBytes(kBytesInScreen);
  for (const auto& row : cells) {
    for (const Cell& cell : row) bytes.append({cell.Glyph, AttributeOf(cell.Ink)});
  }
  return bytes;
}

}  // namespace tarnwick
