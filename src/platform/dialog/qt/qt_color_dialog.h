#pragma once

#include "platform/dialog/color_dialog.h"

// The colour dialog as Qt's own (non-native) dialog, through the dialog runner ("TColorDialog").
class TQtColorDialog : public TColorDialog {
public:
  std::optional<uint32_t> Execute(uint32_t AInitial) override;
};
