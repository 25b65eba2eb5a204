// Text encodings of the deliverables and a compile-time transcoder from UTF-8.
#pragma once

#include <cstddef>
#include <string_view>

enum class Encoding { utf8, cp866, win1251 };

// A fixed text in one encoding: its bytes and their count. Never holds a line end.
struct Text {
  char bytes[128] = {};
  std::size_t size = 0;

  constexpr std::string_view view() const { return {bytes, size}; }
};

// Single-byte code of the Cyrillic letter `cp` (U+0401, U+0410..U+044F, U+0451) in `enc`.
// Any other code point is a build error when evaluated at compile time.
constexpr unsigned char cyrillic_byte(char32_t cp, Encoding enc) {
  if (enc == Encoding::cp866) {
    if (cp >= 0x410 && cp <= 0x43F) return static_cast<unsigned char>(0x80 + (cp - 0x410));
    if (cp >= 0x440 && cp <= 0x44F) return static_cast<unsigned char>(0xE0 + (cp - 0x440));
    if (cp == 0x401) return 0xF0;
    if (cp == 0x451) return 0xF1;
  } else {
    if (cp >= 0x410 && cp <= 0x44F) return static_cast<unsigned char>(0xC0 + (cp - 0x410));
    if (cp == 0x401) return 0xA8;
    if (cp == 0x451) return 0xB8;
  }
  throw "character outside the supported Cyrillic letters";
}

// Encodes the UTF-8 text `utf8` (ASCII and Cyrillic letters only) in `enc`.
constexpr Text encode(std::string_view utf8, Encoding enc) {
  Text out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if (out.size + 2 > sizeof out.bytes) throw "text too long";
    if (lead < 0x80) {
      out.bytes[out.size++] = utf8[i++];
      continue;
    }
    if ((lead & 0xE0) != 0xC0 || i + 1 >= utf8.size()) throw "not a two-byte UTF-8 sequence";
    if (enc == Encoding::utf8) {
      out.bytes[out.size++] = utf8[i];
      out.bytes[out.size++] = utf8[i + 1];
    } else {
      const auto trail = static_cast<unsigned char>(utf8[i + 1]);
      const char32_t cp = static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F));
      out.bytes[out.size++] = static_cast<char>(cyrillic_byte(cp, enc));
    }
    i += 2;
  }
  return out;
}
