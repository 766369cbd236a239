#pragma once

#include <string>

#include "platform/canvas/canvas.h"
#include "platform/canvas/font.h"

class TQtCanvas;

// One cell of the date field's calendar: a heading (the month's title or a weekday letter, Caption set, Day 0) or a day
// (Day and its whole-day Date). Rect is its place on the calendar surface in pixels, right and bottom outside.
class TCalCell {
public:
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& ACaption) { FCaption = ACaption; }
  int Day() const { return FDay; }
  void SetDay(int ADay) { FDay = ADay; }
  int Date() const { return FDate; }
  void SetDate(int ADate) { FDate = ADate; }
  bool Selected() const { return FSelected; }
  void SetSelected(bool ASelected) { FSelected = ASelected; }
  const TRect& Rect() const { return FRect; }
  void SetRect(const TRect& ARect) { FRect = ARect; }
  bool Contains(int AX, int AY) const;

  // The caption, else the day number, else empty.
  std::string AsString() const;
  // The text centred in the cell on a white background in the button-text colour (headings bold), or on the highlight
  // colour in the highlight-text colour when selected; only the text's own extent is filled.
  void Draw(TQtCanvas& ACanvas, const TFont& AFont) const;

private:
  std::string FCaption;
  int FDay = 0;
  int FDate = 0;
  bool FSelected = false;
  TRect FRect;
};
