#pragma once

#include <optional>
#include <string>

#include "frames/properties/corvith/model/row_type.h"

// The rules of the monthly planning view that need no widgets: which sub-frame a row shows, when it replaces the one
// shown, how wide the group buttons are, and which columns take an entry.

// The month columns that take entries and ellipsis clicks: the first 24 display months (columns 3 to 26). Later
// month columns show their values read-only.
constexpr int kCorvithWritableMonths = 24;
// Whether an entry or an ellipsis click in column ACol may write to a month (a caption column never does).
bool IsWritableMonthColumn(int ACol);

// What the sub-frame shows: nothing changes (Keep) or the plan, or the row's crop, mob or supplement.
enum class TSubFrameObject { Keep, Plan, Crop, Mob, Supplement };

// The sub-frame of a row type: its kind (as the view names it), the frame class it is looked up by and the object it
// is given; a Keep choice (an offspring row) has neither kind nor class and leaves the current sub-frame.
struct TSubFrameChoice {
  std::string Kind;
  std::string ClassName;
  TSubFrameObject Object = TSubFrameObject::Keep;
  // Whether the sub-frame also takes the selected column's month (the nitrogen list's filter).
  bool TakesMonth = false;
};
TSubFrameChoice SubFrameFor(TRowType AType);

// Whether the sub-frame of class ACurrentClass (empty for none) gives way to a new one for AChoice at month code
// AMonth: it is missing or of another class, or it shows "Events" and the month differs from ALastCode, the month
// it was last shown for. Never for a Keep choice.
bool ReplacesSubFrame(const std::string& ACurrentClass, const TSubFrameChoice& AChoice, int AMonth, int ALastCode);

// The group buttons fitted into the tool bar: each button's width (100 at most, narrowed by 1 px until all fit beside
// the fixed buttons), the group panel's width (the buttons and 4 px of bevel) and the tool bar's button panel's width
// (the fixed buttons, the group panel and 2 px).
struct TGroupButtonLayout {
  int ButtonWidth = 0;
  int GroupPanelWidth = 0;
  int ButtonPanelWidth = 0;
};
// None when there are no groups: nothing is arranged then. AFixedWidth is the sum of the print, Show Rows, Show
// Graphs and New buttons' widths.
std::optional<TGroupButtonLayout> ArrangeGroupButtons(int AToolBarWidth, int AFixedWidth, int AGroupCount);

// The group buttons placed: beside the fixed buttons as ArrangeGroupButtons fits them while each button stays at least
// ACaptionWidth wide (the room its widest caption needs), else on a second tool-bar row of their own, fitted alone
// into the tool bar's width (the button panel then holds the fixed buttons only). Where alone they would still be too
// narrow, as many buttons stand on each row as are ACaptionWidth wide in the tool bar (one at least), and the rows
// below take the rest: the layout is then that of one full row.
struct TGroupButtonPlace {
  TGroupButtonLayout Layout;
  bool SecondRow = false;
  int Rows = 1;          // the rows of group buttons
  int ButtonsPerRow = 0;  // the buttons on each row but the last
};
std::optional<TGroupButtonPlace> PlaceGroupButtons(int AToolBarWidth, int AFixedWidth, int AGroupCount,
                                                   int ACaptionWidth);
