/*
 * Stateless rules for the transfer and farmlet-move editors: which fields show or can be edited,
 * which wean numbers a typed count sets, and which farmlets are offered. A farmlet choice goes out
 * as a name and is turned back into an index by name.
 */
#include "frames/events/rules/transfer_rules.h"

TTransferPriceShown TransferPriceShown(bool AValued, bool AOffspring) {
  return {AValued, AValued && !AOffspring, true};
}

const char* TransferCarcassCaption(bool AOffspring) { return AOffspring ? "Wean" : "Transfer"; }

TTransferOutReadOnly TransferOutReadOnly(const TTransferOutAccess& AAccess) {
  TTransferOutReadOnly access;
  access.Draft = AAccess.Locked;
  access.Rule = AAccess.Locked || AAccess.FarmIQ;
  access.Amount = AAccess.Locked || AAccess.Verb == svNone || AAccess.Verb == svAll || AAccess.FarmIQ;
  // The actual fields of a system-made offspring transfer stay open on an editable farm.
  const bool locked = AAccess.SystemOffspring ? AAccess.FarmReadOnly : AAccess.Locked;
  access.ActualPrices = locked;
  // A FarmIQ import closes number and weight but not the prices.
  access.ActualNumWt = locked || AAccess.FarmIQ;
  return access;
}

TTransferInAccess TransferInAccess(bool ALocked, bool AOffFarm, bool ASourceResolves) {
  const bool open = !ALocked && AOffFarm;
  const bool linked = !ALocked && (AOffFarm || ASourceResolves);
  return {open, open, linked};
}

std::optional<TWeanNums> FinalWeanNums(TSaleSource ASource, int ANumber, int ATalliedFemales, int ATalliedMales) {
  // The typed number replaces its own sex's tally and the other is kept: 40 females with tallies
  // of 35 and 38 give 40 and 38.
  if (ASource == dpsOffspringFemale) return TWeanNums{ANumber, ATalliedMales};
  if (ASource == dpsOffspringMale) return TWeanNums{ATalliedFemales, ANumber};
  return std::nullopt;
}

std::vector<std::string> UnitMoveDestItems(const std::vector<std::string>& AFarmlets, int ASource, int ADest) {
  std::vector<std::string> items;
  // Leaving out the source shifts later items: of A, B, C with source 1 and destination 2, C is
  // item 1 but farmlet 2. A list position is therefore not a farmlet index.
  for (int i = 0; i < static_cast<int>(AFarmlets.size()); ++i)
    if (i != ASource || i == ADest) items.push_back(AFarmlets[static_cast<size_t>(i)]);
  return items;
}

int UnitMoveDestIndex(const std::vector<std::string>& AFarmlets, const std::string& AName) {
  // Searching from the end makes the last of several equal names win.
  for (int i = static_cast<int>(AFarmlets.size()) - 1; i >= 0; --i)
    if (AFarmlets[static_cast<size_t>(i)] == AName) return i;
  return -1;
}
