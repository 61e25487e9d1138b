// Code page 437: the character set of the screen, the data files and the printer. Every string in
// the programs holds its bytes; UTF-8 appears only in source literals and on the terminal.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>

namespace tarnwick {

// Every byte has a glyph, so no byte of a data file can act as a terminal control.
inline constexpr std::u16string_view kGlyphs =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
static_assert(kGlyphs.size() == 256);

constexpr char16_t GlyphOf(char byte) {
  return kGlyphs[static_cast<unsigned char>(byte)];
}

// ASCII, the line feed included, stands for itself.
constexpr char ByteOf(char16_t glyph) {
  if (glyph < 0x80) return static_cast<char>(glyph);
  // Looking among the box characters first keeps whole frames cheap to compile.
  constexpr std::size_t kFirstBoxCharacter = 176;
  std::size_t byte = kGlyphs.find(glyph, kFirstBoxCharacter);
  if (byte == std::u16string_view::npos) byte = kGlyphs.find(glyph);
  if (byte == std::u16string_view::npos) throw std::invalid_argument("not in code page 437");
  return static_cast<char>(byte);
}

// Returns the number of bytes written. `bytes` must be as long as `utf8`.
constexpr std::size_t Utf8ToCodePage(std::string_view utf8, std::span<char> bytes) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    unsigned glyph = static_cast<unsigned char>(utf8[at++]);
    if (glyph >= 0xC0) {
      int followers = glyph >= 0xE0 ? 2 : 1;
      glyph &= 0x3FU >> followers;
      while (followers-- > 0) glyph = glyph << 6 | (static_cast<unsigned>(utf8.at(at++)) & 0x3FU);
    }
    bytes[count++] = ByteOf(static_cast<char16_t>(glyph));
  }
  return count;
}

template <std::size_t Size>
struct CodePageLiteral {
  constexpr CodePageLiteral(const char (&utf8)[Size])  // NOLINT(*-avoid-c-arrays): a literal
      : Length(Utf8ToCodePage({utf8, Size - 1}, Bytes)) {}

  std::array<char, Size> Bytes{};
  std::size_t Length;
};

// "╔─╗"_cp437 is converted by the compiler, which refuses a character that the code page lacks.
template <CodePageLiteral Literal>
constexpr std::string_view operator""_cp437() {
  return {Literal.Bytes.data(), Literal.Length};
}

}  // namespace tarnwick
