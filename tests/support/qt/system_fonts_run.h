#pragma once

#include <string>

// Set in the environment of a test program started again without the project's font configuration (FONTCONFIG_FILE
// unset), to the path of the picture it writes; the program's own font binding must make it the same.
inline constexpr const char* kSystemFontsVariable = "TOVREL_TEST_SYSTEM_FONTS";

// Runs this test program again with only the tests of AFilter, without the project's font configuration and with
// kSystemFontsVariable set to AOutput; returns its exit code (-1 when it could not run or did not finish).
int RunWithSystemFonts(const std::string& AFilter, const std::string& AOutput);
