#pragma once

#include <string>
#include <vector>

#include "model/feed/feed.h"

class TFeedList;

// What the feed's property sheet and the feeds list show and allow, free of any widget: the unit names offered, the
// suffixes of the fields, which field takes input for a feed of each class and state, the class changes refused,
// and the texts of the list's table.
namespace feed_sheet {

// The state of one field of the sheet. Enabled: the field takes input at all; ReadOnly: it shows its value in the
// read-only colour; Visible: it is shown.
struct TFieldState {
  bool Enabled = true;
  bool ReadOnly = false;
  bool Visible = true;

  bool operator==(const TFieldState&) const = default;
};

// What the rules look at.
struct TRuleInput {
  TFeedClass Class = fcConserved;
  bool Locked = false;       // the farm is read-only or the plan locked
  bool Milk = false;         // TFeed::GetIsMilk
  std::string Name;
  bool EnergyVaries = false;  // the energy series holds more than one value
  bool UtilVaries = false;    // the utilisation series holds more than one value
  bool CanBuy = true;         // TFeed::GetCanBuy
  bool HasResidual = false;   // TFeed::GetHasResidual
  bool DgnReports = false;    // the diagnostic reports feature of the open farms
  bool Diagnostic = false;    // the diagnostic feature of the open farms
};

// The states and captions of every field of the sheet.
struct TSheetRules {
  TFieldState Name, Category, Units, UnitSize, DryMatter, Energy, Utilisation, Digestibility, NDF, CrudeProtein;
  TFieldState AverageCover;  // the "Use average farm cover" box
  TFieldState Residual, Yield, FeedDelay, PostHarvest, Price, CostHa, CostUnit;
  TFieldState AutoBuy;          // the "Automatically buy when needed" box
  bool ResidualLabelBlack = true;  // the "Residual Cover" label; grey while the average box is hidden
  std::string Note;                // the bold note line; hidden when empty
  std::string PriceCaption;
  std::string AutoBuyCaption;
};

// The Category items, in class order: "Conservation", "Cash Crop", "Feed Crop", "Buy-only Feed", "Forage Crop",
// "Calf Feed".
std::vector<std::string> ClassItems();

// A class grown on the farm: conserved, cash crop, feed crop or forage crop.
bool IsGrown(TFeedClass AClass);

// The rules' input for AFeed as shown locked or not, with the two diagnostic features.
TRuleInput InputOf(const TFeed& AFeed, bool ALocked, bool ADgnReports, bool ADiagnostic);
TSheetRules Rules(const TRuleInput& AInput);

// The Units list: "bales", "big bales", "tonnes", "tonnes DM" and every other non-empty unit name of AUnitNames,
// each once whatever its letter case (the first spelling kept), sorted without regard to letter case.
std::vector<std::string> UnitItems(const std::vector<std::string>& AUnitNames);
// The unit names of every feed of AList.
std::vector<std::string> UnitNamesOf(const TFeedList& AList);

// The suffixes of the number fields for a feed and the farm's currency sign.
struct TSuffixes {
  std::string UnitSize;  // "kg/bale"
  std::string Energy;    // "MJ/kgDM", or "MJ/litre" for milk
  std::string Yield;     // "bales/ha"
  std::string Price;     // "$/bale"
  std::string CostHa;    // "$/ha"
  std::string CostUnit;  // "$/bale"
};
TSuffixes SuffixesOf(const TFeed& AFeed, const std::string& ADollarSign);

// The colour panel's caption: empty while locked, "$" and the colour as 8 upper-case hex digits under the
// diagnostic feature, else "Click here to edit...".
std::string ColourCaption(TColour AColour, bool ALocked, bool ADiagnostic);

// The message refusing the Category item AItem for AFeed, being fed or produced on the farm's current plan; empty
// when the change may go ahead.
std::string RefusedClassChange(const TFeed& AFeed, int AItem, bool ABeingFed, bool ABeingProduced);

// The name as stored: a first letter a-z upper-cased.
std::string StoredName(const std::string& AText);

// The feeds table's class text: "Conserved", "Cash Crop", "Feed Crop", "Bought", "Forage Crop", "Calf Feed".
std::string TableClassText(TFeedClass AClass);

}  // namespace feed_sheet
