#pragma once

#include <string>
#include <vector>

class TCrop;
class TNitrogen;

// The "Table" views of the crop and nitrogen editors as texts, without the grid: the header cells with their spans,
// the relative column widths, each data cell, the total row and the footnotes. Numbers are written as the grid shows
// them ("." as the point, whatever the locale) and zero values are blank.

// A header cell of the two header rows: its text, and how many columns and rows it covers from where it starts; a
// cell covered by another's span has Columns 0.
struct TTableHeader {
  std::string Text;
  int Columns = 1;
  int Rows = 1;
};

// The crop table: Name, Area, "Out of Pasture" From/To/Days, "Crop" Type/DM %, "Utilised Yield" Per ha/Total/Units,
// Total cost, and Notes only when there are notes.
int CropTableMaxCol(bool ANotes);  // 11 with notes, else 10
std::vector<float> CropTableWidths(bool ANotes);
TTableHeader CropTableHeader(int ARow, int ACol, const std::string& ACurrencySign);
std::string CropTableCell(const TCrop& ACrop, int ACol);
// The note letters of a crop: "[a]" when its cost does not apply, "[b]" when regrassing follows, "[a,b]" for both.
std::string CropNoteLetters(const TCrop& ACrop);
// Over the visible crops: note [a] (with the run's first day) when any cost does not apply, then note [b] when any
// crop is followed by regrassing.
std::vector<std::string> CropTableNotes(const std::vector<const TCrop*>& ACrops, double ARunFirst);
// "Total" in column 0, the summed costs in column 10.
std::string CropTableTotal(const std::vector<const TCrop*>& ACrops, int ACol);

// The nitrogen table: Name, Date, Rate, "Response" (over Response and Duration), Area, Amount, Cost, and Notes only
// when there are notes.
int NitrogenTableMaxCol(bool ANotes);  // 8 with notes, else 7
std::vector<float> NitrogenTableWidths(bool ANotes);
TTableHeader NitrogenTableHeader(int ARow, int ACol, const std::string& ACurrencySign);
std::string NitrogenTableCell(const TNitrogen& ANitrogen, int ACol);
std::vector<std::string> NitrogenTableNotes(const std::vector<const TNitrogen*>& AApplications, double ARunFirst);
// "Total (whole block)" in column 0; the display-range amount per hectare of the block (when it has area), the
// block's area, the display-range amount and cost in columns 2, 5, 6 and 7.
std::string NitrogenTableTotal(float ABlockArea, float ADisplayAmount, float ADisplayCost, int ACol);
