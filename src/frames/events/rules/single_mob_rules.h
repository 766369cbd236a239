#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/events/adjust_field.h"

// The rules of the editors of events that move no animals (weighing, management, shearing, adjustment) that need no
// widget.

// A weighing's difference from the model (kg) as shown: its absolute value with the mob's live-weight decimals (0 or
// 1), preceded by "-" or "+"; empty while the difference is below 1 kg (no decimals) or 0.1 kg (one decimal).
std::string WeighingDeltaText(double ADelta, int ADecimals);

// A treatment or product as stored: a first letter "a" to "z" turned upper case, anything else as typed.
std::string CapitaliseTreatment(std::string_view AText);

// The expiry date (a day number) a ticked expiry takes: the date shown when the treatment already had one, else the
// event date plus 12 months.
double ExpiryOnTick(bool AHadExpiry, double AShownDate, double AEventDate);

// The shearing rows' headings: a crutching reads "Crutched" and "Crutching " + dollar sign + "/hd", any other
// shearing "Shorn" and "Shearing " + dollar sign + "/hd".
struct TShearCaptions {
  std::string Shorn;
  std::string Cost;
};
TShearCaptions ShearCaptions(bool ACrutching, const std::string& ADollarSign);

// An adjustment's action lists: the number's "None", "Add", "Remove", "Reset to" (the item is the action), the live
// and fleece weights' "None", "Reset to".
enum class TAdjustRow { Number, Weight };
std::vector<std::string> AdjustActionItems(TAdjustRow ARow);
TAdjustAction AdjustActionForItem(TAdjustRow ARow, int AItem);
// The item showing a part's action: a weight part with any action shows "Reset to".
int AdjustItemForAction(TAdjustRow ARow, TAdjustAction AAction);
