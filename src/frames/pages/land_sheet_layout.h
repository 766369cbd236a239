#pragma once

// The layout the land-event sheets share (a crop, a nitrogen application): two columns of captioned fields on a
// bevelled back panel, a field in red while its value is 0.
#include <cstdint>
#include <string>

#include <QWidget>

#include "controls/fields/num_panel.h"
#include "platform/canvas/system_colors.h"

namespace land_sheet {

inline constexpr int kSheetWidth = 373;  // pixels, at design size
inline constexpr int kSheetTop = 9;
inline constexpr int kFieldWidth = 163;
inline constexpr int kLeft = 6;    // the left column
inline constexpr int kRight = 193;  // the right column
inline constexpr int kRowHeight = 25;
inline constexpr uint8_t kBevelPercent = 30;

// A field of class TField captioned ACaption in row ARow of the column at AX.
template <class TField>
TField* NewField(QWidget* AParent, const std::string& ACaption, int AX, int ARow, int AFieldWidth = 80) {
  auto* field = new TField(AParent);
  field->SetCaption(ACaption);
  field->SetFieldWidth(AFieldWidth);
  field->setGeometry(AX, 6 + ARow * kRowHeight, kFieldWidth, 21);
  return field;
}

inline TNumPanel* NewNum(QWidget* AParent, const std::string& ACaption, int AX, int ARow, int ADecimals,
                         const std::string& ASuffix = "") {
  TNumPanel* field = NewField<TNumPanel>(AParent, ACaption, AX, ARow);
  field->SetDecimals(ADecimals);
  if (!ASuffix.empty()) field->SetSuffix(ASuffix);
  return field;
}

inline void ShowRedWhenZero(TNumPanel& AField, float AValue) {
  TFont font = AField.GetFieldFont();
  font.Color = AValue == 0 ? clRed : clWindowText;
  AField.SetFieldFont(font);
}

}  // namespace land_sheet
