/*
 * Decides what a feed's sheet and the feeds table show, working only from values passed in and
 * keeping no state between calls. InputOf copies the relevant facts of a feed into a plain record,
 * and Rules turns that record into field states and captions, so the rules can be run without a
 * feed. The remaining functions build lists, suffixes and messages. Category positions double as
 * TFeedClass values throughout, which ties the tables here to the order of that enum.
 */
#include "frames/properties/feeds/feed_sheet_values.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "common/series/annual_single.h"
#include "model/feed/feed_list.h"

namespace feed_sheet {

namespace {

// The position is the class value: the sheet selects an item by the feed's class and casts the
// chosen index back, so reordering these would store the wrong class.
constexpr std::array<const char*, 6> kClassItems = {"Conservation", "Cash Crop",   "Feed Crop",
                                                    "Buy-only Feed", "Forage Crop", "Calf Feed"};
// Indexed directly by class in TableClassText, so it needs an entry for every value up to
// fcCalfFeed.
constexpr std::array<const char*, 6> kTableClassTexts = {"Conserved", "Cash Crop",   "Feed Crop",
                                                         "Bought",    "Forage Crop", "Calf Feed"};
// The calf feeds every farm has: their names are what the model looks them up by.
constexpr std::array<const char*, 3> kFixedCalfFeeds = {"Colostrum/Milk", "Calf Meal", "Milk Replacer"};
// Has to stay spelled as in kFixedCalfFeeds, since Rules compares both exactly.
constexpr const char* kWholeMilk = "Colostrum/Milk";

// Changes A-Z only; accented letters keep their case and so still count as different.
std::string LowerAscii(std::string AText) {
  for (char& c : AText)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return AText;
}

// For fields that are never hidden. Those with a visibility rule are built with braces in the
// order Enabled, ReadOnly, Visible.
TFieldState State(bool AEnabled, bool AReadOnly) { return {AEnabled, AReadOnly, true}; }

}  // namespace

std::vector<std::string> ClassItems() { return {kClassItems.begin(), kClassItems.end()}; }

bool IsGrown(TFeedClass AClass) {
  return AClass == fcConserved || AClass == fcCashCrop || AClass == fcFeed || AClass == fcForage;
}

// The result is a snapshot, so it has to be taken again after the feed changes. A series counts as
// varying when it is not invariant.
TRuleInput InputOf(const TFeed& AFeed, bool ALocked, bool ADgnReports, bool ADiagnostic) {
  TRuleInput input;
  input.Class = AFeed.GetFeedClass();
  input.Locked = ALocked;
  input.Milk = AFeed.GetIsMilk();
  input.Name = AFeed.GetName();
  input.EnergyVaries = !AFeed.GetME2().GetInvariant();
  input.UtilVaries = !AFeed.GetUtil2().GetInvariant();
  input.CanBuy = AFeed.GetCanBuy();
  input.HasResidual = AFeed.GetHasResidual();
  input.DgnReports = ADgnReports;
  input.Diagnostic = ADiagnostic;
  return input;
}

TSheetRules Rules(const TRuleInput& AInput) {
  const bool locked = AInput.Locked;
  const bool cash = AInput.Class == fcCashCrop;
  const bool grown = IsGrown(AInput.Class);
  // The match is exact and applies to calf feeds only: "Calf Meal" in another class can still be
  // renamed.
  const bool fixedCalfName =
      AInput.Class == fcCalfFeed &&
      std::find(kFixedCalfFeeds.begin(), kFixedCalfFeeds.end(), AInput.Name) != kFixedCalfFeeds.end();
  const bool wholeMilk = AInput.Milk && AInput.Name == kWholeMilk;
  // An unlocked conserved feed gets {enabled, not read-only}, a locked one {disabled, read-only},
  // and a cash crop {disabled, not read-only} whether locked or not.
  const bool feedable = !locked && !cash && !AInput.Milk;

  // A locked sheet keeps the values that apply to the feed readable: those fields are read-only as well as disabled.
  const bool nutrition = !cash && !AInput.Milk;
  TSheetRules rules;
  rules.Name = State(true, locked || fixedCalfName);
  // Read-only, not disabled: the field still shows its list.
  rules.Category = State(true, AInput.DgnReports ? locked : true);
  rules.Units = State(!locked, locked);
  rules.UnitSize = State(true, locked);
  rules.DryMatter = State(feedable, locked && nutrition);
  // Unlike dry matter, energy stays enabled for milk. A varying series makes the field read-only
  // yet enabled, which blocks typing a single number but still lets the monthly popup open.
  rules.Energy = State(!locked && !cash, !cash && (locked || AInput.EnergyVaries));
  rules.Utilisation = State(!locked && !cash, !cash && (locked || AInput.UtilVaries));
  rules.Digestibility = State(feedable, locked && nutrition);
  rules.NDF = State(feedable, locked && nutrition);
  rules.CrudeProtein = State(feedable, locked && nutrition);
  rules.AverageCover = {grown && !locked, locked && grown, grown};
  // Takes input only when a grown feed has its own residual cover instead of the farm's average.
  const bool residual = AInput.HasResidual && grown;
  rules.Residual = State(!locked && residual, locked && residual);
  rules.Yield = State(!locked && grown, locked && grown);
  rules.FeedDelay = State(!locked && grown, locked && grown);
  rules.PostHarvest = State(!locked && grown, locked && grown);
  rules.CostHa = State(!locked && grown, locked && grown);
  rules.CostUnit = State(!locked && grown, locked && grown);
  const bool priced = AInput.Class != fcForage;
  rules.Price = {!locked && priced, locked && priced, !wholeMilk};
  rules.AutoBuy = {true, false, AInput.CanBuy};
  rules.ResidualLabelBlack = rules.AverageCover.Visible;
  if (cash)
    rules.Note = "Not available for feeding to animals.";
  else if (AInput.Class == fcForage)
    rules.Note = "No capital value (perishable).";
  rules.PriceCaption = AInput.CanBuy ? "Buy/Sell Price" : "Sell Price";
  rules.AutoBuyCaption = wholeMilk ? "Use whole milk when needed" : "Automatically buy when needed";
  return rules;
}

// Names "Bales", "" and "wedges" give "bales", "big bales", "tonnes", "tonnes DM", "wedges": the
// first matches a standard item, the second is skipped.
std::vector<std::string> UnitItems(const std::vector<std::string>& AUnitNames) {
  std::vector<std::string> items = {"bales", "big bales", "tonnes", "tonnes DM"};
  for (const std::string& name : AUnitNames) {
    if (name.empty()) continue;
    const std::string lower = LowerAscii(name);
    const bool present =
        std::any_of(items.begin(), items.end(), [&](const std::string& AItem) { return LowerAscii(AItem) == lower; });
    if (!present) items.push_back(name);
  }
  std::stable_sort(items.begin(), items.end(),
                   [](const std::string& A, const std::string& B) { return LowerAscii(A) < LowerAscii(B); });
  return items;
}

std::vector<std::string> UnitNamesOf(const TFeedList& AList) {
  std::vector<std::string> names;
  for (int i = 0; i < AList.GetCount(); ++i) names.push_back(AList.GetFeed(i)->GetUnitName());
  return names;
}

TSuffixes SuffixesOf(const TFeed& AFeed, const std::string& ADollarSign) {
  const std::string single = AFeed.GetUnitNameSingular();
  TSuffixes suffixes;
  suffixes.UnitSize = "kg/" + single;
  suffixes.Energy = AFeed.GetIsMilk() ? "MJ/litre" : "MJ/kgDM";
  suffixes.Yield = AFeed.GetUnitName() + "/ha";
  suffixes.Price = ADollarSign + "/" + single;
  suffixes.CostHa = ADollarSign + "/ha";
  suffixes.CostUnit = ADollarSign + "/" + single;
  return suffixes;
}

// The buffer needs 10 bytes: "$", 8 digits and the terminator. A colour of 255 gives "$000000FF".
std::string ColourCaption(TColour AColour, bool ALocked, bool ADiagnostic) {
  if (ALocked) return "";
  if (!ADiagnostic) return "Click here to edit...";
  char hex[16];
  std::snprintf(hex, sizeof hex, "$%08X", static_cast<unsigned>(AColour));
  return hex;
}

// AItem is compared with class values directly because the items stand in class order.
std::string RefusedClassChange(const TFeed& AFeed, int AItem, bool ABeingFed, bool ABeingProduced) {
  if (AItem == fcCashCrop && ABeingFed)
    return AFeed.GetName() + " cannot be made into a Cash Crop, as it is being fed on this farm.";
  if (AItem == fcBought && ABeingProduced)
    return AFeed.GetName() + " cannot be made into a Buy-only Feed, as it is being produced on this farm.";
  return "";
}

std::string StoredName(const std::string& AText) {
  std::string name = AText;
  if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

// A class beyond the last one gives an empty text instead of reading past the table.
std::string TableClassText(TFeedClass AClass) {
  return AClass <= fcCalfFeed ? kTableClassTexts[AClass] : std::string();
}

}  // namespace feed_sheet
