#pragma once

#include <string>

#include "model/stock/livestock_species.h"
#include "platform/window/window_bounds.h"

// The rules of the acquisition editor (purchases, opening and closing states, found animals, transfers and weanings
// in) and of its opening-state form that need no widget.

// What the editor knows of the acquisition and its mob when it loads the fields of the group shown.
struct TAcquireFacts {
  bool Locked = false;
  bool CanEdit = true;  // the event can be edited (TMobEvent::CanEdit)
  bool HasCRS = false;  // it carries a Cashmanager RURAL record
  bool FromFarmIQ = false;
  TSpecies Species = spSheep;
  bool OffspringView = false;
  bool Female = false;  // the mob's sex is female
  bool Any = false;  // the event has any animals
  int AdultNumber = 0;
};

// Read-only, visible and enabled states of the number, weight, fleece and spread fields.
struct TAcquireFields {
  bool NumberReadOnly = false;
  bool LiveWtReadOnly = false;
  bool LiveWtEnabled = false;  // only while there are adults, in either view
  bool WoolWtReadOnly = false;
  bool WoolWtVisible = false;  // sheep, adults view
  bool WoolWtEnabled = false;
  bool LiveCVReadOnly = false;
  bool CVButtonVisible = false;
  bool ReproRowsVisible = false;  // female mob, adults view
  bool AtFootVisible = false;  // offspring view
};
TAcquireFields AcquireFields(const TAcquireFacts& AFacts);

// "(Lambs at foot)", "(Calves at foot)" or "(Fawns at foot)" by species.
std::string AtFootCaption(TSpecies ASpecies);

// A pregnancy or lactation row: the percentage is enabled when the event has animals, the mob is in that state on
// the event date (pregnant, or lactating) and the figure shows a percentage; an enabled one is read-only on a locked
// frame or while the mating that makes the state runs in compatibility mode (ARetro). The box is enabled with
// animals in that state and ticked when enabled and the figure shows a percentage.
struct TReproRow {
  bool PctEnabled = false;
  bool PctReadOnly = false;
  bool BoxEnabled = false;
  bool BoxChecked = false;
};
TReproRow AcquireReproRow(bool AAny, bool AInState, bool AShowPct, bool ALocked, bool ARetro);
// A percentage above 100 shows as a whole number, any other with one decimal.
int ReproPctDecimals(double APct);

// The opening state's editing (TFrameInitial): editable only when the event can be edited, the frame is unlocked and
// the mob's opening state is entered (osNone), not derived from a linked mob. Number, live weight and spread follow
// it; the fleece weight also stays read-only for a mixed-age sheep mob on a long-term farm. The pregnancy and
// lactation figures are never edited there.
struct TInitialEditing {
  bool Editable = false;
  bool NumberReadOnly = true;  // also live weight and spread
  bool FleeceReadOnly = true;
};
TInitialEditing InitialEditing(bool ACanEdit, bool ALocked, int AOpenState, TSpecies ASpecies, bool AMixedAge,
                               bool ALongTerm);

// The top-left corner of the reproduction-numbers dialog: the field's top-right corner on the screen, moved left or
// up to keep the form inside AArea, the work area of the monitor that shows the field (its origin need not be 0, 0).
struct TDialogPos {
  int Left = 0;
  int Top = 0;
};
TDialogPos ReproDialogPos(int AFieldRight, int AFieldTop, int AFormWidth, int AFormHeight, const TWindowBounds& AArea);
