#pragma once

#include "platform/base/math.h"
#include "words.h"

#include <string>
#include <vector>

// What a player can see and reach on the screen now.

namespace strivane {

class Object;

/// The visible objects that a target means, the frontmost first. An object of a canvas is visible while its middle is
/// on the screen, unclipped and not faded out; any other while it is active.
std::vector<Object*> FindVisible(const Target& target);

/// The pixel at which a finger reaches the target. Throws a CommandError when it is hidden, covered or disabled.
Vec2 AimAt(const Target& target);
/// The middle of the target, whatever lies over it. Throws when it is hidden.
Vec2 MiddleOf(const Target& target);

/// A line for each visible text and control.
std::vector<std::string> DescribeScreen();
/// A line for each control that a finger would reach now: its kind and its path, the frontmost first.
std::vector<std::string> DescribeTappable();
/// A line for each text that is cut off, empty or lacks a glyph, and for each control that reaches off the screen or is
/// smaller than a finger.
std::vector<std::string> FindLayoutFaults();

} // namespace strivane
