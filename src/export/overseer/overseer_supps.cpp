#include "export/overseer/overseer_supps.h"

#include <filesystem>
#include <vector>

#include "common/text/text_file.h"
#include "common/text/text_utils.h"
#include "export/overseer/overseer_user_supp_list.h"
#include "model/core/plan.h"
#include "model/feed/feed.h"
#include "model/feed/supp_period_list.h"
#include "model/feed/supp_period_set.h"
#include "model/feed/supplement.h"
#include "model/feed/supplement_list.h"
#include "model/periods/intake_types.h"
#include "platform/folders/folders.h"

namespace {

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

constexpr std::string_view kSuppMarker = "SuppName =";

void SuppSetInt(TOverseerObject& AObject, const char* AName, int32_t AValue) {
  AObject.FindOrCreateByName(AName).New().SetAsInteger(AValue);
}

}  // namespace

TOverseerUserSupp& TOverseerUserSuppList::Add() {
  FSupps.push_back(std::make_unique<TOverseerUserSupp>());
  return *FSupps.back();
}

std::string TOverseerUserSuppList::FilePath() {
  return (std::filesystem::path(GetFolders().Documents()) / "o5custdb.dat").string();
}

void TOverseerUserSuppList::LoadFromFile() {
  Clear();
  const std::string path = FilePath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return;
  LoadFromLines(ReadTextFileLines(path));
}

void TOverseerUserSuppList::LoadFromLines(const std::vector<std::string>& ALines) {
  Clear();
  for (const std::string& line : ALines) {
    const size_t marker = line.find(kSuppMarker);
    if (marker == std::string::npos) continue;
    std::string name;
    for (char c : std::string_view(line).substr(marker + kSuppMarker.size()))
      if (c != '\'') name += c;
    Add().Name = TrimBlanks(name);
  }
}

int TOverseerUserSuppList::IndexByName(const std::string& AName) const {
  for (size_t i = 0; i < FSupps.size(); ++i)
    if (FSupps[i]->Name == AName) return static_cast<int>(i);
  return -1;
}

void TOverseerSupp::SetSuppCat(int32_t AValue) {
  if (AValue == FSuppCat) return;
  FSuppCat = AValue;
  SuppType = 1;
}

void TOverseerSupp::WriteToFields(TOverseerObject& AObject) const {
  AObject.SetCaption("TFarmSuppItemV5");
  SuppSetInt(AObject, "SuppCat", FSuppCat);
  SuppSetInt(AObject, "SuppType", SuppType);
  AObject.FindOrCreateByName("Amount").New().SetAsFloat(Bought);
  AObject.FindOrCreateByName("DryWeight").New().SetAsBoolean(true);
  SuppSetInt(AObject, "suppindestin", 1);
  SuppSetInt(AObject, "AnimalType", AnimalType);
}

TOverseerSupps::TOverseerSupps(TOverseerObject* AParent, const TOverseerUserSuppList& AUserSupps)
    : TOverseerObject(AParent, "TFarmSuppV5"), FUserSupps(AUserSupps) {}

TOverseerSupp& TOverseerSupps::AddSupp() {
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
  int animalType = 0;
  for (int s = 0; s < supps.GetCount(); ++s) {
    TSupplement& supp = *supps.GetSupp(s);
    const TFeed* feed = supp.GetFeed();
    if (!feed || feed->GetIsMilk()) continue;
    const float bought = supp.GetPeriods().GetDisplay().GetBoughtInclAuto();  // feed units
    if (!(bought > 0)) continue;
    TOverseerSupp& entry = AddSupp();
    entry.Supp = &supp;
    entry.Name = feed->GetName();
    entry.Bought = feed->UnitsToMeasure(bought, 0, fmTDM);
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
  Clear();
  for (const auto& supp : FSupps) {
    TOverseerObject& item = AddChild("TFarmSuppItemV5");
    supp->WriteToFields(item);
  }
}
