/*
 * Keeps the installed colour dialog as a plain pointer, not owned, so it must outlive its
 * installation.
 */
#include "platform/dialog/color_dialog.h"

#include <stdexcept>

namespace {

TColorDialog* GColorDialog = nullptr;

}  // namespace

TColorDialog& GetColorDialog() {
  if (!GColorDialog) throw std::logic_error("No colour dialog is installed.");
  return *GColorDialog;
}

void SetColorDialog(TColorDialog* ADialog) { GColorDialog = ADialog; }
