#pragma once

// The faces the controls name, "Arial" and "Tahoma", bound to Liberation Sans (metric compatible, installed with the
// program) through Qt's font substitutions, so the program draws in the same face however it was started, with or
// without a font configuration of its own; a machine that has the named faces itself keeps them. Then the
// application font becomes the controls' default, 8-point "Arial" at 96 pixels per inch, so Qt's own parts (calendars,
// scroll bars, dialogs) match the controls. Call once the QApplication exists, before any window is built.
void BindProgramFonts();

// The face the program's font names are bound to.
inline constexpr const char* kBoundFontFamily = "Liberation Sans";
