#pragma once

#include "frames/events/editors/editor_fields.h"

// Where the stage frames place their fields, in pixels: the stage's own fields in the left column, and on the right
// the rows of the three value columns (model behind its caption, override, actual). In SimpleMode the actual field
// takes the override's place.
inline constexpr int kStageLeft = 4;
inline constexpr int kStageCaptionWidth = 64;
inline constexpr int kStageFieldWidth = 66;
inline constexpr int kStageValueLeft = 172;
inline constexpr int kStageValueCaptionWidth = 58;
inline constexpr int kStageValueWidth = 50;
inline constexpr int kStageOverrideLeft = kStageValueLeft + kStageValueCaptionWidth + kStageValueWidth + 4;
inline constexpr int kStageActualLeft = kStageOverrideLeft + kStageValueWidth + 4;
inline constexpr int kStageBarWidth = 3;
// The tops of the four rows.
inline constexpr int kStageRow[4] = {2, 28, 54, 80};
