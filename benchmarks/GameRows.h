#pragma once

#include <string_view>

// Plays the game's side of a row of ./bench in this process, and prints its figures as lines of "name value". False
// for a row that does not exist, or when the play failed.
bool playRow(std::string_view row);
