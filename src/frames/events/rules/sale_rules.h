#pragma once

#include <string>

// The rules of the sale and purchase editors that need no widget: the sale's destination list and frozen rule, what
// its weights are, when its grades can be shown, and how the model and actual prices of a sale or purchase show.

// The destination list's item of a sale destination (TSaleDest): store 0, works 1, a transfer nothing (-1).
int DestItemForSaleDest(int ADest);

// Whether a sale's sell rule is frozen: on a farm that is not long-term, a sale whose month (year × 100 + month) is
// not after the calendar's current month. The note then reads "Rule cannot be edited because sale is in the past."
// or, in the current month, "... in the current month.".
bool SaleRuleFrozen(bool ALongTerm, int ASaleMonth, int ACurrentMonth);
std::string PastRuleText(int ASaleMonth, int ACurrentMonth);

// "Carcass" when a works sale shows the weights it sells by carcass: an offspring sale, or any sale in the adults
// view; else "Live".
std::string CarcassCaption(bool AWorks, bool AOffspringSale, bool AOffspringView);
// The grades of a works sale can be shown only in the view of the age group it sells.
bool GradesEnabled(bool AWorks, bool AOffspringSale, bool AOffspringView);

// The three actual prices (per kg, per head, total) and the three model prices of the group shown. Prices of animals
// that are not bought from or sold to the open market (a transfer) are all 0, the actual ones missing and read-only.
// Otherwise the actual ones are missing while the group has no actual price and read-only as the editor says; the
// one the user typed last (TPriceUserField: 0 per kg, 1 per head, 2 total) is bold.
struct TPriceDisplay {
  bool AllZero = false;
  bool ActualMissing = false;
  bool ActualReadOnly = false;
  int BoldField = 0;
};
TPriceDisplay PriceDisplay(bool AMarketPrices, bool AHasActualPrice, bool AReadOnly, int AUserField);
