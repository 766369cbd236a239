/*
 * Computes the Edit menu's command states afresh from one input snapshot, keyed by item name.
 */
#include "app/shell/edit_menu.h"

TMenuStates EditMenuStates(const TEditMenuInput& AInput) {
  TMenuStates states;
  TCommandState& undo = states["itmUndo"];
  // A count of zero or below selects the fixed caption, so a leftover LastUndoMessage is not
  // shown.
  undo.Enabled = AInput.UndoCount > 0;
  undo.Caption = undo.Enabled ? "&Undo " + AInput.LastUndoMessage : "&Undo Last Action";
  const bool clipboard = AInput.Target == TEditTarget::Edit ||
                         (AInput.Target == TEditTarget::Grid && AInput.GridCanUseClipboard);
  states["itmCut"].Enabled = clipboard;
  states["itmCopy"].Enabled = clipboard || AInput.Target == TEditTarget::Value;
  states["itmPaste"].Enabled = clipboard && AInput.ClipboardHasText;
  return states;
}
