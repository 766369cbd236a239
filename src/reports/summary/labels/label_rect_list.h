#pragma once

#include <string>

#include "reports/summary/labels/label_rect.h"
#include "reports/summary/labels/pm_list.h"

// The spans of consecutive plot points whose value reaches one threshold, left to right. A threshold below 0 takes
// the points above 0; any other takes the points at or above it. Points are offered in order with AddPoint: a
// qualifying point extends the last span, one that does not closes it.
class TLabelRectList : public TPMList<TLabelRect> {
public:
  explicit TLabelRectList(float AThreshold) : FThreshold(AThreshold) {}

  float GetThreshold() const { return FThreshold; }
  // A new rect (−1, −1) at the end.
  TLabelRect& Add() { return AddItem(); }
  TLabelRect& GetRect(int AIndex) const { return GetItem(AIndex); }
  // The last rect; an empty list gains an empty rect first.
  TLabelRect& Last();
  // The widest rect, the earliest of equal ones; an empty list gains an empty rect first.
  TLabelRect& Best();

  // A point over the pixel columns AX1 to AX2 with value AP. A qualifying point sets X1 of the last rect when that is
  // still negative and X2 always; another appends an empty rect when the last rect's X2 is above 0, so the next
  // qualifying point starts a span of its own.
  void AddPoint(int AX1, int AX2, float AP);
  // The caption in Best; nothing for an empty list.
  void DrawLabel(TCanvas& ACanvas, TTextBoxCanvas& AText, int AY1, int AY2, const std::string& ACaption);

private:
  float FThreshold;
};
