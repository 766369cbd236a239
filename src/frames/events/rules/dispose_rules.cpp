/*
 * Fills the disposal editor's lists and turns a chosen item back into the value it stands for.
 * Source items carry their index in Object, because the list is filtered and positions shift.
 * Draft and rule items are identified by position alone, so the order in which LoadRule adds its
 * texts has to agree with the numbers in VerbForRuleItem, and DraftItems with the two draft
 * conversions. The layout and view functions do not depend on the lists.
 */
#include "frames/events/rules/dispose_rules.h"

#include <algorithm>

#include "frames/events/rules/transaction_view_rules.h"
#include "model/events/dispose_event.h"

namespace {

// Source texts by index (rows) and species (sheep, beef, deer).
constexpr const char* kSourceTexts[8][3] = {
    {"Whole Mob", "Whole Mob", "Whole Mob"},
    {"Dry ewes", "Dry cows", "Dry hinds"},
    {"Ewes w/lambs", "Cows w/calves", "Hinds w/fawns"},
    {"Lambs", "Calves", "Fawns"},
    {"Ewe lambs", "Heifer calves", "Hind fawns"},
    {"Ram lambs", "Bull calves", "Stag fawns"},
    {"Ewes in lamb", "Cows in calf", "Hinds in fawn"},
    {"Empty ewes", "Empty cows", "Empty hinds"},
};

bool Contains(const std::vector<TRuleListItem>& AItems, int AObject) {
  return std::any_of(AItems.begin(), AItems.end(), [AObject](const TRuleListItem& i) { return i.Object == AObject; });
}

}  // namespace

std::string SourceItemText(TSpecies ASpecies, int AIndex) {
  if (AIndex < 0 || AIndex > 7) return {};
  // Species other than beef and deer read the sheep column; for dairy, DisposeSourceItems asks
  // only for index 0, which has the same text in all columns.
  const int column = ASpecies == spBeef ? 1 : ASpecies == spDeer ? 2 : 0;
  return kSourceTexts[AIndex][column];
}

std::vector<TRuleListItem> DisposeSourceItems(TSpecies ASpecies, bool ACanBeMated, bool APregnant, bool ALactating,
                                              int ASourceIndex) {
  std::vector<TRuleListItem> items{{SourceItemText(ASpecies, 0), 0}};
  // A source of -1 also passes this test, so the lactating and pregnant items are then offered
  // even to a mob that cannot be mated.
  if (ASpecies == spDairy || !(ACanBeMated || ASourceIndex != 0)) return items;
  const auto add = [&](int AIndex) {
    // The range test drops -1 and 0, which is already listed; the duplicate test matters for the
    // last call, whose index may have been added by its state.
    if (AIndex >= 1 && AIndex <= 7 && !Contains(items, AIndex)) items.push_back({SourceItemText(ASpecies, AIndex), AIndex});
  };
  if (ALactating)
    for (int i = 1; i <= 5; ++i) add(i);
  if (APregnant)
    for (int i = 6; i <= 7; ++i) add(i);
  add(ASourceIndex);
  return items;
}

// Compares Object but returns the position: for a pregnant mob that is not lactating the list
// holds 0, 6 and 7, so source 7 gives 2.
int SelectedSourceItem(const std::vector<TRuleListItem>& AItems, int ASourceIndex) {
  for (size_t i = 0; i < AItems.size(); ++i)
    if (AItems[i].Object == ASourceIndex) return static_cast<int>(i);
  return 0;
}

std::vector<std::string> DraftItems() { return {"Random", "Heaviest", "Lightest"}; }

int DraftItemForRuleType(TSaleRuleType AType) {
  switch (AType) {
    case rtRandom:
      return 0;
    case rtAboveWt:
      return 1;
    case rtBelowWt:
      return 2;
    default:
      return -1;
  }
}

TSaleRuleType RuleTypeForDraftItem(int AItem) {
  switch (AItem) {
    case 1:
      return rtAboveWt;
    case 2:
      return rtBelowWt;
    // A cleared selection (-1) also ends here.
    default:
      return rtRandom;
  }
}

bool DraftShowsAdults(int AItem) { return AItem == 1 || AItem == 2; }

TRuleDisplay LoadRule(TSaleVerb AVerb, TSaleRuleType AType, bool AKeepRule, bool AAfterActiveKeep, double AAmount,
                      const std::string& ASuffix) {
  TRuleDisplay d;
  const bool afterKeep = !AKeepRule && AAfterActiveKeep;
  d.Items.push_back(AKeepRule ? "None" : afterKeep ? "All the Rest" : "All");
  if (AType == rtAboveWt || AType == rtBelowWt) {
    // After a keep rule, a heaviest-first sell list reads "All the Rest", "Next", "Next %",
    // "Above": the cut-off item keeps its own word.
    const std::string word = afterKeep ? "Next" : AType == rtAboveWt ? "Top" : "Bottom";
    d.Items.push_back(word);
    d.Items.push_back(word + " %");
    d.Items.push_back(AType == rtAboveWt ? "Above" : "Below");
  } else {
    d.Items.push_back("Number");
    d.Items.push_back("Percent");
  }
  switch (AVerb) {
    case svNumber:
      d.Selected = 1;
      break;
    case svPercent:
      d.Selected = 2;
      break;
    case svCutOff:
      d.Selected = 3;
      break;
    default:
      d.Selected = 0;
      break;
  }
  d.Suffix = ASuffix;
  d.Decimals = AVerb == svPercent ? 1 : 0;
  // These verbs take no amount, so whatever was passed in AAmount is replaced by 0.
  if (AVerb == svNone || AVerb == svAll) {
    d.AmountReadOnly = true;
    d.ZeroDisplay = false;
    d.Amount = 0;
  } else {
    d.Amount = AAmount;
  }
  return d;
}

TSaleVerb VerbForRuleItem(int AItem, bool AKeepRule) {
  switch (AItem) {
    case 0:
      return AKeepRule ? svNone : svAll;
    case 1:
      return svNumber;
    case 2:
      return svPercent;
    case 3:
      return svCutOff;
    default:
      return svNone;
  }
}

double KeepAmountToStore(double AValue) { return AValue < 0 ? 0 : AValue; }

TRuleLayout DisposeRuleLayout(bool AKeepActive, int ASourceTop, int ASourceHeight, int AKeepHeight) {
  TRuleLayout layout;
  // The margin above the source field is repeated below it: top 4 and height 22 put the first row
  // at 30, and a keep row 40 high moves the sell row to 74.
  const int firstTop = 2 * ASourceTop + ASourceHeight;
  if (AKeepActive) {
    layout.KeepShown = true;
    layout.KeepTop = firstTop;
    layout.SellTop = firstTop + AKeepHeight + ASourceTop;
    layout.KeepButton = true;
    layout.ButtonCaption = "-";
  } else {
    layout.SellTop = firstTop;
    layout.SellButton = true;
    layout.ButtonCaption = "+";
  }
  return layout;
}

int ViewForSource(int ASource) {
  if (IsOffspringSource(static_cast<uint8_t>(ASource))) return kOffspringView;
  if (ASource == dpsDry) return kAdultsView;
  return -1;
}
