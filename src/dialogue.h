// The main program: passes of the dialogue for as long as the user asks for another.
#pragma once

#include <cstdio>

#include "output.h"

// Clears the screen: flushes `con`, then runs the deliverable's fixed clearing command.
void clear_screen(Console& con);

// Writes the header of a pass: title, separator, two lines of description, separator, empty line.
void write_header(Console& con);

// Runs passes while the user answers yes, reading from `in`; clears the screen at the end.
void main_program(Console& con, std::FILE* in);
