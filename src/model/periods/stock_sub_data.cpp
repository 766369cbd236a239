/*
 * Stores a stock record's columns in groups by class and gives its combinations a common route
 * through them. A table fixes each column's name, class, place and child number; Walk follows it
 * and calls the step that the combination supplies for each class. Transactions live as plain
 * values, with nodes made over them when one is first requested. The daily readers divide stored
 * values by the record's own days, and GetDenom answers head from the Number column, which ties
 * per-head values to this same record.
 */
#include "model/periods/stock_sub_data.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "model/periods/period.h"
#include "model/periods/period_set.h"
#include "model/periods/stock_data.h"
#include "model/periods/source_range.h"
#include "model/periods/stock_period.h"

namespace {

enum TColumnClass { ccTransaction, ccDiet, ccSimple, ccCompound, ccSpecies };

// Each column's name and class, and its place: among the transactions, the simple, compound or species values for a
// column of those classes, in the block for a diet.
constexpr struct {
  const char* Name;
  TColumnClass Class;
  int Place;
} kColumns[] = {
    {"Initial", ccTransaction, TStockSubData::tkInitial},
    {"Final", ccTransaction, TStockSubData::tkFinal},
    {"DemandField", ccDiet, 0},
    {"DemandInclShed", ccDiet, 1},
    {"DMPot", ccSimple, TStockSubData::scDMPot},
    {"DMK", ccCompound, TStockSubData::cmDMK},
    {"DMSheep", ccSpecies, TStockSubData::sdSheep},
    {"DMBeef", ccSpecies, TStockSubData::sdBeef},
    {"DMDeer", ccSpecies, TStockSubData::sdDeer},
    {"DMWaste", ccSimple, TStockSubData::scDMWaste},
    {"MinCovX", ccSimple, TStockSubData::scMinCovX},
    {"Number", ccCompound, TStockSubData::cmNumber},
    {"NumShed", ccCompound, TStockSubData::cmNumShed},
    {"LiveWt", ccCompound, TStockSubData::cmLiveWt},
    {"BodyWtGain", ccSimple, TStockSubData::scBodyWtGain},
    {"Velvet", ccSimple, TStockSubData::scVelvet},
    {"WoolShorn", ccSimple, TStockSubData::scWoolShorn},
    {"Bought", ccTransaction, TStockSubData::tkBought},
    {"Sold", ccTransaction, TStockSubData::tkSold},
    {"WeanIn", ccTransaction, TStockSubData::tkWeanIn},
    {"WeanOut", ccTransaction, TStockSubData::tkWeanOut},
    {"Died", ccTransaction, TStockSubData::tkDied},
    {"TransferIn", ccTransaction, TStockSubData::tkTransferIn},
    {"TransferOut", ccTransaction, TStockSubData::tkTransferOut},
    {"Adjust", ccTransaction, TStockSubData::tkAdjust},
};
// GetChildName and GetChild index the table by child number, so moving a row renumbers children
// and also changes the order in which Walk calls its steps.
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == 25, "a stock record has twenty-five columns");

// Whether the diet columns are the block's two children in place order, as a record makes them.
constexpr bool DietColumnsInPlaceOrder() {
  // The counter moves on at diet rows alone, because the class test comes first. Places 0 then 1
  // pass and leave it at 2; places 1 then 0 fail at the first diet row.
  int next = 0;
  for (const auto& column : kColumns)
    if (column.Class == ccDiet && column.Place != next++) return false;
  return next == 2;
}
// GetChild and Walk hand a diet's place straight to the child block, which the constructor fills
// in this order.
static_assert(DietColumnsInPlaceOrder(), "a stock record's two diets are its first and second children");

}  // namespace

// The transaction columns' nodes, made together in one block. Each is given the record's own entry
// of FTransactions, and they are added in kind order so that a transaction kind serves as the
// index into the block.
struct TStockSubData::TTransactionNodes {
  explicit TTransactionNodes(const TStockSubData& AOwner) {
    auto* owner = const_cast<TStockSubData*>(&AOwner);
    for (TTransaction& values : AOwner.FTransactions) Block.Add<TTransactionField>(owner, values);
    assert(Block.GetFull());
  }
  TNodeBlockIn<kTransactionCount * TNodeBlock::Room<TTransactionField>(), kTransactionCount> Block;
};

TStockSubData::TStockSubData(TDataNodeParent AParent, bool AOnFarm) : TDataNode(AParent), FOnFarm(AOnFarm) {
  // The diets, in column order.
  FChildren.Add<TDietField>(this);
  FChildren.Add<TDietField>(this);
  assert(FChildren.GetFull());
  FTransactions[tkInitial].SetIsInitial(true);
  FTransactions[tkFinal].SetIsFinal(true);
}

// Defined here because the transaction nodes' type is complete only in this file, and destroying
// the pointer to them needs the complete type.
TStockSubData::~TStockSubData() = default;

TTransactionField& TStockSubData::TransactionNode(TTransactionKind AKind) const {
  // The first request for any kind makes the nodes of all kinds. A record that is only combined
  // and read by value doesn't pay for them.
  if (!FTransactionNodes) FTransactionNodes = std::make_unique<TTransactionNodes>(*this);
  return FTransactionNodes->Block.Get<TTransactionField>(AKind);
}

// Calls the diet and transaction steps once per column, with the column's place. The simple,
// compound and species steps are called once for their whole group and take no place, so such a
// step must handle every value of its group itself.
template <class TChildStep, class TSimplesStep, class TCompoundsStep, class TSpeciesStep, class TTransactionStep>
void TStockSubData::Walk(TChildStep&& AChild, TSimplesStep&& ASimples, TCompoundsStep&& ACompounds,
                         TSpeciesStep&& ASpecies, TTransactionStep&& ATransaction) {
  // Every combination of every record walks its columns: each column's step is chosen when compiling.
  const auto column = [&]<std::size_t I>(std::integral_constant<std::size_t, I>) {
    constexpr auto entry = kColumns[I];
    if constexpr (entry.Class == ccTransaction) {
      ATransaction(entry.Place);
    } else if constexpr (entry.Class == ccSimple) {
      // DMPot is the first simple row and stands for the group, as DMK and DMSheep do for theirs.
      // Calling the step at every simple row would apply it to the whole group again each time, so
      // an AddShare would add the source several times over.
      if constexpr (entry.Place == scDMPot) ASimples();
    } else if constexpr (entry.Class == ccCompound) {
      if constexpr (entry.Place == cmDMK) ACompounds();
    } else if constexpr (entry.Class == ccSpecies) {
      if constexpr (entry.Place == sdSheep) ASpecies();
    } else {
      AChild(entry.Place);
    }
  };
  // The comma fold runs the steps strictly in table order.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (column(std::integral_constant<std::size_t, I>()), ...);
  }(std::make_index_sequence<std::size(kColumns)>());
}

float TStockSubData::GetSimpleDailyByCode(TSimple AColumn, char ACode) const {
  // As the column's node reads it, its denominator asked of this record.
  const double denom = static_cast<double>(GetDays()) * GetDenom(ACode);
  // A total of 6000 over 30 days with a denominator of 100 gives 2. The product is 0 when either
  // the days or the denominator is, so one test covers both.
  return denom == 0 ? 0.0f : static_cast<float>(GetSimpleTotal(AColumn) / denom);
}

float TStockSubData::CompoundAt(TCompound AColumn, TPeriodPos APos) const {
  // The mean is held as Total, and the default branch answers it.
  const TCompoundField::TValues values = GetCompoundValues(AColumn);
  switch (APos) {
    case ppStart: return values.Start;
    case ppFinish: return values.Finish;
    default: return values.Total;
  }
}

float TStockSubData::GetCompoundDaily(TCompound AColumn, TPeriodPos APos) const {
  // As the column's node reads it over its days, which are the record's.
  const double days = GetDays();
  // The start and finish values are divided by the days just like the mean, so all three are held
  // multiplied by days: 3000 over 30 days reads as 100.
  return days > 0 ? static_cast<float>(CompoundAt(AColumn, APos) / days) : 0.0f;
}

float TStockSubData::GetCompoundDailyPerHead(TCompound AColumn, TPeriodPos APos) const {
  // As the column's node reads it, its head denominator asked of this record.
  const double denom = static_cast<double>(GetDays()) * GetDenom('H');
  // The head count is the mean one whatever APos is, so a start or finish value is also spread
  // over the mean head. A value of 45000 over 30 days with 100 head gives 15.
  return denom == 0 ? 0.0f : static_cast<float>(CompoundAt(AColumn, APos) / denom);
}

float TStockSubData::GetSpeciesDaily(TSpeciesColumn AColumn, TSpeciesValue AValue) const {
  // As the column's node reads it over its days, which are the record's.
  const TStockSpeciesData::TValues values = GetSpeciesValues(AColumn);
  const double days = GetDays();
  return days > 0 ? static_cast<float>((AValue == spvNumber ? values.Number : values.DM) / days) : 0.0f;
}

std::string TStockSubData::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kColumnCount ? kColumns[AIndex].Name : std::string();
}

TDataNode* TStockSubData::GetChild(int AIndex) const {
  if (AIndex < 0 || AIndex >= kColumnCount) return nullptr;
  const auto& column = kColumns[AIndex];
  if (column.Class == ccSimple) return FSimples.Child(*this, column.Place, FPassingDays);
  if (column.Class == ccCompound) return FCompounds.Child(*this, column.Place, FPassingDays);
  if (column.Class == ccSpecies) return FSpecies.Child(*this, column.Place, FPassingDays);
  if (column.Class != ccTransaction) return FChildren.Get(column.Place);
  // Days passed down skip the transactions while their nodes are not made: a node reads them from here when it is.
  if (FPassingDays && !FTransactionNodes) return nullptr;
  return &TransactionNode(static_cast<TTransactionKind>(column.Place));
}

namespace {

// The same bits: NaN equals NaN, and 0 differs from -0.
template <class T>
bool SameBits(const T& A, const T& B) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(float) == 0, "floats are compared by their bits");
  return std::memcmp(&A, &B, sizeof(T)) == 0;
}

bool SameTransaction(const TTransaction& A, const TTransaction& B) {
  return A.GetIsInitial() == B.GetIsInitial() && A.GetIsFinal() == B.GetIsFinal() &&
         SameBits(A.GetCount(), B.GetCount()) && SameBits(A.GetTotLiveWt(), B.GetTotLiveWt()) &&
         SameBits(A.GetTotCarcWt(), B.GetTotCarcWt()) && SameBits(A.GetTotWoolWt(), B.GetTotWoolWt());
}

}  // namespace

// Compares stored values and stops at the first difference. The record's own days are not
// compared, so a caller that needs equal lengths has to check them separately.
bool TStockSubData::SameValues(const TStockSubData& AOther) const {
  for (int i = 0; i < 2; ++i)
    if (!FChildren.Get<TDietField>(i).SameValues(AOther.FChildren.Get<TDietField>(i))) return false;
  for (int i = 0; i < kSimpleCount; ++i)
    if (!SameBits(FSimples.Get(i), AOther.FSimples.Get(i))) return false;
  for (int i = 0; i < kCompoundCount; ++i)
    if (!SameBits(FCompounds.Get(i), AOther.FCompounds.Get(i))) return false;
  for (int i = 0; i < kSpeciesCount; ++i)
    if (!SameBits(FSpecies.Get(i), AOther.FSpecies.Get(i))) return false;
  for (int i = 0; i < kTransactionCount; ++i)
    if (!SameTransaction(FTransactions[i], AOther.FTransactions[i])) return false;
  return true;
}

// Copies the same groups that SameValues compares; a group added to one must be added to the
// other, or a copy could differ from its source unnoticed. The record's own days are left alone.
void TStockSubData::CopyValuesFrom(const TStockSubData& ASource) {
  for (int i = 0; i < 2; ++i) FChildren.Get<TDietField>(i).CopyValuesFrom(ASource.FChildren.Get<TDietField>(i));
  for (int i = 0; i < kSimpleCount; ++i) FSimples.Set(i, ASource.FSimples.Get(i));
  for (int i = 0; i < kCompoundCount; ++i) FCompounds.Set(i, ASource.FCompounds.Get(i));
  for (int i = 0; i < kSpeciesCount; ++i) FSpecies.Set(i, ASource.FSpecies.Get(i));
  // The flags go with the kinds, which are the same in every record.
  for (int i = 0; i < kTransactionCount; ++i) FTransactions[i] = ASource.FTransactions[i];
}

// The flag lets GetChild tell the passing down of days from a real request, so that transaction
// nodes aren't made just to be given their days. It must be down again afterwards, because while
// it is up a transaction column may answer null.
void TStockSubData::SetDays(float ADays) {
  FPassingDays = true;
  TDataNode::SetDays(ADays);
  FPassingDays = false;
}

void TStockSubData::AddShare(const TDataNode& ASource, const TAddFromPass& APass) {
  const auto& source = SameShape<TStockSubData>(ASource);
  assert(HasPassDates(*this, source, APass));
  using TValues = TSimpleField::TValues;
  using TCompoundValues = TCompoundField::TValues;
  using TSpeciesValues = TStockSpeciesData::TValues;
  // No column changes the days of either record, so every column takes its share of them as the first does.
  const float days = GetDays(), sourceDays = source.GetDays();
  // Worked out once and used for all the transactions, since it depends on the pass and the two
  // lengths but not on the column.
  const TTransaction::TShare transactionShare = TTransaction::ShareOf(APass, days, sourceDays);
  // The transaction step is empty because the loop after the walk adds them; doing it in both
  // places would count each one twice. Species values take their share by days alone, so they
  // don't need the pass.
  Walk([&](int APlace) { FChildren.Get(APlace)->AddShare(*source.FChildren.Get(APlace), APass); },
       [&] {
         FSimples.Combine(source.FSimples, [&](TValues& AInto, const TValues& AFrom) {
           TSimpleField::AddShare(AInto, AFrom, APass, days, sourceDays);
         });
       },
       [&] {
         const TCompoundField::TShare share = TCompoundField::ShareOf(APass, days, sourceDays);
         FCompounds.Combine(source.FCompounds, [&](TCompoundValues& AInto, const TCompoundValues& AFrom) {
           TCompoundField::AddShare(AInto, AFrom, share);
         });
       },
       [&] {
         FSpecies.Combine(source.FSpecies, [&](TSpeciesValues& AInto, const TSpeciesValues& AFrom) {
           TStockSpeciesData::AddShare(AInto, AFrom, days, sourceDays);
         });
       },
       [](int /*APlace*/) {});
  // The transactions together, in one loop: no column reads another while they are combined.
  for (int i = 0; i < kTransactionCount; ++i) FTransactions[i].AddShare(source.FTransactions[i], transactionShare);
}

void TStockSubData::AddAdjacent(const TDataNode& ASource, bool AIsFirst, bool AIsLast) {
  const auto& source = SameShape<TStockSubData>(ASource);
  using TValues = TSimpleField::TValues;
  using TCompoundValues = TCompoundField::TValues;
  using TSpeciesValues = TStockSpeciesData::TValues;
  // The first and last flags go to the diets, compounds and transactions. Simple and species
  // values combine the same way at any position in a run, so they get neither flag.
  Walk([&](int APlace) { FChildren.Get(APlace)->AddAdjacent(*source.FChildren.Get(APlace), AIsFirst, AIsLast); },
       [&] {
         FSimples.Combine(source.FSimples,
                          [](TValues& AInto, const TValues& AFrom) { TSimpleField::AddAdjacent(AInto, AFrom); });
       },
       [&] {
         const float days = GetDays(), sourceDays = source.GetDays();
         FCompounds.Combine(source.FCompounds, [&](TCompoundValues& AInto, const TCompoundValues& AFrom) {
           TCompoundField::AddAdjacent(AInto, AFrom, days, sourceDays, AIsFirst, AIsLast);
         });
       },
       [&] {
         FSpecies.Combine(source.FSpecies, [](TSpeciesValues& AInto, const TSpeciesValues& AFrom) {
           TStockSpeciesData::AddAdjacent(AInto, AFrom);
         });
       },
       [&](int APlace) { FTransactions[APlace].AddAdjacent(source.FTransactions[APlace], AIsFirst, AIsLast); });
}

void TStockSubData::Clear() {
  Walk([&](int APlace) { FChildren.Get(APlace)->Clear(); }, [&] { FSimples.Clear(); }, [&] { FCompounds.Clear(); },
       [&] { FSpecies.Clear(); }, [&](int APlace) { FTransactions[APlace].Clear(); });
}

void TStockSubData::CopyFrom(const TDataNode& ASource) {
  const auto& source = SameShape<TStockSubData>(ASource);
  Walk([&](int APlace) { FChildren.Get(APlace)->CopyFrom(*source.FChildren.Get(APlace)); },
       [&] { FSimples.CopyFrom(source.FSimples); }, [&] { FCompounds.CopyFrom(source.FCompounds); },
       [&] { FSpecies.CopyFrom(source.FSpecies); },
       [&](int APlace) { FTransactions[APlace].CopyFrom(source.FTransactions[APlace]); });
}

// The record's days must still be the old length here, because the values are cut by the ratio of
// kept to old days. Keeping 10 of 30 days turns a species' 3000 head days into 1000, which reads
// as 100 a day again once the days are set to 10. Setting the days first would make that ratio 1
// and leave the species values uncut.
void TStockSubData::KeepFirst(float ADays) {
  Walk([&](int APlace) { FChildren.Get(APlace)->KeepFirst(ADays); },
       [&] {
         const float days = GetDays();
         FSimples.Change([&](TSimpleField::TValues& AValues) { TSimpleField::KeepFirst(AValues, ADays, days); });
       },
       [&] {
         const float days = GetDays();
         FCompounds.Change([&](TCompoundField::TValues& AValues) { TCompoundField::KeepFirst(AValues, ADays, days); });
       },
       [&] {
         const float days = GetDays();
         FSpecies.Change(
             [&](TStockSpeciesData::TValues& AValues) { TStockSpeciesData::KeepFirst(AValues, ADays, days); });
       },
       [&](int APlace) { FTransactions[APlace].KeepFirst(ADays, GetDays()); });
}

// ADays is the number of days kept at the end, not the number dropped. Splitting 30 days after the
// tenth takes KeepFirst(10) on one record and KeepLast(20) on the other, so 3000 species head days
// become 1000 and 2000 and the sum is kept. As in KeepFirst, the record must still have its old
// days.
void TStockSubData::KeepLast(float ADays) {
  Walk([&](int APlace) { FChildren.Get(APlace)->KeepLast(ADays); },
       [&] {
         const float days = GetDays();
         FSimples.Change([&](TSimpleField::TValues& AValues) { TSimpleField::KeepLast(AValues, ADays, days); });
       },
       [&] {
         const float days = GetDays();
         FCompounds.Change([&](TCompoundField::TValues& AValues) { TCompoundField::KeepLast(AValues, ADays, days); });
       },
       [&] {
         const float days = GetDays();
         FSpecies.Change(
             [&](TStockSpeciesData::TValues& AValues) { TStockSpeciesData::KeepLast(AValues, ADays, days); });
       },
       [&](int APlace) { FTransactions[APlace].KeepLast(ADays, GetDays()); });
}

// The days stay as they are, so a species' daily values change by the same factor as its totals.
void TStockSubData::ScaleBy(float AFactor) {
  Walk([&](int APlace) { FChildren.Get(APlace)->ScaleBy(AFactor); },
       [&] { FSimples.Change([&](TSimpleField::TValues& AValues) { TSimpleField::ScaleBy(AValues, AFactor); }); },
       [&] {
         FCompounds.Change([&](TCompoundField::TValues& AValues) { TCompoundField::ScaleBy(AValues, AFactor); });
       },
       [&] {
         FSpecies.Change([&](TStockSpeciesData::TValues& AValues) { TStockSpeciesData::ScaleBy(AValues, AFactor); });
       },
       [&](int APlace) { FTransactions[APlace].ScaleBy(AFactor); });
}

TDietField& TStockSubData::GetDemandByHousing(TIntakeHousing AHousing) const {
  switch (AHousing) {
    case ihAll: return GetDemandInclShed();
    case ihField: return GetDemandField();
    default: throw std::invalid_argument("invalid housing GetDemandByHousing");
  }
}

// A record of no days has a daily head count of 0 and so counts as empty.
bool TStockSubData::GetAny() const { return GetCompoundDaily(cmNumber, ppMean) > 0; }

// AWeight picks which weight is summed, so live, carcass and wool changes share one balance: what
// left or remained at the end, less what was there or came in. With 10000 initial, 2000 bought,
// 3000 sold and 11000 final, the change is 14000 - 12000 = 2000. Died and Adjust take no part, so
// the weight of animals that died shows as a loss.
float TStockSubData::WeightChange(float (TTransaction::*AWeight)() const) const {
  auto weight = [&](TTransactionKind AKind) { return (FTransactions[AKind].*AWeight)(); };
  const double out = static_cast<double>(weight(tkSold)) + weight(tkFinal) + weight(tkTransferOut) + weight(tkWeanOut);
  const double in = static_cast<double>(weight(tkInitial)) + weight(tkBought) + weight(tkTransferIn) + weight(tkWeanIn);
  return static_cast<float>(out - in);
}

float TStockSubData::GetLiveWtChange() const { return WeightChange(&TTransaction::GetTotLiveWt); }
float TStockSubData::GetCarcassWtChange() const { return WeightChange(&TTransaction::GetTotCarcWt); }
float TStockSubData::GetWoolWtChange() const { return WeightChange(&TTransaction::GetTotWoolWt); }

int TStockSubData::GetNonEmptyDays() const {
  // The record's parent holds it for a period or for a set, and the parent's own place tells
  // which. Without a parent, or with neither, the answer is 0.
  const TDataNode* owner = GetParent().Node;
  if (!owner) return 0;
  const TDataNodeParent& place = owner->GetParent();
  // Within one period the head count is a single mean, so either all its days count or none do.
  if (place.Period) return GetAny() ? place.Period->GetDays() : 0;
  if (!place.Set) return 0;
  int days = 0;
  // A summed record can't tell which of its periods were empty, so each period's own record is
  // asked, on-farm or all stock as this one is. Periods of 10, 5 and 15 days with 100, 0 and 40
  // head give 25 days.
  for (int i = 0; i < place.Set->GetCount(); ++i) {
    const auto* period = dynamic_cast<const TStockPeriod*>(place.Set->GetItem(i));
    if (period && period->GetData().ReadByLocation(FOnFarm ? ilOnFarm : ilAll).GetAny()) days += period->GetDays();
  }
  return days;
}

float TStockSubData::GetHeadCount(TPeriodPos APos) const {
  switch (APos) {
    case ppStart:
    case ppMean:
    case ppFinish: return GetCompoundDaily(cmNumber, APos);
  }
  // Reached only by a value outside the three positions; CompoundAt would read such a value as the
  // mean.
  return 0;
}

float TStockSubData::GetDenom(char ACode) const {
  // Head comes from this record's own Number column, so on-farm and all-stock records each divide
  // by their own animals. Other codes go to the base node.
  if (ACode == 'H') return GetCompoundDaily(cmNumber, ppMean);
  return TDataNode::GetDenom(ACode);
}
