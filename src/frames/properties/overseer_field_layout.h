#pragma once

#include <string>

class QWidget;
class TEditPanel;

// The place of the fields on both Overseer sheets: one column, "Region" in row 0 and the block values below it in
// the order of overseer_sheet::TOverseerField, 24 pixels apart, the two irrigation months indented; the sheet's two
// notes under the last field. Sizes in pixels.
namespace overseer_layout {

constexpr int kSheetWidth = 381;
constexpr int kSheetHeight = 447;
constexpr int kTextWidth = 80;
constexpr int kListWidth = 150;
constexpr int kMonthWidth = 80;

// Puts AField in row ARow with its caption and suffix; the field box is about AFieldWidth wide, the suffix after it.
void PlaceField(TEditPanel& AField, const std::string& ACaption, const std::string& ASuffix, int ARow,
                int AFieldWidth, bool AIndent);
// "These fields exist to facilitate the Export to Overseer function." and "Fields left blank will use properties
// from the template file." under the fields.
void AddNotes(QWidget& AParent);

}  // namespace overseer_layout
