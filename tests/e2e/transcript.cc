/*
 * Parses a transcript's sections and renders them into a deliverable's exact bytes. Rendering
 * transcodes first, while the text is still UTF-8, then substitutes placeholders and line ends,
 * and unescapes last, so that bytes produced by \xHH are never transcoded or line-converted.
 */
#include "transcript.h"

#include <stdexcept>

namespace {

// The search resumes after the inserted text, so a replacement that contains `from`, such as LF to
// CR LF, cannot loop.
std::string replace_all(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::runtime_error("bad \\x escape");
}

// A backslash at the very end is kept as it is; \xHH needs two characters after the x, otherwise
// it throws as an unknown escape.
std::string unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const char c = s[++i];
    if (c == 'r')
      out += '\r';
    else if (c == 't')
      out += '\t';
    else if (c == '\\')
      out += '\\';
    else if (c == 'x' && i + 2 < s.size()) {
      // For example, \x41 gives 4 * 16 + 1 = 65.
      out += static_cast<char>(hex_digit(s[i + 1]) * 16 + hex_digit(s[i + 2]));
      i += 2;
    } else {
      throw std::runtime_error(std::string("unknown escape \\") + c);
    }
  }
  return out;
}

}  // namespace

// Only two-byte sequences that decode to U+0410 to U+044F, U+0401 or U+0451 are mapped through
// cyrillic_byte; every other byte, including those of other multi-byte sequences, is copied
// unchanged.
std::string transcode(const std::string& utf8, Encoding e) {
  if (e == Encoding::utf8) return utf8;
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    if ((lead & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      const auto trail = static_cast<unsigned char>(utf8[i + 1]);
      // For example, D0 90: (0xD0 & 0x1F) << 6 = 0x400, plus 0x90 & 0x3F = 0x10, gives U+0410.
      const char32_t cp = static_cast<char32_t>(((lead & 0x1F) << 6) | (trail & 0x3F));
      if ((cp >= 0x410 && cp <= 0x44F) || cp == 0x401 || cp == 0x451) {
        out += static_cast<char>(cyrillic_byte(cp, e));
        ++i;
        continue;
      }
    }
    out += utf8[i];
  }
  return out;
}

// Each line inside a section is stored with an LF; a repeated section appends to the earlier text;
// outside sections only empty lines and lines starting with # are allowed, while # lines inside a
// section are kept as text.
Transcript parse_transcript(const std::string& text, const std::string& header) {
  Transcript t;
  std::string* section = nullptr;
  bool status_seen = false;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(pos, end - pos);
    pos = end + 1;
    if (line.rfind("@@ ", 0) == 0) {
      // The LF in front of a section line closes the section, it is not part of it.
      if (section && !section->empty() && section->back() == '\n') section->pop_back();
      const std::string word = line.substr(3);
      section = nullptr;
      if (word == "stdin")
        section = &t.in;
      else if (word == "stdout")
        section = &t.out;
      else if (word == "stderr")
        section = &t.err;
      else if (word.rfind("status ", 0) == 0) {
        // std::stoi throws std::invalid_argument when the status is not a number.
        t.status = std::stoi(word.substr(7));
        status_seen = true;
      } else if (word == "only linux" || word == "only windows") {
        // "only linux" becomes "linux" and "only windows" becomes "windows".
        t.only = word.substr(5);
      } else {
        throw std::runtime_error("unknown section line: " + line);
      }
      continue;
    }
    if (section)
      *section += line + "\n";
    else if (!line.empty() && line[0] != '#')
      throw std::runtime_error("text outside a section");
  }
  if (section && !section->empty() && section->back() == '\n') section->pop_back();
  if (!status_seen) throw std::runtime_error("no @@ status line");
  // The header is substituted after parsing, so its lines are never read as section lines, and
  // only standard output gets it.
  t.out = replace_all(t.out, "{header}", header);
  return t;
}

// A transcript marked "windows" applies only to windows deliverables, and one marked "linux" only
// to the others.
bool applies_to(const Transcript& t, const Deliverable& d) {
  return t.only.empty() || (t.only == "windows") == d.windows;
}

std::string render_stdin(const Transcript& t, const Deliverable& d) {
  return unescape(transcode(t.in, d.encoding));
}

std::string render_stdout(const Transcript& t, const Deliverable& d,
                          const std::string& clear_output) {
  std::string out = replace_all(transcode(t.out, d.encoding), "[clear]", clear_output);
  // Runs after the [clear] substitution so that LFs inside the clearing output are converted too,
  // and before unescaping so that an escaped \r is not followed by an extra CR.
  if (d.windows) out = replace_all(out, "\n", "\r\n");
  return unescape(out);
}

std::string render_stderr(const Transcript& t, const Deliverable& d) {
  // Standard error is neither transcoded nor line-converted, so its text reaches the deliverable
  // as it is except for {name} and escapes.
  return unescape(replace_all(t.err, "{name}", std::string(d.name)));
}
