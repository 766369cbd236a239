#pragma once

#include <string>
#include <string_view>

// A file name made a scheme name: the text less its first "." and the characters after it, at most 999 characters
// from the dot on, so a longer tail survives. A text without "." comes back unchanged. Counts characters, not bytes.
std::string CutAtFirstDot(std::string_view AText);
