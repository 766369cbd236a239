#pragma once

#include <string>
#include <vector>

#include "platform/canvas/bitmap.h"

class TCRSRecord;
class TCRSRecordList;

// The cells of the import's incoming and existing tables (12 columns, the sort columns of TCRSRecordList), worked out
// without widgets. Colours have red in the lowest byte.
inline constexpr TColour kCRSHeadingColor = 0xD2DADD;  // red 221, green 218, blue 210
inline constexpr TColour kCRSCellFrameColor = 0x8CB4D2;  // red 210, green 180, blue 140
inline constexpr TColour kCRSMobCellColor = 0xC0E6FF;  // red 255, green 230, blue 192
inline constexpr int kCRSColumnCount = 12;

// A heading: the caption ("Total Price (" + the currency sign + ")" in column 7), with "ˇ" after the ascending
// sort column's and "ˆ" after a descending one's.
std::string CRSHeadingText(const TCRSRecordList& AList, int AColumn, const std::string& ACurrencySign);
// Relative column widths: 2 for the other party and the note, 3 for the mob, 1 for the rest.
int CRSColumnWidth(int AColumn);

struct TCRSCell {
  std::string Text;
  TColour Color = 0;  // the cell
  TColour TextColor = 0;
  bool Bold = false;
  bool Editable = false;  // a drop-down list of Items
  std::vector<std::string> Items;
};
// A data cell of the record's row; AReadOnlyColor is the program's shared read-only cell colour.
TCRSCell CRSRecordCell(const TCRSRecord& ARecord, int AColumn, TColour AReadOnlyColor);
