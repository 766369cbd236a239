/*
 * Works out the pixels per point on first need and keeps them: 96 pixels per inch give 96 / 72 =
 * 1.333, and so a plot limit of 333 pixels.
 */
#include "controls/grid/print_info.h"

#include "common/number_format.h"
#include "platform/canvas/qt/qt_canvas.h"

double TPrintInfo::PixelsPerPoint() const {
  if (FPixelsPerPoint == 0 && FCanvas) FPixelsPerPoint = FCanvas->GetPixelsPerInch() / 72.0;
  return FPixelsPerPoint;
}

int TPrintInfo::MaxPlotHeight() const { return RoundToInt32(PixelsPerPoint() * 250); }
