#pragma once

#include <string>
#include <vector>

#include "model/events/sale_rule.h"
#include "model/stock/livestock_species.h"

// The rules of the disposal editor (sales, deaths, losses, transfers out) that need no widget: the source and draft
// lists, the keep and sell rule lists with their amount fields, and where the rule rows sit.

// One item of a list field: its text and the number it carries (a source index for the source list).
struct TRuleListItem {
  std::string Text;
  int Object = 0;
};

// The source list's text of a source index 0-7 by species: 0 "Whole Mob", 1 "Dry ewes", 2 "Ewes w/lambs", 3 "Lambs",
// 4 "Ewe lambs", 5 "Ram lambs", 6 "Ewes in lamb", 7 "Empty ewes" and their beef and deer forms. Empty outside 0-7.
std::string SourceItemText(TSpecies ASpecies, int AIndex);

// The source list of a disposal. Always "Whole Mob" (0); when the mob can be mated at the event date, or the
// disposal's source already is another than the whole mob, the dams' and offspring's items 1-5 while lactating and
// the pregnant and empty items 6-7 while pregnant, and in any case the item of the current source index. Dairy mobs
// get nothing beyond "Whole Mob". ASourceIndex is the disposal's index (-1 for a source the list cannot show).
std::vector<TRuleListItem> DisposeSourceItems(TSpecies ASpecies, bool ACanBeMated, bool APregnant, bool ALactating,
                                              int ASourceIndex);
// The position of the item carrying ASourceIndex, or 0 (the whole mob) when none does.
int SelectedSourceItem(const std::vector<TRuleListItem>& AItems, int ASourceIndex);

// The drafting order's list: "Random", "Heaviest", "Lightest".
std::vector<std::string> DraftItems();
// The item of a rule type: rtRandom 0, rtAboveWt 1, rtBelowWt 2; -1 (nothing selected) for the other types.
int DraftItemForRuleType(TSaleRuleType AType);
// The rule type of a draft item: 0 rtRandom, 1 rtAboveWt, 2 rtBelowWt. Drafting by weight shows the adults.
TSaleRuleType RuleTypeForDraftItem(int AItem);
bool DraftShowsAdults(int AItem);

// A rule list with its amount field as loaded. Sell items: "All" ("All the Rest" after an active keep rule), then
// "Top", "Top %", "Above" when drafting heaviest first, "Bottom", "Bottom %", "Below" lightest first ("Next" and
// "Next %" for the sell rule after an active keep rule), or "Number" and "Percent" in any other order. The keep rule's
// first item is "None".
struct TRuleDisplay {
  std::vector<std::string> Items;
  int Selected = 0;
  std::string Suffix;
  int Decimals = 0;
  bool AmountReadOnly = false;
  bool ZeroDisplay = true;
  double Amount = 0;
};
// ASuffix is the rule's own (TSaleRule::GetSuffix), AAmount the rule's amount for its verb.
TRuleDisplay LoadRule(TSaleVerb AVerb, TSaleRuleType AType, bool AKeepRule, bool AAfterActiveKeep, double AAmount,
                      const std::string& ASuffix);
// The verb a rule list's item gives: 0 svNone for the keep rule and svAll for the sell rule, 1-3 svNumber, svPercent
// and svCutOff, anything else svNone.
TSaleVerb VerbForRuleItem(int AItem, bool AKeepRule);
// A keep amount as stored: a negative one is 0 (the rule refuses a negative number and would keep the old one).
double KeepAmountToStore(double AValue);

// Where the rule rows sit in the left column. ASourceTop is the top of the source field (the column's margin).
struct TRuleLayout {
  bool KeepShown = false;
  int KeepTop = 0;
  int SellTop = 0;
  // The small button toggling the keep rule: on the keep amount ("-") with an active keep rule, else on the sell
  // amount ("+").
  bool KeepButton = false;
  bool SellButton = false;
  const char* ButtonCaption = "+";
};
TRuleLayout DisposeRuleLayout(bool AKeepActive, int ASourceTop, int ASourceHeight, int AKeepHeight);

// The view a source opens on: the offspring sources the offspring view, the dry dams the adults view, any other
// source leaves the view as it is (-1).
int ViewForSource(int ASource);
