#pragma once

#include <cstdint>
#include <string>

#include "frames/events/editors/editor_fields.h"

class QLabel;
class QWidget;
class TNumPanel;

// Where the stage frames place their fields, in pixels: the stage's own fields in the left column, and on the right
// the rows of the three value columns (model behind its caption, override, actual). The actual column is the widest:
// once the dams are scanned its pregnancy field carries an ellipsis button beside its "%", and still shows a
// three-digit value, and it ends inside the bevel of the 388 pixels the mating page gives the frame. In SimpleMode,
// inside the 334-pixel frame of an event editor, the override column is hidden and the model field is narrower, so
// that the actual field stands where the override did and ends inside the frame's bevel.
inline constexpr int kStageLeft = 4;
inline constexpr int kStageCaptionWidth = 64;
inline constexpr int kStageFieldWidth = 66;
inline constexpr int kStageValueLeft = 162;
inline constexpr int kStageValueCaptionWidth = 58;
inline constexpr int kStageValueWidth = 50;
inline constexpr int kStageActualWidth = 56;
inline constexpr int kStageOverrideLeft = kStageValueLeft + kStageValueCaptionWidth + kStageValueWidth + 4;
inline constexpr int kStageActualLeft = kStageOverrideLeft + kStageValueWidth + 4;
inline constexpr int kStageBarWidth = 3;
inline constexpr int kStageSimpleValueWidth = 46;
inline constexpr int kStageSimpleActualLeft = kStageValueLeft + kStageValueCaptionWidth + kStageSimpleValueWidth + 4;
// The tops of the four rows.
inline constexpr int kStageRow[4] = {2, 28, 54, 80};

// A stage frame's own label, in the stage's 11-pixel Arial.
QLabel* AddStageLabel(QWidget* AParent, const char* AText, int ALeft, int ATop, int AWidth, int AHeight);
// The grey bar left of the override column that joins the rows of one value.
QLabel* AddStageBar(QWidget* AParent, int ATop, int AHeight);
// A row of the value columns: the read-only model field behind its caption, the override and the read-only actual,
// both of which may be left blank. ACaptionLead widens the caption to the left, in pixels, for a caption longer than
// the column.
void AddStageValueRow(QWidget* AParent, int ATop, const std::string& ACaption, int ADecimals, const std::string& ASuffix,
                      TNumPanel*& AModel, TNumPanel*& AUser, TNumPanel*& AActual, int ACaptionLead = 0);
// Places the model and actual fields of a value row for the full or the two-column (SimpleMode) form; the model's
// caption keeps its width.
void PlaceStageValueRow(TNumPanel& AModel, TNumPanel& AActual, bool ASimpleMode);
// A value column's entry as the mating stores it: -1 when blank.
float StageValueOrNone(TNumPanel& AField);
// A whole-number entry, halves to even; -1 when blank.
int32_t StageWholeOrNone(TNumPanel& AField);
