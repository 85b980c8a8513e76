#pragma once

#include "stepper.h"
#include "words.h"

namespace strivane {

/// Carries out one line, printing whatever it has to tell. Throws a CommandError.
void RunCommand(Words words, Stepper& stepper);

/// A line for each command.
std::string DescribeCommands();

} // namespace strivane
