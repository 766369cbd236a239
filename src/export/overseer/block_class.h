#pragma once

// The two kinds of block an Overseer project file gets from a plan: the pastoral part of a plan block and each of
// its fodder crops.
enum TBlockClass { bcPastoral = 0, bcFodder = 1 };
