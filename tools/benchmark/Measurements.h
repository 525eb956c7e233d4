#pragma once

#include "Table.h"

namespace quorvex {

// From outside: the game's own binary, in real time.
void MeasureStart(Table& table);
void MeasureLargeBankStart(Table& table);
void MeasureStillScreens(Table& table);

// From inside: the scripted player in this process.
/// The process's peak memory counts as the game's, so this comes before all else.
void MeasureBoard(Table& table);
void MeasurePlay(Table& table);
void MeasureLargeBankFrames(Table& table);

} // namespace quorvex
