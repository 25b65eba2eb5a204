/*
 * Asks each question until du::chislo returns a value in its range, then converts that answer to
 * held units before the next check reads it. The narrow-coil check and the bore's range both take
 * metres, so the order of the questions matters. A NaN never passes in_range, so that question is
 * asked again.
 */
#include "answers.h"

#include "answer_ranges.h"
#include "number_reader.h"
#include "platform.h"
#include "texts.h"

bool in_range(const AnswerRange& range, double value) {
  for (int i = 0; i < range.count; ++i) {
    if (range.bands[i].low <= value && value <= range.bands[i].high) return true;
  }
  return false;
}

// For d = 0.006 m the band runs from -0.01 up to about 6.0 mm.
AnswerRange bore_range(double d) { return {{{-0.01, d * 1000.0}}, 1}; }

bool bore_accepted(double di, double d) { return in_range(bore_range(d), di) && di / 1000.0 < d; }

bool coil_too_narrow(double D, double d) { return 2.5 * d > D; }

bool ask_answers(Console& con, std::FILE* in, Answers& a) {
  const Texts& t = texts_for(con.deliverable->encoding);
  a = {0.0, 0.0, 0.0, kBoreStart, 0.0, 0.0};

  while (!in_range(kFreqRange, a.freq)) {
    write_prompt(con, t.q1);
    a.freq = du::chislo(con, in);
  }
  a.freq = a.freq * 1.0e6;

  while (!in_range(kCoilRange, a.D)) {
    write_prompt(con, t.q2);
    a.D = du::chislo(con, in);
  }
  a.D = a.D / 1000.0;

  while (!in_range(kWireRange, a.d)) {
    write_prompt(con, t.q3);
    a.d = du::chislo(con, in);
  }
  a.d = a.d / 1000.0;

  // With D 30 mm and d 6 mm: 2.5 * 0.006 = 0.015, not above 0.03, so the pass goes on.
  if (coil_too_narrow(a.D, a.d)) {
    write_empty_line(con);
    write_plain_line(con, t.refused);
    pause_seconds(3);
    return false;
  }

  while (!bore_accepted(a.di, a.d)) {
    write_plain_line(con, t.q4_line);
    write_prompt(con, t.q4_prompt);
    a.di = du::chislo(con, in);
  }
  a.di = a.di / 1000.0;

  while (!in_range(kCurrentRange, a.I)) {
    write_prompt(con, t.q5);
    a.I = du::chislo(con, in);
  }

  while (!in_range(kDutyRange, a.P)) {
    write_plain_line(con, t.q6_line);
    write_prompt(con, t.q6_prompt);
    a.P = du::chislo(con, in);
  }
  return true;
}
