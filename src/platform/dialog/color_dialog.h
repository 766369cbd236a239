#pragma once

#include <cstdint>
#include <optional>

// The colour dialog: the user picks a colour, starting from AInitial. Colours are numbers of the form 0xBBGGRR (blue
// in the high byte). nullopt when the user cancels.
class TColorDialog {
public:
  virtual ~TColorDialog() = default;
  virtual std::optional<uint32_t> Execute(uint32_t AInitial) = 0;
};

// The installed dialog; std::logic_error when none is installed (a program without a display has none).
TColorDialog& GetColorDialog();
void SetColorDialog(TColorDialog* ADialog);
