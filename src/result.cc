// Pending: replaced by the result block and the repeat question.
#include "result.h"

int result_and_repeat(Console&, std::FILE*, double, RepeatAnswer&) { return 0; }
