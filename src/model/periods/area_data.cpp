/*
 * Builds the area fields of a land record and derives further areas from them on request. Values
 * are stored as area × days and read back per day, so the derived areas are worked out from daily
 * values and never stored. Lookup by name tries the stored children first and the derived names
 * after them.
 */
#include "model/periods/area_data.h"

#include <algorithm>
#include <cassert>

namespace {

const char* const kAreaNames[] = {"Other",    "Forestry", "Pastoral", "CashCrop", "Conservation",
                              "FeedCrop", "Nitrogen", "RawCrop",  "GrazeArea"};
constexpr int kAreaCount = static_cast<int>(sizeof(kAreaNames) / sizeof(kAreaNames[0]));

const char* const kDerived[] = {"Crop", "Total", "Farm", "Effective", "Pasture", "Graze"};

}  // namespace

TAreaData::TAreaData(TDataNodeParent AParent) : TDataNode(AParent) {
  // Stops one short of the nine names: indexes 0 to 7 become simple fields and index 8 the
  // compound GrazeArea, the positions that the typed getters use.
  for (int i = 0; i + 1 < kAreaCount; ++i) FChildren.Add<TSimpleField>(this);
  FChildren.Add<TCompoundField>(this);
  assert(FChildren.GetFull());
}

TAreaData::~TAreaData() = default;

std::string TAreaData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kAreaCount ? kAreaNames[AIndex] : std::string();
}

TDataNode* TAreaData::GetChild(int AIndex) const {
  return AIndex >= 0 && AIndex < GetChildCount() ? FChildren.Get(AIndex) : nullptr;
}

void TAreaData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  FChildren.AddShare(SameShape<TAreaData>(ASource).FChildren, APass);
}

TDataNode* TAreaData::GetChildByName(std::string_view AName) const {
  if (node_text::SameText(node_text::Trim(AName), "Undeveloped")) return FChildren.Get(0);
  return TDataNode::GetChildByName(AName);
}

void TAreaData::Store(TSimpleField& AField, float AValue) const {
  // For example, 10 ha over 30 days is stored as 300, which reads back as 10 a day. The product is
  // taken in double and rounded to float once.
  AField.SetTotal(static_cast<float>(static_cast<double>(AValue) * GetDays()));
}

float TAreaData::GetCrop() const {
  return static_cast<float>(static_cast<double>(GetCashCrop()) + GetFeedCrop() + GetConservation());
}

float TAreaData::GetTotal() const {
  // Crop areas are not added, because the derived figures below treat them as part of the pastoral
  // area.
  return static_cast<float>(static_cast<double>(GetPastoral()) + GetForestry() + GetUndeveloped());
}

float TAreaData::GetFarm() const { return GetPastoral(); }

float TAreaData::GetEffective() const {
  return static_cast<float>(std::max(0.0, static_cast<double>(GetFarm()) - GetCashCrop()));
}

float TAreaData::GetPasture() const {
  // With 100 ha pastoral, 20 cash crop, 10 feed crop and 5 conservation, pasture is 65 and the
  // effective area 80. Crops larger than the farm give 0 instead of a negative area. RawCrop and
  // Nitrogen play no part.
  return static_cast<float>(
      std::max(0.0, static_cast<double>(GetFarm()) - GetCashCrop() - GetFeedCrop() - GetConservation()));
}

float TAreaData::GetByCode(char ACode) const {
  switch (ACode) {
    case 'A': return GetTotal();
    case 'E': return GetEffective();
    case 'F': return GetFarm();
    case 'G': return GetPasture();
    default: return 0;
  }
}

bool TAreaData::StringByName(std::string_view APath, std::string& AOutput) const {
  // This call may already have set AOutput when it fails, so both paths below assign it again.
  if (TDataNode::StringByName(APath, AOutput)) return true;
  const std::string name = node_text::Lower(node_text::Trim(APath));
  float value;
  if (name == "crop")
    value = GetCrop();
  else if (name == "total")
    value = GetTotal();
  else if (name == "farm")
    value = GetFarm();
  else if (name == "effective")
    value = GetEffective();
  else if (name == "pasture" || name == "graze")
    value = GetPasture();
  else {
    AOutput = std::string(APath) + " not found";
    return false;
  }
  AOutput = FormatValue(value);
  return true;
}

void TAreaData::ListAllColumns(std::ostream& AFile, const std::string& APrefix, const std::string& AFilter,
                               bool AHelp) const {
  TDataNode::ListAllColumns(AFile, APrefix, AFilter, AHelp);
  // Pasture and Graze are listed separately although they read the same value. AHelp has no effect
  // on these derived names.
  for (const char* name : kDerived) WriteOnMatch(AFile, APrefix + "." + name, AFilter);
}
