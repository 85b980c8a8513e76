/*
 * Handlers for the race, match and player id commands, in the signature that the command table
 * holds as a function pointer.
 */
#pragma once

#include "stepper.h"
#include "words.h"

namespace strivane {

void Autopilot(Words& words, Stepper& stepper);
void Race(Words& words, Stepper& stepper);
void Match(Words& words, Stepper& stepper);
void PrintPlayerId(Words& words, Stepper& stepper);
void Fire(Words& words, Stepper& stepper);
void Go(Words& words, Stepper& stepper);
void Warp(Words& words, Stepper& stepper);

} // namespace strivane
