/*
 * Converts a colour number to Qt's colour, shows the dialog through the runner and converts the
 * choice back.
 */
#include "platform/dialog/qt/qt_color_dialog.h"

#include <QColor>
#include <QColorDialog>

#include "platform/dialog/qt/qt_dialogs.h"

std::optional<uint32_t> TQtColorDialog::Execute(uint32_t AInitial) {
  // The colour number holds red in its low byte.
  const QColor initial(static_cast<int>(AInitial & 0xFF), static_cast<int>((AInitial >> 8) & 0xFF),
                       static_cast<int>((AInitial >> 16) & 0xFF));
  QColorDialog dialog(initial);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (ShowModalDialog(dialog, "TColorDialog") != TModalResult::mrOK) return std::nullopt;
  const QColor chosen = dialog.selectedColor();
  // A runner can answer mrOK without running the dialog, which leaves no valid colour.
  if (!chosen.isValid()) return std::nullopt;
  // Red 0x12, green 0x34 and blue 0x56 give 0x563412.
  return static_cast<uint32_t>(chosen.red()) | (static_cast<uint32_t>(chosen.green()) << 8) |
         (static_cast<uint32_t>(chosen.blue()) << 16);
}
