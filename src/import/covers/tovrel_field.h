#pragma once

#include <cstdint>
#include <string>

// The kind of data a column of a pasture-cover CSV file holds, as the user assigns it.
enum TTovrelField : uint8_t { ffNone = 0, ffPaddock = 1, ffDate = 2, ffCover = 3 };

// "Ignore", "Paddock Name", "Date" or "Cover".
std::string TovrelFieldCaption(TTovrelField AKind);
