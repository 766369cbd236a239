/*
 * Lists the supplements a plan buys and gives each the category, type and animal numbers the file
 * uses. UpdateFromTovrel fills the entries from the plan, and WriteToFields later turns them into
 * child objects, so the update has to come first for a save to show the current plan. The name
 * lookups share the same numbering, which counts from 1, with category 8 taken from the user's own
 * list.
 */
#include "export/overseer/overseer_supps.h"

#include <vector>

#include "export/overseer/overseer_user_supp_list.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/periods/intake_types.h"

namespace {

// Position is the code: row + 1 is the category and column + 1 the type, so "Maize Silage" is
// category 2, type 5. Reordering or inserting names would change what stored numbers mean.
// Category 8 has no row here.
const std::vector<std::vector<const char*>> kSuppTypes = {
    {"Pasture Hay Good", "Pasture Hay Avg.", "Pasture Hay Poor", "Lucerne Hay Good", "Lucerne Hay Avg.",
     "Lucerne Hay Poor"},
    {"Pasture Silage Good", "Pasture Silage Avg.", "Pasture Silage Poor", "Baleage", "Maize Silage", "Cereal Silage",
     "Triticale Silage", "Lucerne Silage", "Barley Milky Dough Silage"},
    {"Barley Straw", "Wheat Straw", "Oat Straw", "Ryegrass Straw", "Pea Straw", "Corn Stover"},
    {"Barley Grain", "Wheat Grain", "Oats Grain", "Maize Grain", "Peas", "Soya Meal"},
    {"Annual Ryegrass", "Turnips", "Kale", "Rape", "Oats Leafy", "Oats Milky Dough", "Sorghum", "Japanese Millet",
     "Maize Greenfeed", "Sulla"},
    {"Potatoes", "Onions", "Cabbage", "Carrots", "Kiwifruit", "Squash", "Apples", "Apples Pomace", "Grape Pomace",
     "Citrus Pulp"},
    {"Brewers Grain", "Bran", "Pollard", "Avonfeed", "Lucerne Meal", "Molasses", "Palm Kernel", "Canola", "Copra",
     "Cottonseed Meal", "Fish Meal", "Proliq"}};

const char* const kCategories[] = {"Hay",    "Silages", "Straws", "Grains/Pulses", "GreenFeeds", "Veges/Hort Products",
                                   "Process Byproducts", "User Defined"};
const char* const kAnimalTypes[] = {"Dairy", "Sheep", "Beef", "Deer", "Other Non-Dairy", "Dairy Replacements"};

}  // namespace

TOverseerSupps::TOverseerSupps(TOverseerObject* AParent, const TOverseerUserSuppList& AUserSupps)
    : TOverseerObject(AParent, "TFarmSuppV5"), FUserSupps(AUserSupps) {}

TOverseerSupp& TOverseerSupps::AddSupp() {
  // Entries are held by pointer, so a returned reference survives further additions and ends with
  // ClearSupps.
  FSupps.push_back(std::make_unique<TOverseerSupp>());
  return *FSupps.back();
}

std::string TOverseerSupps::CatName(int ACategory) {
  return ACategory >= 1 && ACategory <= 8 ? kCategories[ACategory - 1] : "";
}

int TOverseerSupps::TypeCount(int ACategory) const {
  if (ACategory == 8) return FUserSupps.Count();
  if (ACategory < 1 || ACategory > 7) return 0;
  return static_cast<int>(kSuppTypes[static_cast<size_t>(ACategory - 1)].size());
}

std::string TOverseerSupps::TypeName(int ACategory, int AType) const {
  // TypeCount gives 0 for a category outside 1-8, so this test also keeps such a category from
  // indexing the table below.
  if (AType < 1 || AType > TypeCount(ACategory)) return "";
  if (ACategory == 8) return FUserSupps.GetSupp(AType - 1).Name;
  return kSuppTypes[static_cast<size_t>(ACategory - 1)][static_cast<size_t>(AType - 1)];
}

std::string TOverseerSupps::AnimalTypeName(int AType) {
  return AType >= 1 && AType <= 6 ? kAnimalTypes[AType - 1] : "";
}

void TOverseerSupps::UpdateFromTovrel(TPlan& APlan) {
  ClearSupps();
  TSupplementList& supps = APlan.GetSupps();
  // 0 means not worked out yet; a plan with nothing to list is never asked.
  int animalType = 0;
  for (int s = 0; s < supps.GetCount(); ++s) {
    TSupplement& supp = *supps.GetSupp(s);
    const TFeed* feed = supp.GetFeed();
    if (!feed || feed->GetIsMilk()) continue;
    const float bought = supp.GetPeriods().GetDisplay().GetBoughtInclAuto();  // feed units
    // Written as a negation so that a NaN is skipped along with zero and negative amounts.
    if (!(bought > 0)) continue;
    TOverseerSupp& entry = AddSupp();
    entry.Supp = &supp;
    entry.Name = feed->GetName();
    entry.Bought = feed->UnitsToMeasure(bought, 0, fmTDM);
    // A user supplement takes precedence over the feed's own codes. Its index counts from 0 and
    // the type from 1, so the first in the list is type 1.
    if (const int k = FUserSupps.IndexByName(entry.Name); k >= 0) {
      entry.SetSuppCat(8);
      entry.SuppType = k + 1;
    } else {
      entry.SetSuppCat(feed->GetOverseerCategory());
      entry.SuppType = feed->GetOverseerType();
    }
    // One answer for every entry of the plan, worked out at the first.
    if (animalType == 0) animalType = APlan.OverseerAnimalTypeFedTo();
    entry.AnimalType = animalType;
  }
}

void TOverseerSupps::WriteToFields() {
  // Drops the children of an earlier write, which would otherwise be listed twice; FSupps stays,
  // so saving can be repeated.
  Clear();
  for (const auto& supp : FSupps) {
    TOverseerObject& item = AddChild("TFarmSuppItemV5");
    supp->WriteToFields(item);
  }
}
