/*
 * Derives a sex's name, species and kind from a constant table, using the stored byte as the
 * index. The small getters all go through SexInfo, so a new sex needs its table row at the
 * position of its enum value.
 */
#include "model/stock/sex_object.h"

namespace {

enum TSexKind : uint8_t { skFemale, skMale, skNeuter, skMixed, skNone };

struct TSexInfo {
  const char* Name;
  TSpecies Species;
  TSexKind Kind;
};

// Indexed by TSexType.
constexpr TSexInfo kSexes[kSexCount] = {
    {"Ewe", spSheep, skFemale},         {"Ram", spSheep, skMale},        {"Wether", spSheep, skNeuter},
    {"Cow/Heifer", spBeef, skFemale},   {"Bull", spBeef, skMale},        {"Steer", spBeef, skNeuter},
    {"Hind", spDeer, skFemale},         {"Stag", spDeer, skMale},        {"Mixed", spSheep, skMixed},
    {"Mixed", spBeef, skMixed},         {"Mixed", spDeer, skMixed},      {"Cow/Heifer", spDairy, skFemale},
    {"Bull", spDairy, skMale},          {"Mixed", spDairy, skMixed},
};

constexpr TSexInfo kUnknownSex = {"", spSheep, skNone};

// TSexType is unsigned, so the upper bound is the only check needed before indexing.
const TSexInfo& SexInfo(TSexType ASex) { return ASex < kSexCount ? kSexes[ASex] : kUnknownSex; }

}  // namespace

TSexType TSexObject::GetSex() const { return static_cast<TSexType>(GetStoredValue()); }
void TSexObject::SetSex(TSexType AValue) { SetStoredValue(AValue); }

std::string TSexObject::GetName() const { return SexInfo(GetSex()).Name; }
TSpecies TSexObject::GetSpecies() const { return SexInfo(GetSex()).Species; }
bool TSexObject::IsFemale() const { return SexInfo(GetSex()).Kind == skFemale; }
bool TSexObject::IsMale() const { return SexInfo(GetSex()).Kind == skMale; }
bool TSexObject::IsNeuter() const { return SexInfo(GetSex()).Kind == skNeuter; }
bool TSexObject::IsMixed() const { return SexInfo(GetSex()).Kind == skMixed; }

// Answers the same whichever side is asked: a ram accepts sxWether and a wether accepts sxRam.
// Species is not compared, and a female matches only her own sex or a mixed one.
bool TSexObject::GetIsLike(TSexType AOther) const {
  if (AOther == GetSex() || IsMixed()) return true;
  switch (AOther) {
    case sxMixedSheep:
    case sxMixedBeef:
    case sxMixedDeer:
    case sxMixedDairy: return true;
    case sxWether:
    case sxSteer: return IsMale();
    case sxRam:
    case sxBull:
    case sxStag:
    case sxDairyBull: return IsNeuter();
    default: return false;
  }
}
