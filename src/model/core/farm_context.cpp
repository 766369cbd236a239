/*
 * Keeps a farm's region, district, GST number, real-farm flag and country as undoable child
 * values, and turns region and district numbers into names. The numbers are positions in the two
 * tables below, and a district number has meaning only together with its region, so changing the
 * region clears the district. The child order used by GetChild, GetChildName and
 * GetIncludeChildInJSON must agree, and so must the field order of ReadStream and WriteStream.
 * Country is a child like the others but is left out of both the JSON and the stream.
 */
#include "model/core/farm_context.h"

#include <array>
#include <vector>

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_string.h"
#include "model/core/farm.h"

namespace {

// The position is the region number, so entries must not be reordered or removed. "International"
// stands at both 9 and 12; IncludeRegion lets a list leave out the hidden one.
const std::array<const char*, 13> kContextRegionNames = {"",
                                                  "Northland",
                                                  "Waikato",
                                                  "Bay of Plenty",
                                                  "Taranaki",
                                                  "Lower North Island",
                                                  "West Coast-Tasman",
                                                  "Marlborough-Canterbury",
                                                  "Otago-Southland",
                                                  "International",
                                                  "Australia",
                                                  "UK",
                                                  "International"};

// Districts 1, 2, ... of each region as stored; a trailing "*" reads as " City".
const std::vector<const char*>& Districts(int ARegion) {
  static const std::vector<const char*> kNone;
  // Rows are indexed by region number and, within a row, district n is at position n - 1.
  // Inserting a name in the middle would change the meaning of the district numbers after it.
  static const std::array<std::vector<const char*>, 12> kTable = {{
      {},
      {"Far North", "Whangarei", "Kaipara", "Rodney", "North Shore*", "Waitakere*", "Auckland*"},
      {"Manukau*", "Papakura", "Franklin", "Waikato", "Hamilton*", "Waipa", "Otorohanga", "Waitomo",
       "Thames/Coromandel", "Hauraki", "Matamata/Piako", "South Waikato", "Taupo", "Ruapehu"},
      {"Western Bay of Plenty", "Tauranga", "Rotorua", "Kawerau", "Whakatane", "Opotiki", "Gisborne", "Wairoa"},
      {"New Plymouth", "Stratford", "South Taranaki"},
      {"Wanganui", "Rangitikei", "Hastings", "Napier City", "Central Hawke's Bay", "Tararua", "Manawatu",
       "Palmerston North*", "Horowhenua", "Kapiti Coast", "Porirua City", "Upper Hutt*", "Lower Hutt*",
       "Wellington*", "Masterton", "Carterton", "South Wairarapa"},
      {"Tasman", "Buller", "Grey", "Westland"},
      {"Nelson*", "Marlborough", "Kaikoura", "Hurunui", "Waimakariri", "Christchurch*", "Banks Peninsula", "Selwyn",
       "Ashburton", "Timaru", "Mackenzie", "Waimate"},
      {"Waitaki", "Dunedin*", "Clutha", "Central Otago", "Queenstown/Lakes", "Gore", "Invercargill", "Southland"},
      {},
      {},
      {"England", "Scotland", "Wales", "Northern Ireland"},
  }};
  // Region 12 has a name but no row here, so this check gives it the empty list, as it does
  // negative numbers.
  if (ARegion < 0 || ARegion >= static_cast<int>(kTable.size())) return kNone;
  return kTable[static_cast<size_t>(ARegion)];
}

}  // namespace

TFarmContext::TFarmContext(TUndoObject* AParent)
    : TUndoObject(AParent),
      FRegion(std::make_unique<TUndoByte>(this)),
      FDistrict(std::make_unique<TUndoByte>(this)),
      FGSTNumber(std::make_unique<TUndoString>(this)),
      FIsReal(std::make_unique<TUndoBoolean>(this)),
      FCountry(std::make_unique<TUndoByte>(this)) {
  // The label is worked out each time it is asked for, so it follows the current value, including
  // after an undo.
  FRegion->SetOnGetLabel([this](TUndoObject*, std::string& ALabel) { ALabel = GetRegionName(); });
  FDistrict->SetOnGetLabel([this](TUndoObject*, std::string& ALabel) { ALabel = GetDistrictName(); });
}

TFarmContext::~TFarmContext() = default;

uint8_t TFarmContext::GetRegion() const { return FRegion->GetValue(); }

void TFarmContext::SetRegion(uint8_t AValue) {
  // Setting the same region again must return here, or it would wipe the district already chosen.
  if (AValue == FRegion->GetValue()) return;
  FRegion->SetValue(AValue);
  // The old number would name another place in the new region: district 3 is Kaipara in region 1
  // but Franklin in region 2.
  FDistrict->SetValue(0);
}

uint8_t TFarmContext::GetDistrict() const { return FDistrict->GetValue(); }
void TFarmContext::SetDistrict(uint8_t AValue) { FDistrict->SetValue(AValue); }
std::string TFarmContext::GetGSTNumber() const { return FGSTNumber->GetValue(); }
void TFarmContext::SetGSTNumber(const std::string& AValue) { FGSTNumber->SetValue(AValue); }
bool TFarmContext::GetIsReal() const { return FIsReal->GetValue(); }
void TFarmContext::SetIsReal(bool AValue) { FIsReal->SetValue(AValue); }

std::string TFarmContext::GetLabelSupplement(bool APlural) const {
  // The plural "s" goes at the end of either wording, giving "Supplements" or "Forage & Feeds".
  return std::string(GetUK() ? "Forage & Feed" : "Supplement") + (APlural ? "s" : "");
}

std::string TFarmContext::GetLabelSchedule(bool APlural) const {
  return std::string(GetUK() ? "Beef & Lamb Price" : "Schedule") + (APlural ? "s" : "");
}

std::string TFarmContext::RegionNameByIndex(int ARegion) {
  // RegionCount() must not exceed the size of kContextRegionNames, since the array access below
  // has no check of its own.
  if (ARegion < 0 || ARegion >= RegionCount()) return std::string();
  return kContextRegionNames[static_cast<size_t>(ARegion)];
}

int TFarmContext::DistrictCount(int ARegion) {
  const auto& districts = Districts(ARegion);
  // The extra one is for number 0, no district chosen, so Taranaki with three districts gives 4. A
  // region without districts gives 0 rather than 1.
  return districts.empty() ? 0 : static_cast<int>(districts.size()) + 1;
}

std::string TFarmContext::DistrictNameByIndex(int ARegion, int ADistrict) {
  const auto& districts = Districts(ARegion);
  // Districts count from 1, so 0 gives an empty name, as does a number past the end of the
  // region's list.
  if (ADistrict < 1 || ADistrict > static_cast<int>(districts.size())) return std::string();
  std::string name = districts[static_cast<size_t>(ADistrict - 1)];
  const size_t star = name.find('*');
  // Works on a copy, leaving the table as it is: region 1, district 5 is stored as "North Shore*"
  // and returned as "North Shore City".
  if (star != std::string::npos) name.replace(star, 1, " City");
  return name;
}

bool TFarmContext::IncludeRegion(int ARegion, bool AAllowUK) {
  if (ARegion == kRegionInternationalHidden) return false;
  if (ARegion == kRegionUK) return AAllowUK;
  return true;
}

TUndoObject* TFarmContext::GetChild(int AIndex) const {
  // This class's children are numbered after those of the base class: if the base has n, the
  // region is n and the country n + 4. The default case passes on the original index, not the
  // reduced one.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return FRegion.get();
    case 1:
      return FDistrict.get();
    case 2:
      return FGSTNumber.get();
    case 3:
      return FIsReal.get();
    case 4:
      return FCountry.get();
    default:
      return TUndoObject::GetChild(AIndex);
  }
}

std::string TFarmContext::GetChildName(int AIndex) const {
  // The cases must stay in step with GetChild, or a value would appear under another child's name.
  switch (AIndex - TUndoObject::GetChildCount()) {
    case 0:
      return "Region";
    case 1:
      return "District";
    case 2:
      return "GSTNumber";
    case 3:
      return "IsReal";
    case 4:
      return "Country";
    default:
      return TUndoObject::GetChildName(AIndex);
  }
}

bool TFarmContext::GetIncludeChildInJSON(int AIndex) const {
  // Position 4 is the country. If children are added or moved in GetChild, this number has to
  // follow.
  if (AIndex - TUndoObject::GetChildCount() == 4) return false;
  return TUndoObject::GetIncludeChildInJSON(AIndex);
}

void TFarmContext::ReadStream(TMemoryStream& AStream) {
  // The values are read one after another with nothing here to identify them, so the order must be
  // exactly that of WriteStream. Country is not read and keeps the value it had.
  FRegion->ReadStream(AStream);
  FDistrict->ReadStream(AStream);
  FGSTNumber->ReadStream(AStream);
  FIsReal->ReadStream(AStream);
}

void TFarmContext::WriteStream(TMemoryStream& AStream) const {
  FRegion->WriteStream(AStream);
  FDistrict->WriteStream(AStream);
  FGSTNumber->WriteStream(AStream);
  FIsReal->WriteStream(AStream);
}

const TFarmContext* FindFarmContext(const TFarmObject* AObject) {
  // The cast gives null both when the object has no farm and when its farm is not a TFarm, so
  // callers must be ready for a null result.
  const auto* farm = AObject ? dynamic_cast<const TFarm*>(AObject->GetFarm()) : nullptr;
  return farm ? &farm->GetContext() : nullptr;
}
