/*
 * Answers every question about a breed from a constant table, using the stored byte as the row
 * number. Each getter looks the row up afresh, so nothing has to be refreshed when the breed
 * changes. Male and neuter weights are not in the table but are derived from the female weight by
 * species. SetBreed is the path that also runs the owner's callback.
 */
#include "model/stock/breed_object.h"

namespace {

// One row of the breed table. A row's position is its TBreedType ordinal, so rows must stay in the
// order of the enumeration; a row out of place would give one breed another's figures.
struct TBreedInfo {
  // Not unique across the table: "Friesian" and "Jersey" each occur as a beef and as a dairy
  // breed, so a search by name needs the species too.
  const char* Name;
  const char* ShortName;
  TSpecies Species;
  // For cattle this is the result of Cattle, not the cow's own weight: Angus is entered as 520 and
  // held as about 742.86. Sheep and deer weights are held as entered.
  float MatureWtFemale;  // kg
  float WoolGrowthFactor;
  // Differs from 1 only in sheep rows, as does WoolGrowthFactor.
  float FecundityFactor;
  // Numbered within a species, so it means little without one: 0 is both Border Leicester and
  // Angus. Breeds may also share a number, as the three dairy crosses do with 1.
  int OverseerBreed;
  bool Exotic, UK, Deprecated;
};

// Cattle weights are kept as the cow's weight over 0.7, rounded once to single precision.
constexpr float Cattle(double ACowWt) { return static_cast<float>(ACowWt / 0.7); }

// Indexed by TBreedType.
constexpr TBreedInfo kBreeds[kBreedCount] = {
    {"Romney", "Rom", spSheep, 80.0f, 1.04f, 0.92f, 11, false, false, false},  // brRomney
    {"Coopworth", "Coop", spSheep, 90.0f, 0.96f, 1.0f, 2, false, false, false},  // brCoopworth
    {"Perendale", "Peren", spSheep, 70.0f, 0.85f, 0.96f, 9, false, false, false},  // brPerendale
    {"Corriedale", "Corr", spSheep, 75.0f, 1.04f, 0.92f, 3, false, false, false},  // brCorriedale
    {"Merino", "Mer", spSheep, 74.0f, 1.06f, 0.88f, 7, false, false, false},  // brMerino
    {"Oxford", "Oxfd", spSheep, 107.0f, 0.75f, 1.0f, 8, true, false, false},  // brOxford
    {"Texel", "Texel", spSheep, 90.0f, 0.66f, 1.0f, 14, false, false, false},  // brTexel
    {"Dorset Down", "Dorst", spSheep, 100.0f, 0.55f, 1.0f, 4, true, false, false},  // brDorsetDown
    {"Suffolk", "Suff", spSheep, 100.0f, 0.6f, 1.0f, 13, true, false, false},  // brSuffolk
    {"Poll Dorset", "Poll", spSheep, 95.0f, 0.6f, 1.0f, 10, true, false, false},  // brPollDorset
    {"South Down", "SDown", spSheep, 75.0f, 0.5f, 1.0f, 12, true, false, false},  // brSouthdown
    {"Border Leicester", "Border", spSheep, 95.0f, 0.88f, 1.0f, 0, true, false, false},  // brBorderL
    {"Cheviot", "Chev", spSheep, 55.0f, 0.58f, 1.0f, 1, false, false, false},  // brCheviot
    {"Beef Type", "Beef", spBeef, Cattle(535), 1.0f, 1.0f, 1, false, false, false},  // brBeefType
    {"Dairy Cross", "Dairy", spBeef, Cattle(600), 1.0f, 1.0f, 5, false, false, false},  // brDairyCross
    {"Friesian", "Fries", spBeef, Cattle(650), 1.0f, 1.0f, 6, false, false, false},  // brFriesian
    {"Angus", "Angus", spBeef, Cattle(520), 1.0f, 1.0f, 0, false, false, false},  // brAngus
    {"Hereford", "Herfd", spBeef, Cattle(550), 1.0f, 1.0f, 7, false, false, false},  // brHereford
    {"Simmental", "Simtl", spBeef, Cattle(650), 1.0f, 1.0f, 11, true, false, false},  // brSimmental
    {"Charolais", "Char", spBeef, Cattle(675), 1.0f, 1.0f, 3, true, false, false},  // brCharolais
    {"South Devon", "SDvn", spBeef, Cattle(640), 1.0f, 1.0f, 12, true, false, false},  // brSouthDevon
    {"Limousin", "Lim", spBeef, Cattle(542.5), 1.0f, 1.0f, 9, true, false, false},  // brLimousin
    {"Blonde d'Aquitane", "Blond", spBeef, Cattle(650), 1.0f, 1.0f, 2, true, false, false},  // brBlonde
    {"Maine Anjou", "Maine", spBeef, Cattle(700), 1.0f, 1.0f, 10, true, false, false},  // brMaineAnjou
    {"Chianina", "Chia", spBeef, Cattle(625), 1.0f, 1.0f, 4, true, false, false},  // brChianina
    {"Jersey", "Jersy", spBeef, Cattle(485), 1.0f, 1.0f, 8, false, false, false},  // brJersey
    {"Red Deer", "Red", spDeer, 130.0f, 1.0f, 1.0f, 1, false, false, false},  // brRedDeer
    {"Red x Wapiti", "RxW", spDeer, 150.0f, 1.0f, 1.0f, 2, false, false, false},  // brRedxWap
    {"Wapiti", "Wap", spDeer, 170.0f, 1.0f, 1.0f, 3, false, false, false},  // brWapiti
    {"Friesian", "Fries", spDairy, Cattle(650), 1.0f, 1.0f, 0, false, false, false},  // brFriesian1
    {"Jersey", "Jersy", spDairy, Cattle(485), 1.0f, 1.0f, 2, false, false, false},  // brJersey1
    {"Kiwi X", "KiwiX", spDairy, Cattle(567.5), 1.0f, 1.0f, 1, false, false, false},  // brKiwiX
    {"Friesian X(F12J4)", "F12J4", spDairy, Cattle(608.5), 1.0f, 1.0f, 1, false, false, false},  // brFriesianX
    {"Jersey X (J12F4)", "J12F4", spDairy, Cattle(526), 1.0f, 1.0f, 1, false, false, false},  // brJerseyX
    {"Ayrshire", "Ayr", spDairy, Cattle(567.5), 1.0f, 1.0f, 3, false, false, false},  // brAyrshire
    {"Other Dairy", "Other", spDairy, Cattle(567.5), 1.0f, 1.0f, 3, false, false, false},  // brOtherDairy
    {"60-69 kg", "60-69", spSheep, 80.0f, 1.0f, 1.07f, 0, false, true, false},  // brUKSheep1
    {"70-99 kg", "70-79", spSheep, 90.0f, 1.0f, 1.21f, 0, false, true, false},  // brUKSheep2
    {"80+ kg", "80+", spSheep, 100.0f, 1.0f, 1.28f, 0, false, true, false},  // brUKSheep3
    {"<500 kg", "-500", spBeef, Cattle(225), 1.0f, 1.0f, 0, false, true, true},  // brUKBeef1
    {"500-600 kg", "5-600", spBeef, Cattle(275), 1.0f, 1.0f, 0, false, true, true},  // brUKBeef2
    {"600-700 kg", "6-700", spBeef, Cattle(325), 1.0f, 1.0f, 0, false, true, true},  // brUKBeef3
    {"<800 kg", "<800", spBeef, Cattle(375), 1.0f, 1.0f, 0, false, true, false},  // brUKBeef4
    {"800-1000 kg", "800-1K", spBeef, Cattle(450), 1.0f, 1.0f, 0, false, true, false},  // brUKBeef5
    {"1000-1200 kg", "1K-1200", spBeef, Cattle(550), 1.0f, 1.0f, 0, false, true, false},  // brUKBeef6
    {"1200+ kg", "1200+", spBeef, Cattle(625), 1.0f, 1.0f, 0, false, true, false},  // brUKBeef7
};

// The factors are 1 so that multiplying by them changes nothing. The weights derived from this row
// are 0 as well, so a caller that divides by a mature weight has to check it first.
constexpr TBreedInfo kUnknownBreed = {"", "", spSheep, 0.0f, 1.0f, 1.0f, 0, false, false, false};

// The enumeration is unsigned, so the upper bound is the only check needed: 45 reads the last row,
// and 46 to 255 give the unknown breed. The reference points to constant data and stays valid.
const TBreedInfo& BreedInfo(TBreedType ABreed) { return ABreed < kBreedCount ? kBreeds[ABreed] : kUnknownBreed; }

}  // namespace

// The cast does not check the range. A stored 200 comes back as 200, and it is BreedInfo that
// copes with it.
TBreedType TBreedObject::GetBreed() const { return static_cast<TBreedType>(GetStoredValue()); }

void TBreedObject::SetBreed(TBreedType AValue) {
  // Without this test, choosing the same breed again would still run the owner's callback.
  if (AValue == GetBreed()) return;
  SetStoredValue(AValue);
  // Called after the new value is stored, so a handler that asks the sender for its breed or
  // weights gets the new ones. The callback may be unset. ReadStream does not pass through here,
  // so loading a breed does not run it.
  if (FOnChange) FOnChange(*this);
}

std::string TBreedObject::GetName() const { return BreedInfo(GetBreed()).Name; }
std::string TBreedObject::GetShortName() const { return BreedInfo(GetBreed()).ShortName; }
TSpecies TBreedObject::GetSpecies() const { return BreedInfo(GetBreed()).Species; }
float TBreedObject::MatureWtFemale() const { return BreedInfo(GetBreed()).MatureWtFemale; }
float TBreedObject::WoolGrowthFactor() const { return BreedInfo(GetBreed()).WoolGrowthFactor; }
float TBreedObject::FecundityFactor() const { return BreedInfo(GetBreed()).FecundityFactor; }
int TBreedObject::OverseerBreed() const { return BreedInfo(GetBreed()).OverseerBreed; }
bool TBreedObject::IsExotic() const { return BreedInfo(GetBreed()).Exotic; }
bool TBreedObject::UK() const { return BreedInfo(GetBreed()).UK; }
bool TBreedObject::Deprecated() const { return BreedInfo(GetBreed()).Deprecated; }

// Multiplies in double and rounds once at the end. Romney gives 80 * 1.3 = 104 and Red Deer 130 *
// 2 = 260. For Angus, 742.86 * 1.4 = 1040, twice the cow's 520, because the table weight is
// already divided by 0.7.
float TBreedObject::MatureWtMale() const {
  const double female = MatureWtFemale();
  switch (GetSpecies()) {
    case spSheep: return static_cast<float>(female * 1.3);
    case spBeef:
    case spDairy: return static_cast<float>(female * 1.4);
    case spDeer: return static_cast<float>(female * 2.0);
  }
  // Reached only by a species value that the switch does not list.
  return 0.0f;
}

// Works like MatureWtMale with smaller factors. Romney gives 80 * 1.15 = 92; Angus gives 742.86 *
// 1.4 / 1.25 = 832, which is the male's 1040 divided by 1.25.
float TBreedObject::MatureWtNeuter() const {
  const double female = MatureWtFemale();
  switch (GetSpecies()) {
    case spSheep: return static_cast<float>(female * 1.15);
    case spBeef:
    case spDairy: return static_cast<float>(female * 1.4 / 1.25);
    // Deer have no neuter weight, so callers must be ready for 0 here even with a valid breed.
    case spDeer: return 0.0f;
  }
  return 0.0f;
}
