/*
 * Builds each line form whole in a stack buffer and then emits it. To a terminal or pipe the form
 * goes out at once in one write_all call; to a regular file it collects in the Console's pending
 * buffer, which only console_flush and an overflowing emit write out. console_open must come
 * first, and console_flush must come before the process ends, or forms still pending are never
 * written.
 */
#include "output.h"

#include <cstring>

#include "platform.h"

namespace {

// Longest form: a composed line of three pieces plus the line end, well under this.
constexpr std::size_t kFormCapacity = 512;

struct Form {
  char bytes[kFormCapacity];
  std::size_t size = 0;
};

// Copies at most the room left, so a piece past kFormCapacity is cut short and later pieces add
// nothing.
void append(Form& form, std::string_view piece) {
  const std::size_t n =
      piece.size() < kFormCapacity - form.size ? piece.size() : kFormCapacity - form.size;
  std::memcpy(form.bytes + form.size, piece.data(), n);
  form.size += n;
}

void emit(Console& con, const Form& form) {
  if (!con.regular_file) {
    write_all(con.fd, form.bytes, form.size);
    return;
  }
  // A form is at most 512 bytes and pending holds 4096, so after this flush the form always fits.
  if (con.used + form.size > sizeof con.pending) console_flush(con);
  std::memcpy(con.pending + con.used, form.bytes, form.size);
  con.used += form.size;
}

}  // namespace

void console_open(Console& con, const Deliverable& d, int fd) {
  con.deliverable = &d;
  con.fd = fd;
  con.regular_file = is_regular_file(fd);
  con.used = 0;
}

void write_plain_line(Console& con, const Text& text) {
  Form form;
  append(form, " ");
  append(form, text.view());
  append(form, con.deliverable->line_end);
  emit(con, form);
}

void write_prompt(Console& con, const Text& text) {
  Form form;
  append(form, text.view());
  emit(con, form);
}

void write_empty_line(Console& con) {
  Form form;
  append(form, con.deliverable->line_end);
  emit(con, form);
}

void write_composed_line(Console& con, std::initializer_list<std::string_view> pieces) {
  Form form;
  for (std::string_view piece : pieces) append(form, piece);
  append(form, con.deliverable->line_end);
  emit(con, form);
}

void console_flush(Console& con) {
  write_all(con.fd, con.pending, con.used);
  con.used = 0;
}
