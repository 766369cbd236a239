#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/bitmap.h"

// One printed page of the cover recording list: Count paddocks from index First of the list, in Cols column groups
// of Rows rows each, every group Fields grid columns wide (walk order, paddock, area, cover, gap). The groups run top
// to bottom one after the other; the total row follows the page's last paddock when it fits.
class TRecordingListPage {
public:
  int32_t Count = 0;
  int32_t First = 0;
  int32_t Rows = 1;
  int32_t Cols = 3;
  int32_t Fields = 5;

  int32_t GetMaxCount() const { return Rows * Cols; }
  // The list index of the paddock in grid column AC, data row AR; -1 beyond the page's paddocks.
  int32_t GetPaddockID(int AC, int AR) const;
  bool GetIsTotalRow(int AC, int AR) const;
  // Whether the column group of grid column AC holds anything, the total row included.
  bool GetNeedsColHeader(int AC) const;
  // Light grey (245, 245, 245) on the even rows of paddocks, white elsewhere.
  TColour GetCellColor(int AC, int AR) const;

private:
  int32_t Position(int AC, int AR) const { return AC / Fields * Rows + AR; }
};

// The data rows of a column group on a page APageHeight printer pixels high, with APixelsPerPoint the printer's
// pixels per point: the rows of 13 points that fit below the 39-point group header and above a 26-point margin, less
// one. At least 1, so that a printer measuring no height or a page too short for a row still makes progress.
int32_t RecordingListRows(int APageHeight, double APixelsPerPoint);

// The pages of APaddocks paddocks at ARows rows per group: each as full as it can be, and one page when there are no
// paddocks.
std::vector<TRecordingListPage> RecordingListPages(int32_t APaddocks, int32_t ARows);
