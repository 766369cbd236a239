#pragma once

#include <string>

#include "app/shell/command_states.h"

// What the focused control of the window is to the clipboard entries: an edit control (a line or text edit, a field
// editor), a report grid, a field whose value takes no input but is selected for copying, or anything else.
enum class TEditTarget { None, Edit, Grid, Value };

// What the Edit menu depends on as it opens.
struct TEditMenuInput {
  int UndoCount = 0;             // confirmed undo-log entries
  std::string LastUndoMessage;   // the caption of the last confirmed one
  TEditTarget Target = TEditTarget::None;
  bool GridCanUseClipboard = false;  // the focused grid's selected cell takes the clipboard
  bool ClipboardHasText = false;
};

// The Edit menu's entries as it opens: Undo ("itmUndo") with the caption of the last confirmed undo-log entry, and
// the clipboard entries ("itmCut", "itmCopy", "itmPaste") for an edit control or a grid that can use the clipboard;
// Paste needs text on the clipboard. A selected value that takes no input has Copy only.
TMenuStates EditMenuStates(const TEditMenuInput& AInput);
