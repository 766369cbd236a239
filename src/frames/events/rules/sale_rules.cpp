/*
 * Stateless answers for the sale and purchase editors: flags, month codes and a field number go
 * in, and a list item, caption, enabled state or price style comes out.
 */
#include "frames/events/rules/sale_rules.h"

int DestItemForSaleDest(int ADest) { return ADest == 0 || ADest == 1 ? ADest : -1; }

bool SaleRuleFrozen(bool ALongTerm, int ASaleMonth, int ACurrentMonth) {
  // The year leads the code, so integer order is date order: in 202501 a sale of 202412 is frozen
  // and one of 202502 is not.
  return !ALongTerm && ASaleMonth <= ACurrentMonth;
}

std::string PastRuleText(int ASaleMonth, int ACurrentMonth) {
  return std::string("Rule cannot be edited because sale is in ") +
         (ASaleMonth < ACurrentMonth ? "the past" : "the current month") + ".";
}

std::string CarcassCaption(bool AWorks, bool AOffspringSale, bool AOffspringView) {
  return AWorks && (AOffspringSale || !AOffspringView) ? "Carcass" : "Live";
}

bool GradesEnabled(bool AWorks, bool AOffspringSale, bool AOffspringView) {
  // Two false flags match as well, which is an adults sale in the adults view.
  return AWorks && AOffspringSale == AOffspringView;
}

TPriceDisplay PriceDisplay(bool AMarketPrices, bool AHasActualPrice, bool AReadOnly, int AUserField) {
  TPriceDisplay d;
  d.BoldField = AUserField;
  if (!AMarketPrices) {
    d.AllZero = true;
    d.ActualMissing = true;
    d.ActualReadOnly = true;
    return d;
  }
  d.ActualMissing = !AHasActualPrice;
  d.ActualReadOnly = AReadOnly;
  return d;
}
