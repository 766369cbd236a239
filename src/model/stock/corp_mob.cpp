/*
 * Stores thirteen values from an outside record as undoable children and derives the species, sex
 * class and mixed-age flag from their text. Nothing derived is kept: each call works from the
 * stored strings, so an undone or reloaded value shows at once. GetChild fixes the order of the
 * children, and the streams follow it, while the name table has to be kept in step by hand.
 */
#include "model/stock/corp_mob.h"

#include "common/persist/undo_boolean.h"
#include "common/persist/undo_date.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_string.h"

namespace {

// Indexed by the same number as the array in GetChild; moving an entry in one without the other
// would put a name on the wrong value.
constexpr const char* kCorpMobChildNames[] = {
    "MobId",       "MobCode",     "MobOnAgistment", "MobAgistedFrom", "MobSex",      "MobYearBorn", "MobDescription",
    "MobType",     "MobCategory", "MobSubCategory", "MobItemCode",    "MobTally",    "MobEventDate"};

}  // namespace

TCorpMob::TCorpMob(TUndoObject* AParent)
    : TFarmObject(AParent),
      FMobId(std::make_unique<TUndoInteger>(this)),
      FMobCode(std::make_unique<TUndoString>(this)),
      FMobOnAgistment(std::make_unique<TUndoBoolean>(this)),
      FMobAgistedFrom(std::make_unique<TUndoString>(this)),
      FMobSex(std::make_unique<TUndoString>(this)),
      FMobYearBorn(std::make_unique<TUndoString>(this)),
      FMobDescription(std::make_unique<TUndoString>(this)),
      FMobTally(std::make_unique<TUndoInteger>(this)),
      FMobType(std::make_unique<TUndoString>(this)),
      FMobCategory(std::make_unique<TUndoString>(this)),
      FMobSubCategory(std::make_unique<TUndoString>(this)),
      FMobItemCode(std::make_unique<TUndoString>(this)),
      FMobEventDate(std::make_unique<TUndoDate>(this)) {}

TCorpMob::~TCorpMob() = default;

// Replaces the whole record at once, as there are no setters for single values. The tally comes
// after the item code in the arguments, and AMobEventDate is stored as given.
void TCorpMob::SetMob(int32_t AMobId, const std::string& AMobCode, bool AMobOnAgistment,
                      const std::string& AMobAgistedFrom, const std::string& AMobSex, const std::string& AMobYearBorn,
                      const std::string& AMobDescription, const std::string& AMobType, const std::string& AMobCategory,
                      const std::string& AMobSubCategory, const std::string& AMobItemCode, int32_t AMobTally,
                      double AMobEventDate) {
  FMobId->SetValue(AMobId);
  FMobCode->SetValue(AMobCode);
  FMobOnAgistment->SetValue(AMobOnAgistment);
  FMobAgistedFrom->SetValue(AMobAgistedFrom);
  FMobSex->SetValue(AMobSex);
  FMobYearBorn->SetValue(AMobYearBorn);
  FMobDescription->SetValue(AMobDescription);
  FMobTally->SetValue(AMobTally);
  FMobType->SetValue(AMobType);
  FMobCategory->SetValue(AMobCategory);
  FMobSubCategory->SetValue(AMobSubCategory);
  FMobItemCode->SetValue(AMobItemCode);
  FMobEventDate->SetValue(AMobEventDate);
}

int32_t TCorpMob::GetMobId() const { return FMobId->GetValue(); }
std::string TCorpMob::GetMobCode() const { return FMobCode->GetValue(); }
bool TCorpMob::GetMobOnAgistment() const { return FMobOnAgistment->GetValue(); }
std::string TCorpMob::GetMobAgistedFrom() const { return FMobAgistedFrom->GetValue(); }
std::string TCorpMob::GetMobSex() const { return FMobSex->GetValue(); }
std::string TCorpMob::GetMobYearBorn() const { return FMobYearBorn->GetValue(); }
std::string TCorpMob::GetMobDescription() const { return FMobDescription->GetValue(); }
int32_t TCorpMob::GetMobTally() const { return FMobTally->GetValue(); }
std::string TCorpMob::GetMobType() const { return FMobType->GetValue(); }
std::string TCorpMob::GetMobCategory() const { return FMobCategory->GetValue(); }
std::string TCorpMob::GetMobSubCategory() const { return FMobSubCategory->GetValue(); }
std::string TCorpMob::GetMobItemCode() const { return FMobItemCode->GetValue(); }
double TCorpMob::GetMobEventDate() const { return FMobEventDate->GetValue(); }

// The comparison is exact, so "deer" in lower case or an empty type also ends as sheep. The result
// is therefore one of four species, which the tables below rely on.
TSpecies TCorpMob::GetSpecies() const {
  const std::string type = GetMobType();
  if (type == "Beef Cattle") return spBeef;
  if (type == "Dairy Cattle") return spDairy;
  if (type == "Deer") return spDeer;
  return spSheep;
}

bool TCorpMob::GetMixedAge() const { return GetMobYearBorn() == "X"; }

TSexType TCorpMob::GetSex() const {
  // Rows F, M, N, X; columns in species order: sheep, beef, deer, dairy. The deer "N" cell has no class of its own.
  static constexpr TSexType kCorpMobSexTable[4][4] = {
      {sxEwe, sxHeifer, sxHind, sxDairyHeifer},
      {sxRam, sxBull, sxStag, sxDairyBull},
      {sxWether, sxSteer, sxMixedDeer, sxSteer},
      {sxMixedSheep, sxMixedBeef, sxMixedDeer, sxMixedDairy},
  };
  const std::string sex = GetMobSex();
  // Starts on the mixed row, so "X" needs no test of its own and an unknown or empty code lands
  // there too.
  int row = 3;
  if (sex == "F")
    row = 0;
  else if (sex == "M")
    row = 1;
  else if (sex == "N")
    row = 2;
  // The species value itself is the column, so the order of TSpecies and of the table's columns
  // must stay the same. Type "Deer" with sex "M" takes row 1, column 2, and gives sxStag.
  return kCorpMobSexTable[row][GetSpecies()];
}

// A "Beef Cattle" record with sex "M" accepts sxBull and sxMixedBeef but refuses sxSteer. For a
// record that is itself mixed both tests ask for the same class, so it accepts no single sex.
bool TCorpMob::IsCompatibleWithSex(TSexType ASex) const {
  static constexpr TSexType kCorpMobMixedSex[] = {sxMixedSheep, sxMixedBeef, sxMixedDeer, sxMixedDairy};
  return ASex == GetSex() || ASex == kCorpMobMixedSex[GetSpecies()];
}

TUndoObject* TCorpMob::GetChild(int AIndex) const {
  // Plain pointers, gathered anew on each call; the unique_ptr members stay the owners.
  TUndoObject* const children[] = {FMobId.get(),       FMobCode.get(),        FMobOnAgistment.get(),
                                   FMobAgistedFrom.get(), FMobSex.get(),      FMobYearBorn.get(),
                                   FMobDescription.get(), FMobType.get(),     FMobCategory.get(),
                                   FMobSubCategory.get(), FMobItemCode.get(), FMobTally.get(),
                                   FMobEventDate.get()};
  const int k = AIndex - TFarmObject::GetChildCount();
  // The 13 here has to match the array above, the name table, the count added in GetChildCount and
  // both stream loops. A new value means changing all of them.
  if (k >= 0 && k < 13) return children[k];
  return TFarmObject::GetChild(AIndex);
}

std::string TCorpMob::GetChildName(int AIndex) const {
  const int k = AIndex - TFarmObject::GetChildCount();
  if (k >= 0 && k < 13) return kCorpMobChildNames[k];
  return TFarmObject::GetChildName(AIndex);
}

// The base has already read its own part, so the loop starts just after the base's children. As
// the order comes from GetChild, rearranging the children there also changes the record's layout,
// and records written before would load into the wrong values.
void TCorpMob::ReadStream(TMemoryStream& AStream) {
  TFarmObject::ReadStream(AStream);
  for (int k = 0; k < 13; ++k) GetChild(TFarmObject::GetChildCount() + k)->ReadStream(AStream);
}

void TCorpMob::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  for (int k = 0; k < 13; ++k) GetChild(TFarmObject::GetChildCount() + k)->WriteStream(AStream);
}
