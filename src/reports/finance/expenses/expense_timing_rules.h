#pragma once

#include <string>
#include <vector>

#include "model/finance/expense_kinds.h"

// The rules of the expense timing dialog's controls: the frequency list (item index = the frequency's code), the
// "from" list's caption and choices by frequency (full month names from July), the choice of a start month and back,
// which panel shows (tick boxes of the due months, or percentages for a custom timing), and the placement of the
// dialog near a cell so that it stays on the virtual screen.
class TExpenseTimingRules {
public:
  static const std::vector<std::string>& Frequencies();
  // Only the stepped frequencies (bi-monthly to annual) take a start month.
  static bool FromEnabled(TExpFreq AFreq);
  // "" for monthly and custom, "from" for the stepped frequencies, "     in" for annual.
  static std::string FromCaption(TExpFreq AFreq);
  // 2 bi-monthly, 3 quarterly, 6 six-monthly, 12 annual, else 0.
  static int FromChoiceCount(TExpFreq AFreq);
  // The first AChoiceCount full month names from July.
  static std::vector<std::string> FromChoices(int AChoiceCount);
  // The choice of a calendar month (July 0 ... June 11); -1 outside 1-12, or when the frequency's choices do not hold
  // it (a stored bi-monthly timing from October shows no choice and is left as it is).
  static int ChoiceOfMonth(int AMonth, TExpFreq AFreq);
  // The calendar month of a choice: choices 0-5 July to December, 6-11 January to June.
  static int MonthOfChoice(int AChoice);
  // The tick boxes show for every frequency but custom; the percentages exactly when they do not.
  static bool TicksShown(TExpFreq AFreq) { return AFreq != efCustom; }

  // Where a dialog of AWidth × AHeight asked for at (AX, AY) goes on the virtual screen AScreen (left, top, width,
  // height): moved in from the right edge (5 pixels) and from the bottom (45 pixels, the task bar), then kept 5 pixels
  // inside the left and top edges.
  struct TPlace {
    int Left, Top;
  };
  static TPlace Place(int AX, int AY, int AWidth, int AHeight, int AScreenLeft, int AScreenTop, int AScreenWidth,
                      int AScreenHeight);
};
