/*
 * Converts between UTF-8 bytes and whole code points; both directions check a sequence's length
 * against one table of first characters.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <cstdint>

namespace Engine::Utf8 {
namespace {

/// The first character that takes 2, 3 and 4 bytes, by that length.
constexpr char32_t FIRST_OF_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t LAST_CHARACTER = 0x10FFFF;

bool IsSurrogate(char32_t code) { return code >= 0xD800 && code <= 0xDFFF; }

}  // namespace

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (size_t i = 0; i < text.size();) {
    const uint8_t lead = text[i++];
    // The leading one bits give the length: none is ASCII, and one is a stray continuation byte,
    // skipped like a lead with more than four.
    const int length = std::countl_one(lead);
    if (length == 0) characters += lead;
    if (length < 2 || length > 4) continue;

    char32_t code = lead & (0x7F >> length);
    int read = 1;
    for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read) code = code << 6 | (text[i++] & 0x3F);
    // Overlong forms fail here: C0 80 yields 0, below the 0x80 at which two bytes start.
    if (read == length && code >= FIRST_OF_LENGTH[length] && code <= LAST_CHARACTER && !IsSurrogate(code)) {
      characters += code;
    }
  }
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    int length = 4;
    while (code < FIRST_OF_LENGTH[length]) --length;
    // The cast keeps only the low byte: for U+20AC, 0xF00 >> 3 is 0x1E0, which gives E2, then 82
    // AC.
    const int lead = length == 1 ? 0 : 0xF00 >> length;
    text += static_cast<char>(lead | code >> 6 * (length - 1));
    for (int rest = length - 2; rest >= 0; --rest) text += static_cast<char>(0x80 | (code >> 6 * rest & 0x3F));
  }
  return text;
}

}  // namespace Engine::Utf8
