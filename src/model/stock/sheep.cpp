/*
 * Extends the general mob with wool data and with shearing figures taken from its events. Fleece,
 * cost and income are not stored here: they are added up on each call by one shared walk over the
 * displayed shearing events, and the income and expense totals add them to the base mob's. Reading
 * depends on the file version, and shearings held in old records are converted into events as they
 * load.
 */
#include "model/stock/sheep.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_single.h"
#include "common/draw/tree_image.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mating_list.h"
#include "model/events/old_shear.h"
#include "model/events/shear.h"
#include "model/stock/breed_object.h"
#include "model/stock/kestrane_category.h"
#include "model/stock/livestock_tools.h"
#include "model/stock/mob_class.h"
#include "model/stock/sex_object.h"

namespace {

struct TSheepChild {
  int ID;
  const char* Name;
};

// The rows must stay in the order of the cases in GetChild, since both are reached by the same
// index less kChildCount.
constexpr TSheepChild kSheepChildren[TSheep::kSheepChildCount] = {
    {29, "OldShear1"}, {30, "OldShear2"}, {31, "AdjustWool"}, {32, "StartFwt"}, {33, "WoolType"}};

}  // namespace

TSheep::TSheep(TUndoObject* AParent)
    : TMob(AParent, spSheep),
      FAdjustWool(std::make_unique<TUndoSingle>(this)),
      FOldShear1(std::make_unique<TOldShear>(this)),
      FOldShear2(std::make_unique<TOldShear>(this)),
      FStartFwt(std::make_unique<TUndoSingle>(this)),
      FWoolType(std::make_unique<TUndoByte>(this)) {
  TMobClass& mobClass = GetMobClass();
  mobClass.GetSireBreed().SetBreed(OnUKFarm(this) ? brUKSheep1 : brRomney);
  // The dam breed is copied from the sire, so a new mob starts with both breeds equal.
  mobClass.GetDamBreed().SetBreed(mobClass.GetSireBreed().GetBreed());
  mobClass.GetSex().SetSex(sxEwe);
  mobClass.SetCategory(kcFlock);
  FWoolType->SetValue(wtCrossBred);
  FAdjustWool->SetValue(1.5f);
}

TSheep::~TSheep() = default;

float TSheep::GetAdjustWool() const { return FAdjustWool->GetValue(); }

// Accepts 0 to 2 inclusive. Any other value, NaN included, leaves the stored one as it was but
// still calls Change.
void TSheep::SetAdjustWool(float AValue) {
  if (AValue >= 0 && AValue <= 2)
    FAdjustWool->SetValue(AValue);
  else
    Change();
}

TWoolType TSheep::GetWoolType() const { return static_cast<TWoolType>(FWoolType->GetValue()); }

void TSheep::SetWoolType(TWoolType AValue) { FWoolType->SetValue(AValue); }

bool TSheep::GetWoolType(TWoolType& AType) const {
  AType = GetWoolType();
  return true;
}

float TSheep::GetStartFwt() const { return FStartFwt->GetValue(); }

// Visits the shearings in the displayed event set, skipping empty slots and null events. The class
// test comes before the cast, because the set can hold other kinds of event.
template <class F>
void TSheep::ForEachShearing(F AVisit) const {
  const TEventSet& display = GetEvents().GetDisplay();
  for (TMobEvent* event : display.GetEvents())
    if (event && !event->GetIsNull() && event->InheritsFrom(TShear::ClassInfo()))
      AVisit(static_cast<const TShear&>(*event));
}

// Takes the largest count, not the sum, so the same sheep shorn twice count once: shearings of 100
// and 80 give 100.
int32_t TSheep::GetNumberSheepShorn() const {
  int32_t most = 0;
  ForEachShearing([&most](const TShear& AShear) { most = std::max(most, AShear.GetBestNumberShorn()); });
  return most;
}

float TSheep::GetShearCost() const {
  double sum = 0;
  ForEachShearing([&sum](const TShear& AShear) { sum += AShear.GetTotalShearCost(); });
  return static_cast<float>(sum);
}

float TSheep::GetFleeceTotal() const {
  double sum = 0;
  ForEachShearing([&sum](const TShear& AShear) { sum += AShear.GetTotalFleece(); });
  return static_cast<float>(sum);
}

float TSheep::GetFleecePerHead() const {
  double fleece = 0, head = 0;
  ForEachShearing([&](const TShear& AShear) {
    fleece += AShear.GetTotalFleece();
    head += AShear.GetBestNumberShorn();
  });
  return head > 0 ? static_cast<float>(fleece / head) : 0;
}

float TSheep::GetWoolIncome() {
  double sum = 0;
  ForEachShearing([&sum](const TShear& AShear) { sum += AShear.GetTotalPrice(); });
  return static_cast<float>(sum);
}

float TSheep::GetExpenses() { return static_cast<float>(static_cast<double>(TMob::GetExpenses()) + GetShearCost()); }

float TSheep::GetIncome() { return static_cast<float>(static_cast<double>(TMob::GetIncome()) + GetWoolIncome()); }

void TSheep::DrawTreeIcon(TTreeImage& AImage) {
  // The outline repeats its first point at the end to close the shape.
  AImage.SetBitmap(DrawMobIcon(*this, {{1, 6},   {4, 3},   {6, 5},   {13, 5},  {14, 6},  {14, 9},  {13, 10},
                                       {13, 12}, {12, 13}, {11, 12}, {11, 11}, {10, 10}, {7, 10},  {6, 11},
                                       {6, 12},  {5, 13},  {4, 12},  {4, 8},   {3, 7},   {2, 7},   {1, 6}}));
}

int TSheep::GetAgeClass(int ACode) const { return SeasonAgeClass(*this, ACode); }

// Each table has five entries and is indexed unchecked, so the age band must lie in 0 to 4.
int TSheep::GetOverseerClass() const {
  const int band = OverseerAgeBand(*this);
  static constexpr int kEweMated[] = {5, 6, 3, 1, 0};
  static constexpr int kEweDry[] = {5, 6, 2, 4, 4};
  static constexpr int kRam[] = {5, 7, 2, 9, 9};
  static constexpr int kWether[] = {5, 6, 2, 8, 8};
  switch (GetMobClass().GetSex().GetSex()) {
    case sxEwe: {
      // Ewes with at least one mating use their own table: in band 2 they give 3, where other ewes
      // give 2.
      const TMatingList* matings = GetMatings();
      return matings && matings->Count() > 0 ? kEweMated[band] : kEweDry[band];
    }
    case sxRam:
    case sxMixedSheep: return kRam[band];
    case sxWether: return kWether[band];
    default: break;
  }
  return 0;
}

// The five sheep children follow those of TMob. Any index outside that range falls through to the
// base class.
TUndoObject* TSheep::GetChild(int AIndex) const {
  switch (AIndex - kChildCount) {
    case 0: return FOldShear1.get();
    case 1: return FOldShear2.get();
    case 2: return FAdjustWool.get();
    case 3: return FStartFwt.get();
    case 4: return FWoolType.get();
    default: break;
  }
  return TMob::GetChild(AIndex);
}

int TSheep::GetChildID(int AIndex) const {
  const int i = AIndex - kChildCount;
  return i >= 0 && i < kSheepChildCount ? kSheepChildren[i].ID : TMob::GetChildID(AIndex);
}

std::string TSheep::GetChildName(int AIndex) const {
  const int i = AIndex - kChildCount;
  return i >= 0 && i < kSheepChildCount ? kSheepChildren[i].Name : TMob::GetChildName(AIndex);
}

// The version tests decide which fields are present in the file, so each must agree with what that
// version wrote or every later read would be out of step.
void TSheep::ReadStream(TMemoryStream& AStream) {
  TMob::ReadStream(AStream);
  const int v = GetStreamVersion();
  if (v < 6114) {
    FOldShear1->ReadStream(AStream);
    FOldShear2->ReadStream(AStream);
    // The old records serve only as a buffer here; their content lives on as events.
    GetEvents().ConvertOldShears(*FOldShear1, *FOldShear2);
  }
  if (v < 6405) FStartFwt->ReadStream(AStream);
  FWoolType->ReadStream(AStream);
  if (v > 5170) FAdjustWool->ReadStream(AStream);
  // Replaces the factor just read. Files from 5171 to 6130 do contain one, so it still has to be
  // read to move the stream past it.
  if (v < 6131) FAdjustWool->SetValue(GetMixedAge() ? 1.1f : 1.5f);
  // Comes last, once the converted shearings are among the events.
  GetEvents().RefreshSets();
}

// Readers of files from 6405 on do not read the start fleece weight, so only the 6.3.71 layout carries it.
void TSheep::WriteStream(TMemoryStream& AStream) const {
  // The old shear records are not written, which matches the reader's expectation for versions
  // from 6114 on.
  TMob::WriteStream(AStream);
  if (GetLegacyLayout6371()) FStartFwt->WriteStream(AStream);
  FWoolType->WriteStream(AStream);
  FAdjustWool->WriteStream(AStream);
}
