/*
 * Derives the states from the input alone and sets just the fields a rule names, so the rest keep
 * TCommandState's defaults.
 */
#include "app/shell/support_menu.h"

TMenuStates SupportMenuStates(const TSupportMenuInput& AInput) {
  TMenuStates states;
  states["itmRunTeamViewer"].Enabled = true;
  states["itmGoOffline"].Enabled = !AInput.Offline;
  states["itmHelp"].Caption = "Tovrel Help";
  states["itmAbout"].Caption = "About " + AInput.ProductCaption + "...";
  states["itmForceError"].Visible = AInput.Diagnostic;
  states["itmNetPromoterScore"].Visible = AInput.Diagnostic;
  return states;
}
