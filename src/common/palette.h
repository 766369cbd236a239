#pragma once

#include <cstdint>

// Colours the model hands to its views, as Windows colour values (red in the low byte, then green, then blue). Each is
// a program-wide setting with a default that the display layer may change; main thread only.

// Months that hold actual data (past months and the current month of a monitored plan): red 64, green 64, blue 255.
constexpr int32_t kDefaultActualDataColor = 0xFF4040;

int32_t GetActualDataColor();
void SetActualDataColor(int32_t AColor);

// The system's inactive-caption colour, the header colour of the whole-farm unit: red 191, green 205, blue 219 by
// default (the Windows 10 value); the display layer may set the desktop's own.
constexpr int32_t kDefaultInactiveCaptionColor = 0xDBCDBF;

int32_t GetInactiveCaptionColor();
void SetInactiveCaptionColor(int32_t AColor);

// The face colour of the tree view's entries, the background of every tree icon: white (the system's window colour)
// by default; the display layer sets the palette's own.
constexpr int32_t kDefaultTreeViewFaceColor = 0xFFFFFF;

int32_t GetTreeViewFaceColor();
void SetTreeViewFaceColor(int32_t AColor);

// The system's grey-text colour (disabled text): red, green and blue 109 by default (the Windows 10 value); the
// display layer may set the desktop's own.
constexpr int32_t kDefaultGrayTextColor = 0x6D6D6D;

int32_t GetGrayTextColor();
void SetGrayTextColor(int32_t AColor);

// The face colour of the palette's list-view colour pair, the row colour of events made in the program itself: white
// by default; the display layer sets the palette's own.
constexpr int32_t kDefaultListViewFaceColor = 0xFFFFFF;

int32_t GetListViewFaceColor();
void SetListViewFaceColor(int32_t AColor);

// The system's button-face colour: red, green and blue 240 by default (the Windows 10 value); the display layer may
// set the desktop's own.
constexpr int32_t kDefaultButtonFaceColor = 0xF0F0F0;

int32_t GetButtonFaceColor();
void SetButtonFaceColor(int32_t AColor);
