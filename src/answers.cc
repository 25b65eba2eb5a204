// Pending: replaced by the six questions.
#include "answers.h"

bool ask_answers(Console&, std::FILE*, Answers& a) {
  a = {1.0e6, 0.03, 0.006, 0.004, 100.0, 60.0};
  return true;
}
