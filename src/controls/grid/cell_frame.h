#pragma once

#include <array>
#include <memory>

#include "platform/canvas/bitmap.h"
#include "platform/canvas/canvas.h"

class TQuorReport;
class TQtCanvas;

// One side of a cell's border: "L" left, "T" top, "R" right, "B" bottom or "X" the bottom-right corner point, with its
// colour, whether it is drawn and its width in pixels (on screen only: on paper every line is one pixel wide). Its
// colours pass through the report's ProcessColor when drawn; a side without a report draws them unchanged.
class TFrameSide {
public:
  TFrameSide(TQuorReport* AReport, char ACode);

  TColour Color() const { return FColor; }
  void SetColor(TColour AColor) { FColor = AColor; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool AVisible) { FVisible = AVisible; }
  char Code() const { return FCode; }
  int Width() const { return FWidth; }
  void SetWidth(int AWidth) { FWidth = AWidth; }

  void Reset();   // silver, shown, 1 pixel
  void Pencil();  // silver, shown, 1 pixel
  void Show();    // black, shown, 1 pixel
  void Shadow();  // black, shown, 2 pixels
  void Hide();    // not shown; colour and width kept

  // The side's line on AOuter; the right and bottom lines lie on the first pixel outside the cell, the corner is the
  // single pixel (right - 1, bottom - 1). With ABevel first a highlight or shadow line on AInner.
  void Draw(TQtCanvas& ACanvas, const TRect& AOuter, const TRect& AInner, bool ABevel, bool APreview) const;

private:
  TColour FColor;
  bool FVisible;
  char FCode;
  int FWidth;  // pixels
  TQuorReport* FReport;  // not owned; may be null
};

// The border of a cell: five sides in index order left, top, right, bottom, bottom-right corner. Reset gives four
// silver sides and no corner point.
class TCellFrame {
public:
  explicit TCellFrame(TQuorReport* AReport);

  TFrameSide& Left() { return *FSides[0]; }
  TFrameSide& Top() { return *FSides[1]; }
  TFrameSide& Right() { return *FSides[2]; }
  TFrameSide& Bottom() { return *FSides[3]; }
  TFrameSide& BottomRight() { return *FSides[4]; }
  // The side of index 0-4, null for any other index.
  TFrameSide* GetByIndex(int AIndex) const;

  void SetVisible(bool AVisible);  // the four sides; the corner keeps its own
  void SetColor(TColour AColor);   // all five
  void SetWidth(int AWidth);       // all five
  void Reset();
  void Show();  // the four sides black
  // Each of the five sides shown black when its code letter occurs in ACodes, else hidden.
  void Show(const char* ACodes);
  void Hide();  // the four sides
  // Each of the five sides hidden when its code letter occurs in ACodes, else shown black.
  void Hide(const char* ACodes);

  void Draw(TQtCanvas& ACanvas, const TRect& AOuter, const TRect& AInner, bool ABevel, bool APreview) const;

private:
  std::array<std::unique_ptr<TFrameSide>, 5> FSides;
};
