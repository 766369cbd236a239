/*
 * Turns facts about an acquisition into the read-only, visible and enabled states of its editor's
 * fields, and works out a caption, decimals and a dialog position. The functions keep no state, so
 * the caller has to ask again when a fact changes.
 */
#include "frames/events/rules/acquire_rules.h"

#include "frames/events/rules/transaction_view_rules.h"
#include "model/stock/mob.h"

TAcquireFields AcquireFields(const TAcquireFacts& AFacts) {
  TAcquireFields f;
  // A locked frame or an uneditable event fixes all four inputs; an outside record adds to that
  // only for number and live weight.
  const bool fixed = AFacts.Locked || !AFacts.CanEdit;
  f.NumberReadOnly = fixed || AFacts.HasCRS || AFacts.FromFarmIQ;
  f.LiveWtReadOnly = fixed || AFacts.FromFarmIQ;
  f.LiveWtEnabled = AFacts.AdultNumber > 0;
  f.WoolWtReadOnly = fixed;
  f.LiveCVReadOnly = fixed;
  f.WoolWtVisible = AFacts.Species == spSheep && !AFacts.OffspringView;
  f.WoolWtEnabled = AFacts.Any;
  f.CVButtonVisible = AFacts.Any;
  f.ReproRowsVisible = AFacts.Female && !AFacts.OffspringView;
  f.AtFootVisible = AFacts.OffspringView;
  return f;
}

std::string AtFootCaption(TSpecies ASpecies) {
  return std::string("(") + ViewTabCaptions(ASpecies).Offspring + " at foot)";
}

TReproRow AcquireReproRow(bool AAny, bool AInState, bool AShowPct, bool ALocked, bool ARetro) {
  TReproRow row;
  row.BoxEnabled = AAny && AInState;
  row.PctEnabled = row.BoxEnabled && AShowPct;
  // Each state builds on the one before, so a disabled percentage is not reported as read-only,
  // even on a locked frame.
  row.PctReadOnly = row.PctEnabled && (ALocked || ARetro);
  row.BoxChecked = row.BoxEnabled && AShowPct;
  return row;
}

int ReproPctDecimals(double APct) { return APct > 100 ? 0 : 1; }

TInitialEditing InitialEditing(bool ACanEdit, bool ALocked, int AOpenState, TSpecies ASpecies, bool AMixedAge,
                               bool ALongTerm) {
  TInitialEditing e;
  e.Editable = ACanEdit && !ALocked && AOpenState == osNone;
  e.NumberReadOnly = !e.Editable;
  e.FleeceReadOnly = !e.Editable || (ASpecies == spSheep && AMixedAge && ALongTerm);
  return e;
}

TDialogPos ReproDialogPos(int AFieldRight, int AFieldTop, int AFormWidth, int AFormHeight, const TWindowBounds& AArea) {
  TDialogPos p{AFieldRight, AFieldTop};
  const int right = AArea.Left + AArea.Width;
  const int bottom = AArea.Top + AArea.Height;
  // With an area from 1920 to 3840, a form 300 wide asked for at 3700 would end at 4000, so it
  // moves to 3540.
  if (p.Left + AFormWidth > right) p.Left = right - AFormWidth;
  if (p.Top + AFormHeight > bottom) p.Top = bottom - AFormHeight;
  return p;
}
