#include "dialogue.h"

#include <cstdint>

#include "answers.h"
#include "coil.h"
#include "integrator.h"
#include "platform.h"
#include "result.h"
#include "schedule.h"
#include "texts.h"

namespace {

// Both live for the whole run: `repeat` carries the user's decision from one pass to the next,
// `b` is rebuilt in full by every complete pass.
std::int32_t repeat = 1;
std::int32_t b[kSteps];

// One hour at five steps per second.
constexpr double kEndTime = 3600.0;

// One complete pass after the answers: the model, then the result and the repeat question.
std::int32_t calculate(Console& con, std::FILE* in, const Answers& a, RepeatAnswer& answer) {
  const Coil coil = derive_coil(a.freq, a.D, a.d, a.di);
  build_schedule(a.P, b);
  double params[6];
  fill_params(coil, a.I, params);
  const auto n = static_cast<std::int32_t>(kEndTime * 5.0);
  double ymax = 0.0;
  du::rk4(0.0, kEndTime, n, 0.0, ymax, params, b);
  return result_and_repeat(con, in, ymax, answer);
}

}  // namespace

void clear_screen(Console& con) {
  console_flush(con);
  run_command(con.deliverable->clear_command);
}

void write_header(Console& con) {
  const Texts& t = texts_for(con.deliverable->encoding);
  write_plain_line(con, t.title);
  write_plain_line(con, t.separator);
  write_plain_line(con, t.about_1);
  write_plain_line(con, t.about_2);
  write_plain_line(con, t.separator);
  write_empty_line(con);
}

void main_program(Console& con, std::FILE* in) {
  RepeatAnswer answer;
  while (repeat == 1) {
    Answers a;
    do {
      clear_screen(con);
      write_header(con);
    } while (!ask_answers(con, in, a));
    repeat = calculate(con, in, a, answer);
  }
  clear_screen(con);
}
