/*
 * Stateless text, date and list rules for weighing, management, shearing and adjustment events.
 * The two adjustment mappings are used as a pair: one turns a list item into an action, the other
 * finds the item that shows an action.
 */
#include "frames/events/rules/single_mob_rules.h"

#include <cmath>

#include "common/month_code.h"
#include "common/number_format.h"

std::string WeighingDeltaText(double ADelta, int ADecimals) {
  const double size = std::fabs(ADelta);
  // The unrounded size is tested, so with no decimals 0.97 gives empty text.
  if (size < (ADecimals == 0 ? 1.0 : 0.1)) return {};
  std::string text(ADelta < 0 ? "-" : "+");
  text += FormatPattern(size, ADecimals == 0 ? "0" : "0.0");
  return text;
}

std::string CapitaliseTreatment(std::string_view AText) {
  std::string text(AText);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

double ExpiryOnTick(bool AHadExpiry, double AShownDate, double AEventDate) {
  return AHadExpiry ? AShownDate : IncMonth(AEventDate, 12);
}

TShearCaptions ShearCaptions(bool ACrutching, const std::string& ADollarSign) {
  if (ACrutching) return {"Crutched", "Crutching " + ADollarSign + "/hd"};
  return {"Shorn", "Shearing " + ADollarSign + "/hd"};
}

std::vector<std::string> AdjustActionItems(TAdjustRow ARow) {
  if (ARow == TAdjustRow::Number) return {"None", "Add", "Remove", "Reset to"};
  return {"None", "Reset to"};
}

TAdjustAction AdjustActionForItem(TAdjustRow ARow, int AItem) {
  // Item 1 means reset here but add in the number list, so the row must be checked before the item
  // is cast.
  if (ARow == TAdjustRow::Weight) return AItem == 1 ? aaReset : aaNone;
  return AItem >= aaNone && AItem <= aaReset ? static_cast<TAdjustAction>(AItem) : aaNone;
}

int AdjustItemForAction(TAdjustRow ARow, TAdjustAction AAction) {
  if (ARow == TAdjustRow::Weight) return AAction != aaNone ? 1 : 0;
  return static_cast<int>(AAction);
}
