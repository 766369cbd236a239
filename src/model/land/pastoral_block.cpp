/*
 * Ties a pastoral block's inputs (growth rates, crops, nitrogen, paddocks, covers) to the period
 * lists derived from them. The constructor gives those lists fill callbacks, and Touch and Change
 * mark them stale. Land periods are built from the block's own data, while model and stock periods
 * draw on the plan's results, found by walking up the parents. The block is stored as a versioned
 * legacy record, a tagged form, JSON or XML; the writers first bring the old covers and old
 * paddocks into line, and the readers resolve references afterwards.
 */
#include "model/land/pastoral_block.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/month_code.h"
#include "common/persist/derived_writes.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/suspend_guard.h"
#include "common/persist/tagged_scan.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_object_pointer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/daily_single.h"
#include "common/series/monthly_single.h"
#include "model/calendar/calendar.h"
#include "model/core/farm.h"
#include "model/core/farm_cloud_link.h"
#include "model/core/lifetime_id.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/core/plan_results_query.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/block_cover_event_list.h"
#include "model/land/block_list.h"
#include "model/land/cover_log.h"
#include "model/land/cover_log_list.h"
#include "model/land/cover_point.h"
#include "model/land/cover_point_b.h"
#include "model/land/decay_list.h"
#include "model/land/fertiliser_list.h"
#include "model/land/irrigation_list.h"
#include "model/land/model_state.h"
#include "model/land/nitrogen_list.h"
#include "model/land/old_nitrogen.h"
#include "model/land/pasture_site.h"
#include "model/land/overseer_block_fields.h"
#include "model/land/paddock.h"
#include "model/land/paddock1.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_list1.h"
#include "model/land/pasture_control.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type.h"
#include "model/land/pasture_type_list.h"
#include "model/land/utilisation.h"
#include "model/land/utilisation_list.h"
#include "model/periods/area_data.h"
#include "model/periods/compound_field.h"
#include "model/periods/feed_data.h"
#include "model/periods/growth_data.h"
#include "model/periods/land_data.h"
#include "model/periods/land_period.h"
#include "model/periods/land_period_list.h"
#include "model/periods/land_period_list_set.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period.h"
#include "model/periods/model_period_list.h"
#include "model/periods/pasture_data.h"
#include "model/periods/simple_field.h"
#include "model/periods/simple_field1.h"
#include "model/periods/stock_data.h"
#include "model/periods/stock_period.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/time_keeper.h"
#include "model/stock/constraint_list.h"

namespace {

// A name's position is its child index, so the order must match the cases of GetChild and the ids
// from PastoralChildID. A name inserted in the middle would shift the ones behind it onto other
// children.
const char* const kPastoralChildNames[TPastoralBlock::kChildCount] = {
    "Name",          "PGRDaily",        "PastureType",    "Utilisation", "CtrlPriority", "Crops",      "Fertilisers",
    "Nitrogen",      "Irrigation",      "Constraints",    "PaddocksOld", "InitialControl", "InitialPctGreen",
    "InitialPctDead", "Overseer",       "PGRComment",     "InitialFarmlet", "OldCovers", "Paddocks",  "Covers",
    "OldBlockType",  "Area",            "LifetimeID",     "SortIndex",   "Decay"};

// The tagged ids: the index up to 15, then 17-21 and 23-26 (16 and 22 are not used).
int PastoralChildID(int AIndex) { return AIndex < 16 ? AIndex : AIndex < 21 ? AIndex + 1 : AIndex + 2; }

// Legacy stream thresholds (file versions).
constexpr int kLeadingWord = 6302;  // above: a leading 4-byte word
constexpr int kOldAreaField = 5150;  // below: an 8-byte area field
constexpr int kDailyGrowth = 6408;  // from: the daily growth series and the irrigation
constexpr int kMonthlyGrowth = 6136;  // from: the monthly growth series with three parts
constexpr int kTwelveGrowth = 6112;  // from: twelve monthly singles, else 24 half-month singles
constexpr int kUtilisationPointer = 6336;  // from: the utilisation reference; below it the nitrogen lacks map positions
constexpr int kOldNitrogen = 5210;  // below: a skipped word and the 24 old nitrogen records
constexpr int kNitrogenList = 5200;  // above: the nitrogen list
constexpr int kPaddocksOld = 5140;  // above: the legacy paddocks
constexpr int kPaddocksOldChild = 10;  // the old-style paddock list's place among the children
constexpr int kInitialState = 6124;  // above: initial control and percents
constexpr int kWrappedCrops = 6204;  // below: wrapped crops are split and given map positions
constexpr int kFertilisers = 6305;  // above: the fertilisers and the two reserved integers
constexpr int kOverseer = 6361;  // above: the nutrient-model fields
constexpr int kPGRComment = 6370;  // above: the growth-rate note
constexpr int kOldNitrogenCount = 24;

// One of the three switches is enough. WriteStream then writes the growth as a monthly series and
// leaves out the irrigation, which is the layout ReadStream expects below kDailyGrowth.
bool SavingOlderLayout() { return GetLegacyLayout6371() || GetLegacyLayout645() || GetLegacyLayout646(); }

}  // namespace

// Builds the same block as the other constructor. Neither makes the old-style paddock list, which
// waits for GetPaddocksOld or ExpectStoredPaddocksOld.
TPastoralBlock::TPastoralBlock(TUndoObject* AParent, TToBeRead) : TPastoralBlock(AParent) {}

TPastoralBlock::TPastoralBlock(TUndoObject* AParent)
    : TBlock(AParent),
      FOldBlockType(std::make_unique<TUndoByte>(this)),
      FCrops(std::make_unique<TCropList>(this)),
      FCovers(std::make_unique<TCoverLog>(this, &TCoverPointB::ClassInfo())),
      FDecay(std::make_unique<TDecayList>(this)),
      FFertilisers(std::make_unique<TFertiliserList>(this)),
      FNitrogen(std::make_unique<TNitrogenList>(this)),
      FIrrigation(std::make_unique<TIrrigationList>(this)),
      FInitialControl(std::make_unique<TUndoSingle>(this)),
      FPGRComment(std::make_unique<TUndoString>(this)),
      FOldGrowth(std::make_unique<TMonthlySingle>(this)),
      FPGRDaily(std::make_unique<TDailySingle>(this)),
      FPastureType(std::make_unique<TUndoObjectPointer>(this)),
      FUtilisation(std::make_unique<TUndoObjectPointer>(this)),
      FControlPriority(std::make_unique<TUndoBoolean>(this)),
      FConstraints(std::make_unique<TConstraintList>(this)),
      FInitialPctGreen(std::make_unique<TUndoSingle>(this)),
      FInitialPctDead(std::make_unique<TUndoSingle>(this)),
      FLandPeriods(std::make_unique<TLandPeriodListSet>(this)),
      FReserved1(std::make_unique<TUndoInteger>(this)),
      FReserved2(std::make_unique<TUndoInteger>(this)),
      FModelPeriods(std::make_unique<TModelPeriodList>(this)),
      FModelPeriods2(std::make_unique<TModelPeriodList>(this)),
      FStockPeriods(std::make_unique<TStockPeriodList>(this)),
      FModelState(std::make_unique<TModelState>(this)),
      FOverseer(std::make_unique<TOverseerBlockFields>(this)),
      FPaddocks(std::make_unique<TPaddockList>(this)),
      FOldCovers(std::make_unique<TBlockCoverEventList>(this)) {
  FPGRDaily->SetCarryFwd(false);
  // Three parts a month, matching the parts 1 to 3 by which the daily growth series is read and
  // written here.
  FOldGrowth->SetSubCount(3);
  FInitialControl->SetValue(1);
  // A negative percent means not given. GetInitialPctGreen and GetInitialPctDead replace it with a
  // figure from the pasture type when first asked.
  FInitialPctGreen->SetValue(-1);
  FInitialPctDead->SetValue(-1);
  // The callbacks hold a bare pointer to the block. The lists are its own members, so they go when
  // the block goes.
  FLandPeriods->SetOnFill([this](TPeriodList& AList) { FillLandPeriods(AList); });
  FModelPeriods->SetOnFill([this](TPeriodList& AList) { RunModel(AList); });
  FModelPeriods->SetFarm(GetFarm());
  FModelPeriods2->SetOnFill([this](TPeriodList& AList) { FillModelPeriods2(AList); });
  FModelPeriods2->SetFarm(GetFarm());
  FStockPeriods->SetOnFill([this](TPeriodList& AList) { FillStockPeriods(AList); });
  FStockPeriods->SetAreaSource(this);
  // The block log lists its paddocks' logs below it; no block lies below a block.
  FCovers->PaddocksList().SetOnBuild([this](TCoverLogList& AList) {
    AList.Clear();
    // The list receives pointers to logs the paddocks own. It is emptied and built anew from the
    // paddocks present at that moment.
    for (int i = 0; i < FPaddocks->GetCount(); ++i) AList.Add(&FPaddocks->GetPaddock(i)->GetCovers());
  });
  FCovers->BlocksList().SetOnBuild([](TCoverLogList& AList) { AList.Clear(); });
  // A block outside a TFarm keeps its pasture type and utilisation unset here; the Resolve methods
  // look for the farm again.
  if (auto* farm = dynamic_cast<TFarm*>(GetFarm())) {
    TPastureTypeList& types = farm->GetPastureTypes();
    FPastureType->SetDataList(&types);
    // The second type is the default. A farm with fewer than two types leaves the choice to
    // ResolvePastureType, which accepts a single one.
    if (types.GetCount() >= 2) FPastureType->SetObject(types.GetItem(1));
    TUtilisationList& utilisations = farm->GetUtilisations();
    FUtilisation->SetDataList(&utilisations);
    // The utilisation named "100%" is preferred, then the first of the list. With an empty list
    // the reference is set to null.
    TUndoObject* chosen = nullptr;
    for (int i = 0; i < utilisations.GetCount() && !chosen; ++i)
      if (utilisations.GetUtilisation(i)->GetName() == "100%") chosen = utilisations.GetItem(i);
    if (!chosen && utilisations.GetCount() > 0) chosen = utilisations.GetItem(0);
    FUtilisation->SetObject(chosen);
  }
}

TPastoralBlock::~TPastoralBlock() = default;

// Looks ahead in a tagged form without consuming it: the position is put back whether the child
// was found, was absent, or the scan failed with a read error. A failed scan counts as absent.
bool TPastoralBlock::HoldsPaddocksOld(TMemoryStream& AStream) const {
  const size_t start = AStream.Position();
  bool held = false;
  try {
    held = TaggedFormHoldsChild(AStream, GetChildID(kPaddocksOldChild), [](TMemoryStream&) { return true; });
  } catch (const TReadError&) {
    held = false;
  }
  AStream.SetPosition(start);
  return held;
}

TUndoList* TPastoralBlock::GetPaddockList() const { return FPaddocks.get(); }

uint8_t TPastoralBlock::GetOldBlockType() const { return FOldBlockType->GetValue(); }

void TPastoralBlock::SetOldBlockType(uint8_t AValue) { FOldBlockType->SetValue(AValue); }

TDailySingle& TPastoralBlock::CreatePGRTemp() {
  // The series has no parent, so edits of it do not reach the block. A second call returns the
  // same series with its contents, and FreePGRTemp ends the life of any reference handed out.
  if (!FPGRTemp) FPGRTemp = std::make_unique<TDailySingle>(nullptr);
  return *FPGRTemp;
}

void TPastoralBlock::FreePGRTemp() { FPGRTemp.reset(); }

TPastureType* TPastoralBlock::GetPastureType() const {
  return static_cast<TPastureType*>(FPastureType->GetObject());
}

void TPastoralBlock::SetPastureType(TPastureType* AValue) {
  if (GetPastureType() != AValue) FPastureType->SetObject(AValue);
}

TUtilisation* TPastoralBlock::GetUtilisation() const { return static_cast<TUtilisation*>(FUtilisation->GetObject()); }

void TPastoralBlock::SetUtilisation(TUtilisation* AValue) {
  if (GetUtilisation() != AValue) FUtilisation->SetObject(AValue);
}

bool TPastoralBlock::GetControlPriority() const { return FControlPriority->GetValue(); }

void TPastoralBlock::SetControlPriority(bool AValue) { FControlPriority->SetValue(AValue); }

std::string TPastoralBlock::GetPGRComment() const { return FPGRComment->GetValue(); }

void TPastoralBlock::SetPGRComment(std::string_view AValue) { FPGRComment->SetValue(AValue); }

bool TPastoralBlock::GetEditDecay() const {
  const TPastureType* type = GetPastureType();
  return type && type->GetEditDecay();
}

float TPastoralBlock::GetControlPct(float ACover, float APct) const {
  const TPastureType* type = GetPastureType();
  if (!type) return APct;
  // The pasture type can only lower the percent. If its control gives 65 for this cover, a
  // requested 80 becomes 65 and a requested 50 stays 50.
  return std::min(APct, type->GetControl().CtrlPct(ACover));
}

float TPastoralBlock::GetInitialControl() const { return FInitialControl->GetValue(); }

void TPastoralBlock::SetInitialControl(float AValue) {
  // Differences below 0.0005 are treated as no edit: 0.8003 over a stored 0.8 changes nothing and
  // sends no notice.
  if (std::fabs(double{AValue} - FInitialControl->GetValue()) < 0.0005) return;
  if (AValue >= 0 && AValue <= 1)
    FInitialControl->SetValue(AValue);
  else
    Change();  // the views show the stored value again
}

// Makes the list on first use, even from a const caller, so merely reading it may create the 15
// default paddocks. It is created empty and filled in a second step because the notices can be
// silenced only on an object that already exists.
TPaddockList1& TPastoralBlock::GetPaddocksOld() const {
  if (!FPaddocksOld) {
    auto list = std::make_unique<TPaddockList1>(const_cast<TPastoralBlock*>(this), TPaddockList1::TEmpty());
    {
      // The list stood for these paddocks before it was made: making it changes nothing anyone hears of.
      const TSuppressedNotices quiet(*list);
      list->AddDefaultPaddocks();
    }
    FPaddocksOld = std::move(list);
    // A list made after the block's SaveSnapshot was not there to take part in it, so it takes its
    // own snapshot here, with the default paddocks in place.
    if (FArmed) FPaddocksOld->SaveSnapshot();
  }
  return *FPaddocksOld;
}

// Prepares an empty list for paddocks about to be read, which saves building 15 defaults that the
// reader would clear at once. A list that already exists is left as it is, contents included.
void TPastoralBlock::ExpectStoredPaddocksOld() {
  if (FPaddocksOld) return;
  FPaddocksOld = std::make_unique<TPaddockList1>(this, TPaddockList1::TEmpty());
  if (FArmed) FPaddocksOld->SaveSnapshot();
}

// Lets a caller learn that the list does not exist yet without going through GetChild, whose case
// for this index would make it.
bool TPastoralBlock::IsChildUnmade(int AIndex) const {
  return (AIndex == kPaddocksOldChild && !FPaddocksOld) || TBlock::IsChildUnmade(AIndex);
}

// Any stored form offered for the unmade list, the empty one included, is read into the default list made for it, as
// when the list was made with the block.
bool TPastoralBlock::KeepsUnmadeChild(int AIndex) const {
  return (AIndex == kPaddocksOldChild && !FPaddocksOld) || TBlock::KeepsUnmadeChild(AIndex);
}

void TPastoralBlock::SaveSnapshot() {
  // Set before the base call, so that an old paddock list made during that call is given a
  // snapshot too.
  FArmed = true;
  TBlock::SaveSnapshot();
}

// Goes through GetPaddocksOld, so a read can make the list. Fresh default paddocks answer 1000 kg
// DM/ha.
float TPastoralBlock::GetInitialCover() const { return GetPaddocksOld().GetInitialCover(); }

void TPastoralBlock::SetInitialCover(float AValue) { GetPaddocksOld().SetInitialCover(AValue); }

namespace {

// The calendar month of the run's first month; 1 without a calendar.
int FirstRunCalMonth(const TCalendar* ACal) {
  if (!ACal) return 1;
  const TMonth* first = ACal->GetRun().GetMonths().GetFirst();
  return first ? first->GetMonth() : 1;
}

// A starting percent the model derives for a block without one: kept with the block (and saved with it), but without
// an undo record and without a change notice, so that reading the block leaves the farm unmodified.
void DeriveValue(TUndoSingle& ALeaf, float AValue) {
  const TDerivedWrites derived;
  const TSuppressedNotices quiet(ALeaf);
  ALeaf.SetValue(AValue);
}

}  // namespace

// The first call on a block without a percent derives one from the pasture type for the run's
// first calendar month and stores it. Later calls return that stored figure, even if the pasture
// type has been changed since. Without a pasture type the negative marker is returned, so callers
// must be ready for a value below 0.
float TPastoralBlock::GetInitialPctGreen() {
  if (FInitialPctGreen->GetValue() < 0) {
    if (const TPastureType* type = GetPastureType())
      DeriveValue(*FInitialPctGreen, type->GetControlled().GetGreen(FirstRunCalMonth(GetCal()), 0));
  }
  return FInitialPctGreen->GetValue();
}

float TPastoralBlock::GetInitialPctDead() {
  if (FInitialPctDead->GetValue() < 0) {
    if (const TPastureType* type = GetPastureType())
      DeriveValue(*FInitialPctDead, type->GetControlled().GetDead(FirstRunCalMonth(GetCal()), 0));
  }
  return FInitialPctDead->GetValue();
}

void TPastoralBlock::TakeInitialPcts(float AGreen, float ADead) {
  // The guards last until the method returns and so cover both setters, including the correction
  // one setter may make to the other's value.
  const TDerivedWrites derived;
  const TSuppressedNotices quietGreen(*FInitialPctGreen);
  const TSuppressedNotices quietDead(*FInitialPctDead);
  // The order matters when the two exceed 100: the second setter takes the excess from the first
  // value. Green 70 and dead 40 end as green 60 and dead 40.
  SetInitialPctGreen(AGreen);
  SetInitialPctDead(ADead);
}

// Stem is not stored; it is what green and dead leave of 100. Green 60 and dead 15 give 25. The
// setters use a negative result as the sign that the two add up to too much.
float TPastoralBlock::GetInitialPctStem() {
  return static_cast<float>(100 - (double{GetInitialPctGreen()} + GetInitialPctDead()));
}

void TPastoralBlock::SetInitialPctGreen(float AValue) {
  // The comparison calls the getter, so a missing percent is derived before it is replaced.
  // Changes below 0.05 and values outside 0 to 100 are dropped without a notice.
  if (std::fabs(double{AValue} - GetInitialPctGreen()) < 0.05 || AValue < 0 || AValue > 100) return;
  FInitialPctGreen->SetValue(AValue);
  const float stem = GetInitialPctStem();
  // The stem is negative here, so adding it lowers the dead percent by the excess. Green raised to
  // 90 beside dead 15 gives a stem of -5 and leaves dead at 10.
  if (stem < 0) FInitialPctDead->SetValue(static_cast<float>(double{GetInitialPctDead()} + stem));
}

void TPastoralBlock::SetInitialPctDead(float AValue) {
  if (std::fabs(double{AValue} - GetInitialPctDead()) < 0.05 || AValue < 0 || AValue > 100) return;
  FInitialPctDead->SetValue(AValue);
  const float stem = GetInitialPctStem();
  // The mirror of the step in SetInitialPctGreen: here green gives way to dead.
  if (stem < 0) FInitialPctGreen->SetValue(static_cast<float>(double{GetInitialPctGreen()} + stem));
}

int TPastoralBlock::GetReserved(int AIndex) const {
  // Any index other than 0 answers with the second integer.
  return AIndex == 0 ? FReserved1->GetValue() : FReserved2->GetValue();
}

// Tries the stored reference first and falls back to a default only when it leads to no type.
// After this call a block in a farm has a pasture type unless even the loaded defaults are empty
// or the reference cannot be resolved.
void TPastoralBlock::ResolvePastureType() {
  FPastureType->Resolve();
  if (GetPastureType()) return;
  auto* farm = dynamic_cast<TFarm*>(GetFarm());
  if (!farm) return;
  TPastureTypeList& types = farm->GetPastureTypes();
  FPastureType->SetDataList(&types);
  // Loading the defaults changes the farm's shared list, so it is done only when that list has
  // nothing in it.
  if (types.GetCount() == 0) types.LoadDefaults();
  if (types.GetCount() == 0) return;
  // Index 1 is the same default the constructor takes; a list of one type has only index 0.
  FPastureType->SetPIndex(types.GetCount() == 1 ? 0 : 1);
  FPastureType->Resolve();
}

void TPastoralBlock::ResolveUtilisation() {
  // A block made outside a farm has no list to look in yet. The list must be set before Resolve,
  // which has nothing to search without it.
  if (!FUtilisation->GetDataList())
    if (auto* farm = dynamic_cast<TFarm*>(GetFarm())) FUtilisation->SetDataList(&farm->GetUtilisations());
  FUtilisation->Resolve();
}

// Crops and nitrogen refer to paddocks of the block, so this has to run after the paddock list has
// its final contents.
void TPastoralBlock::ResolvePaddocks() {
  FCrops->ResolvePaddocks();
  FNitrogen->ResolvePaddocks();
}

void TPastoralBlock::Touch() {
  FLandPeriods->Touch();
  TouchAllButLand();
}

// Leaves the land periods standing and marks only the lists that depend on model or plan results.
void TPastoralBlock::TouchAllButLand() {
  FModelPeriods2->Touch();
  FStockPeriods->Touch();
  FModelPeriods->Touch();
}

// With the callback removed, a request for the model periods cannot start RunModel from inside a
// run that is already going on. PostModel must follow, or the list is left without a way to fill
// itself.
void TPastoralBlock::PreModel() { FModelPeriods->SetOnFill(nullptr); }

void TPastoralBlock::PostModel() {
  FModelPeriods->SetOnFill([this](TPeriodList& AList) { RunModel(AList); });
}

float TPastoralBlock::GetGrowthRate(int ACode, int APart) const { return FPGRDaily->GetDailyByMonth(ACode, APart); }

void TPastoralBlock::ApplySite(const TPastureSite& ASite) {
  const TCalendar* cal = GetCal();
  if (!cal) return;
  // Holds the block suspended for the whole loop, which makes three writes for every month of the
  // run, and releases it on return.
  const TSuspendGuard guard(this);
  const TMonthList& months = cal->GetRun().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    for (int part = 1; part <= 3; ++part)
      FPGRDaily->SetDailyByMonth(code, part, ASite.GetByMonth(MonthCodeMonth(code), part));
  }
}

// A cover from the log takes precedence over the modelled one. A logged mass of 0 does not count
// and falls through to the finish cover of the model period; with no such period the answer is 0.
float TPastoralBlock::GetDisplayEndCover(int ACode, int APart) {
  if (FCovers->GetAnyByEndMonth(ACode, APart)) {
    const float mass = FCovers->GetCoverByEndMonth(ACode, APart);
    if (mass > 0) return mass;
  }
  const TModelPeriodSet* set = FModelPeriods->GetMonthByCode(ACode, APart);
  return set ? set->GetData().GetPasture().GetFinishCover() : 0;
}

void TPastoralBlock::MoveYear(int AYears) {
  FPGRDaily->MoveYear(AYears);
  FCrops->MoveYear(AYears);
  FNitrogen->MoveYear(AYears);
  FIrrigation->MoveYear(AYears);
  FDecay->MoveYear(AYears);
}

void TPastoralBlock::DropAfter(int ACode) {
  FPGRDaily->DropAfter(ACode);
  FCrops->DropAfter(ACode);
  FNitrogen->DropAfter(ACode);
  FIrrigation->DropAfter(ACode);
  FDecay->DropAfter(ACode);
}

void TPastoralBlock::DropBefore(int ACode) {
  FPGRDaily->DropBefore(ACode);
  FCrops->DropBefore(ACode);
  FNitrogen->DropBefore(ACode);
  FIrrigation->DropBefore(ACode);
  FDecay->DropBefore(ACode);
}

// AValue is written only when true is returned. BeforeExtend relies on this: it starts its parts
// at 0 and ignores the result.
bool TPastoralBlock::GetModelPotentialGrowth(int ACode, int APart, float& AValue) const {
  const TModelPeriodSet* set = FModelPeriods2->GetMonthByCode(ACode, APart);
  if (!set) return false;
  AValue = set->GetData().GetPasture().GetGrowth().GetDailyPerFarmHa(pgrPot2);
  return true;
}

// Captures the block's modelled potential growth for the months of its run, so that Extend on
// another block can read it. The series is created once and reused; a further call writes the
// months of the current run over it.
void TPastoralBlock::BeforeExtend() {
  if (!FExtendGrowth) {
    FExtendGrowth = std::make_unique<TMonthlySingle>(this);
    FExtendGrowth->SetSubCount(3);
  }
  const TCalendar* cal = GetCal();
  if (!cal) return;
  const TMonthList& months = cal->GetRun().GetMonths();
  for (int i = 0; i < months.GetCount(); ++i) {
    const int code = months.GetMonth(i)->GetCode();
    float parts[3] = {0, 0, 0};
    for (int s = 0; s < 3; ++s) GetModelPotentialGrowth(code, s + 1, parts[s]);
    // Three equal parts are stored as one value for the month. Extend asks whether a month has
    // parts of its own, and this keeps a uniform month from looking divided.
    if (parts[0] == parts[1] && parts[1] == parts[2])
      FExtendGrowth->SetByCode(code, parts[0]);
    else
      for (int s = 0; s < 3; ++s) FExtendGrowth->SetByCode1(code, s + 1, parts[s]);
  }
}

// Fills the last AMonths months of this block from the template block named beforehand in
// FExtendTemplate; without one nothing happens. The template's growth is captured here if
// BeforeExtend has not run on it.
void TPastoralBlock::Extend(int AMonths) {
  TPastoralBlock* source = FExtendTemplate;
  if (!source) return;
  if (!source->FExtendGrowth) source->BeforeExtend();
  FDecay->Extend(*source->FDecay, AMonths);
  const TCalendar* cal = GetCal();
  const TCalendar* sourceCal = source->GetCal();
  if (cal && sourceCal) {
    const TMonthList& months = cal->GetRun().GetMonths();
    const TMonthlySingle& growth = *source->FExtendGrowth;
    // In a run of 36 months extended by 12 the loop covers indexes 24 to 35. The lower bound of 0
    // guards against an AMonths longer than the run.
    for (int i = std::max(0, months.GetCount() - AMonths); i < months.GetCount(); ++i) {
      const TMonth& month = *months.GetMonth(i);
      // The growth comes from the template's second last month with the same calendar month. If
      // its run has no such month, the growth already in place stays.
      const TMonth* from = sourceCal->GetRun().GetSecondLastByCalMonth(month.GetMonth());
      if (!from) continue;
      const int code = from->GetCode();
      if (growth.AnyNonZeroSubCodes(code)) {
        for (int s = 1; s <= 3; ++s) FPGRDaily->SetDailyByMonth(month.GetCode(), s, growth.GetByCode1(code, s));
      } else {
        // Part 0 addresses the month as a whole, in contrast to the parts 1 to 3 above.
        FPGRDaily->SetDailyByMonth(month.GetCode(), 0, growth.GetByCode(code));
      }
    }
  }
  FCrops->Extend(*source->FCrops, AMonths);
  FNitrogen->Extend(*source->FNitrogen, AMonths);
  FIrrigation->Extend(*source->FIrrigation, AMonths);
  FLandPeriods->Touch();
}

std::string TPastoralBlock::GetCaption() const {
  const TPlan* plan = TPlan::GetOwnerPlan(this);
  return (plan ? plan->GetCaption() : std::string()) + " : " + GetName();
}

std::string TPastoralBlock::GetIDString() const {
  const TUndoObject* list = GetParent();
  const auto* owner = dynamic_cast<const TUndoList*>(list);
  // The number is the block's place in its parent list, so it changes when blocks are moved or
  // removed. A parent that is no list gives B0.
  return 'B' + std::to_string(owner ? owner->IndexOf(this) : 0);
}

// A farm linked to a cloud model scales only a plan of several pastoral blocks; the link's answer comes with the
// cloud link's model question.
// A farm linked to a cloud model scales its blocks only when its plan holds more than one pastoral block.
bool TPastoralBlock::GetCanScale() const {
  auto* farm = dynamic_cast<TFarm*>(GetFarm());
  if (!farm || !FarmCloudHasModel(*farm)) return true;
  const TPlanList& plans = farm->GetPlans();
  // The farm's last plan is the one examined, and a farm without plans answers no.
  return plans.GetCount() > 0 && plans.GetPlan(plans.GetCount() - 1)->GetBlockCount(0) > 1;
}

// Picks the quantity by which a result is divided, from the code of its unit: the block's area,
// the average land area between two dates, an average stock number, or 1 for a plain total. An
// unknown code gives 0, and averages may too, so the result must be tested before dividing.
float TPastoralBlock::GetDenom(char ACode, int ADate1, int ADate2, int AUnit) {
  switch (ACode) {
    case 'A':
    case 'F':
      return GetArea();
    case 'E':
    case 'G': {
      TLandPeriodList* list = FLandPeriods->GetByUnit(AUnit);
      // A unit without a land period list has no area to average and yields 0.
      return list ? list->AvgAreaBetween(ACode, ADate1, ADate2) : 0;
    }
    case 'B':
    case 'D':
    case 'H':
    case 'M':
    case 'N':
    case 'S':
    case 'X':
      return FStockPeriods->AvgNumberBetween(ACode, ADate1, ADate2, true);
    case 'T':
      return 1;
    default:
      return 0;
  }
}

float TPastoralBlock::GetCoverLogAreaOn(int ADay) {
  // Crops that take up more than the block's area would make the difference negative, so it is
  // held at 0.
  return std::max(0.0f, static_cast<float>(double{GetArea()} - FCrops->CropAreaOn1(ADay)));
}

// The search starts at the parent, so that the block does not answer for itself. The methods below
// pass their questions on to the owner found here and give a neutral answer when there is none.
TCoverLogOwner* TPastoralBlock::Above() const { return TCoverLogOwner::Find(GetParent()); }

TCoverLog* TPastoralBlock::GetParentLog() const { return GetFarmLog(); }

TCoverLog* TPastoralBlock::GetFarmLog() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetFarmLog() : nullptr;
}

TCoverEventList* TPastoralBlock::GetCoverEvents() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetCoverEvents() : nullptr;
}

int TPastoralBlock::GetPastoralLogCount() const {
  const TCoverLogOwner* above = Above();
  return above ? above->GetPastoralLogCount() : 0;
}

TCoverLog* TPastoralBlock::GetPastoralLog(int AIndex) const {
  const TCoverLogOwner* above = Above();
  // There is no log to return, so this forwarder throws where the others answer null, 0 or false.
  // A loop bounded by GetPastoralLogCount does not get here, as that count is 0 in the same
  // situation.
  if (!above) throw std::out_of_range("The block lies in no plan.");
  return above->GetPastoralLog(AIndex);
}

TCalendar* TPastoralBlock::GetCoverCalendar() const {
  const TCoverLogOwner* above = Above();
  // A block outside a plan falls back on its own calendar rather than on null.
  return above ? above->GetCoverCalendar() : GetCal();
}

bool TPastoralBlock::GetHasOwnPaddocks() const {
  const TCoverLogOwner* above = Above();
  return above && above->GetHasOwnPaddocks();
}

TPaddockList* TPastoralBlock::GetPaddockListByBlockName(std::string_view AName) {
  TCoverLogOwner* above = Above();
  return above ? above->GetPaddockListByBlockName(AName) : nullptr;
}

// Returns copies of the start day and areas of the land periods, so the result stays usable after
// the period list is rebuilt.
std::vector<TLandPeriodAreas> TPastoralBlock::GetLandPeriodAreas() {
  std::vector<TLandPeriodAreas> result;
  TLandPeriodList& list = *FLandPeriods->GetAllUnits();
  const int count = list.Count();
  result.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    const TLandPeriod& period = *list.GetPeriod(i);
    const TAreaData& area = period.GetData().GetArea();
    result.push_back({period.GetStartDateInt(), area.GetNitrogen(), area.GetCrop(), area.GetRawCrop()});
  }
  return result;
}

bool TPastoralBlock::GetUnitFacts(TAllocationKind AKind, int AUnit, std::vector<TUnitFacts>& AFacts) {
  // For other kinds AFacts is left as it was passed in; for land one entry is appended and nothing
  // is removed.
  if (AKind != akLand) return false;
  TAllocationCache& all = GetAllocation().GetAll();
  AFacts.push_back({all.GetIncludes(AUnit), all.Exclusive()});
  return true;
}

float TPastoralBlock::GetSourceFarmArea(int /*AUnit*/) { return GetAreaFarm(); }

float TPastoralBlock::GetSourceTotalArea(int /*AUnit*/) { return GetArea(); }

TLandPeriodList* TPastoralBlock::GetSourceLandList(int AUnit) { return FLandPeriods->GetByUnit(AUnit); }

// Walks up from the parent to the nearest object that can answer for the plan's results. The block
// gets null when it stands outside a plan, and the fill methods then leave their lists empty.
TPlanResultsQuery* TPastoralBlock::FindResults() const {
  for (const TUndoObject* o = GetParent(); o; o = o->GetParent())
    if (auto* query = dynamic_cast<const TPlanResultsQuery*>(o)) return const_cast<TPlanResultsQuery*>(query);
  return nullptr;
}

void TPastoralBlock::Change() {
  // Members announce changes while the block is being built, before the lists exist.
  if (FLandPeriods) FLandPeriods->Touch();
  if (FModelPeriods2) FModelPeriods2->Touch();
  // Called last, so that whoever hears the notice finds these lists already marked stale.
  TBlock::Change();
}

void TPastoralBlock::Assign(const TUndoObject& ASource) {
  TBlock::Assign(ASource);
  // The copied crops and nitrogen must find their paddocks in this block's list, so they are
  // resolved once the base has copied the children.
  ResolvePaddocks();
}

TUndoObject* TPastoralBlock::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return GetNameLeaf();
    case 1:
      return FPGRDaily.get();
    case 2:
      return FPastureType.get();
    case 3:
      return FUtilisation.get();
    case 4:
      return FControlPriority.get();
    case 5:
      return FCrops.get();
    case 6:
      return FFertilisers.get();
    case 7:
      return FNitrogen.get();
    case 8:
      return FIrrigation.get();
    case 9:
      return FConstraints.get();
    case kPaddocksOldChild:
      // Fetching this child makes the list if it is not there. Code that only wants to know
      // whether it exists should ask IsChildUnmade.
      return &GetPaddocksOld();
    case 11:
      return FInitialControl.get();
    case 12:
      return FInitialPctGreen.get();
    case 13:
      return FInitialPctDead.get();
    case 14:
      return FOverseer.get();
    case 15:
      return FPGRComment.get();
    case 16:
      return &InitialUnitChild();
    case 17:
      return FOldCovers.get();
    case 18:
      return FPaddocks.get();
    case 19:
      return FCovers.get();
    case 20:
      return FOldBlockType.get();
    case 21:
      return &AreaChild();
    case 22:
      return &GetLifetimeID();
    case 23:
      return &SortIndexChild();
    case 24:
      return FDecay.get();
    default:
      return nullptr;
  }
}

// The id identifies a child in the tagged form and differs from the index after 15: index 16 has
// id 17, index 20 has 21, index 21 has 23 and index 24 has 26. Changing the mapping would attach
// stored data to the wrong child.
int TPastoralBlock::GetChildID(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? PastoralChildID(AIndex) : TBlock::GetChildID(AIndex);
}

std::string TPastoralBlock::GetChildName(int AIndex) const {
  return AIndex >= 0 && AIndex < kChildCount ? kPastoralChildNames[AIndex] : TBlock::GetChildName(AIndex);
}

TJSONObject* TPastoralBlock::GetChildEx(int AIndex) const {
  if (AIndex != 0) return TBlock::GetChildEx(AIndex);
  // The all-units list is filled first; the set then holds its periods.
  FLandPeriods->GetAllUnits()->RunIfNeeded();
  return FLandPeriods.get();
}

std::string TPastoralBlock::GetChildNameEx(int AIndex) const {
  return AIndex == 0 ? "LandPeriods" : TBlock::GetChildNameEx(AIndex);
}

// The legacy record, by the version of the file being read (V):
//   V > 6302: 4 bytes (0)          name                       V < 5150: 8 bytes of an old area
//   growth: V >= 6408 the daily series; 6136-6407 the monthly series in thirds; 6112-6135 twelve singles, January to
//     December; below, 24 half-month singles (each month the mean of its pair)
//   pasture type index             V >= 6336: utilisation index (below: the farm's first)       V < 5210: 4 bytes
//   control priority   crops       V > 5200: nitrogen          V >= 6408: irrigation           constraints
//   V < 5210: 24 old nitrogen records                           V > 5140: legacy paddocks
//   V > 6124: initial control, percent green, percent dead
//   V > 6305: fertilisers and two reserved integers             V > 6361: nutrient-model fields
//   V > 6370: growth-rate note
void TPastoralBlock::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // The legacy record carries no lifetime id, so one left from before the read must not remain.
  GetLifetimeID().Clear();
  if (v > kLeadingWord) AStream.ReadInt32();
  // TStoreObject's reader is called directly, passing over TBlock's: the record holds the name at
  // this point, and the area is set at the end.
  TStoreObject::ReadStream(AStream);
  if (v < kOldAreaField) AStream.Seek(8);
  if (v >= kDailyGrowth)
    FPGRDaily->ReadStream(AStream);
  else
    ReadOldGrowth(AStream, v);
  FPastureType->ReadStream(AStream);
  if (v >= kUtilisationPointer) {
    FUtilisation->ReadStream(AStream);
    // The index just read means nothing until it is looked up in the farm's list.
    ResolveUtilisation();
  } else if (auto* farm = dynamic_cast<TFarm*>(GetFarm())) {
    TUtilisationList& utilisations = farm->GetUtilisations();
    FUtilisation->SetDataList(&utilisations);
    // These files store no utilisation, and the first of the list is taken whatever its name,
    // unlike the "100%" preferred for a new block.
    FUtilisation->SetObject(utilisations.GetCount() > 0 ? utilisations.GetItem(0) : nullptr);
  }
  if (v < kOldNitrogen) AStream.Seek(4);
  FControlPriority->ReadStream(AStream);
  FCrops->ReadStream(AStream);
  if (v > kNitrogenList) FNitrogen->ReadStream(AStream);
  if (v >= kDailyGrowth) FIrrigation->ReadStream(AStream);
  FConstraints->ReadStream(AStream);
  if (v < kOldNitrogen) {
    // The records are read only to move the stream past them. The same local object takes all 24
    // and is then dropped.
    TOldNitrogen old(nullptr);
    for (int i = 0; i < kOldNitrogenCount; ++i) old.ReadStream(AStream);
  }
  // GetPaddocksOld supplies the list to read into, made with defaults if it is not there yet.
  if (v > kPaddocksOld) GetPaddocksOld().ReadStream(AStream);
  if (v > kInitialState) {
    FInitialControl->ReadStream(AStream);
    FInitialPctGreen->ReadStream(AStream);
    FInitialPctDead->ReadStream(AStream);
  }
  // Runs after the crops have been read, and duplicates the wrapped ones first so that the new
  // crops also receive map positions.
  if (v < kWrappedCrops) {
    FCrops->DuplicateWrappedCrops();
    FCrops->SetDefaultMapPositions();
  }
  if (v < kUtilisationPointer) FNitrogen->SetDefaultMapPositions();
  if (v > kFertilisers) {
    FFertilisers->ReadStream(AStream);
    FReserved1->ReadStream(AStream);
    FReserved2->ReadStream(AStream);
  }
  if (v > kOverseer) FOverseer->ReadStream(AStream);
  if (v > kPGRComment) FPGRComment->ReadStream(AStream);
  // The record holds no cover log, so the log is filled from the old covers, but only if it has no
  // points of its own.
  if (FCovers->GetCount() == 0) FOldCovers->CopyToCoverLog(*FCovers);
  // The area has no field of its own from version 5150 on, so the total of the legacy paddocks
  // stands for it. This is why WriteStream calls ShareOldPaddocks before writing.
  SetArea(GetPaddocksOld().GetArea());
}

// Brings three older growth layouts to the daily series. They are first gathered in FOldGrowth by
// month code and then copied over in one step at the end.
void TPastoralBlock::ReadOldGrowth(TMemoryStream& AStream, int AVersion) {
  FOldGrowth->Clear();
  if (AVersion >= kMonthlyGrowth) {
    FOldGrowth->ReadStream(AStream);
  } else {
    float byMonth[12];
    if (AVersion >= kTwelveGrowth) {
      for (float& value : byMonth) value = AStream.ReadSingle();
    } else {
      for (float& value : byMonth) {
        const float first = AStream.ReadSingle();
        const float second = AStream.ReadSingle();
        // The two half-month rates count equally: 20 and 30 give 25. The sum is formed in double
        // before it is narrowed.
        value = static_cast<float>((double{first} + second) / 2);
      }
    }
    // The twelve values belong to calendar months, with January at index 0, and are placed on the
    // matching month of the run. A calendar month the run lacks is dropped, and without a calendar
    // none are placed.
    if (const TCalendar* cal = GetCal())
      for (int m = 1; m <= 12; ++m)
        if (const TMonth* month = cal->GetRun().GetCalMonth(m)) FOldGrowth->SetByCode(month->GetCode(), byMonth[m - 1]);
  }
  FOldGrowth->CopyToDaily(*FPGRDaily, 0);
}

// Uses FOldGrowth as a work area, cleared first so that months from an earlier read or write do
// not get into the file. Growth is sampled by thirds for the months of the run, so days outside
// the run are not carried over.
void TPastoralBlock::WriteOldGrowth(TMemoryStream& AStream) const {
  FOldGrowth->Clear();
  if (const TCalendar* cal = GetCal()) {
    const TMonthList& months = cal->GetRun().GetMonths();
    for (int i = 0; i < months.GetCount(); ++i) {
      const int code = months.GetMonth(i)->GetCode();
      for (int s = 1; s <= 3; ++s) FOldGrowth->SetByCode1(code, s, FPGRDaily->GetDailyByMonth(code, s));
    }
  }
  FOldGrowth->WriteStream(AStream);
}

// The order of the writes must mirror ReadStream, since the record has no tags by which a reader
// could find its place again.
void TPastoralBlock::WriteStream(TMemoryStream& AStream) const {
  SyncOldCovers();
  // The reader takes the area from the legacy paddocks: they carry it, as in the tagged form, or a block whose area
  // was set directly would read back with its paddocks' old total.
  ShareOldPaddocks();
  const bool older = SavingOlderLayout();
  // The word that ReadStream skips in versions above 6302.
  AStream.WriteInt32(0);
  TStoreObject::WriteStream(AStream);
  if (older)
    WriteOldGrowth(AStream);
  else
    FPGRDaily->WriteStream(AStream);
  FPastureType->WriteStream(AStream);
  FUtilisation->WriteStream(AStream);
  FControlPriority->WriteStream(AStream);
  FCrops->WriteStream(AStream);
  FNitrogen->WriteStream(AStream);
  // Left out together with the daily growth series, because ReadStream takes both from the same
  // version on.
  if (!older) FIrrigation->WriteStream(AStream);
  FConstraints->WriteStream(AStream);
  GetPaddocksOld().WriteStream(AStream);
  FInitialControl->WriteStream(AStream);
  FInitialPctGreen->WriteStream(AStream);
  FInitialPctDead->WriteStream(AStream);
  FFertilisers->WriteStream(AStream);
  FReserved1->WriteStream(AStream);
  FReserved2->WriteStream(AStream);
  FOverseer->WriteStream(AStream);
  FPGRComment->WriteStream(AStream);
}

// Rebuilds the stored old covers from the cover log, which is the one the block works with. The
// writers call it first; otherwise covers edited since the last write would be missing from the
// old form.
void TPastoralBlock::SyncOldCovers() const { FOldCovers->CopyFromCoverLog(*FCovers); }

void TPastoralBlock::ShareOldPaddocks() const {
  // The older layout's copy of the area, brought into line for a write: no edit of the block, so nothing hears of it
  // (each notice would walk the plan's blocks again).
  TPaddockList1& paddocks = GetPaddocksOld();
  const TSuppressedNotices quiet(paddocks);
  // At least one paddock is needed to carry the area, and the division below needs a count above
  // 0.
  if (paddocks.GetCount() == 0) paddocks.AddItem();
  // A negative area marks one that has not been given, as ReadStream2 treats it, and must not be
  // shared out as such.
  const float area = AreaChild().GetValue() < 0 ? 0 : AreaChild().GetValue();
  const int count = paddocks.GetCount();
  // 120 ha over 15 paddocks gives 8 ha to each. The former proportions between the old paddocks
  // are not kept.
  for (int i = 0; i < count; ++i) paddocks.GetPaddock(i)->SetArea(static_cast<float>(double{area} / count));
}

// Takes the same two steps as WriteStream2 before measuring. A size taken from children not yet
// brought into line could differ from the bytes that are then written.
int TPastoralBlock::GetSize() const {
  SyncOldCovers();
  ShareOldPaddocks();
  return TBlock::GetSize();
}

// The steps common to the tagged and JSON readers. They need the children complete, because the
// references point into the farm's utilisations and this block's paddocks.
void TPastoralBlock::AfterRead2() {
  ResolveUtilisation();
  ResolvePaddocks();
  GetAllocation().TouchAll();
}

void TPastoralBlock::ReadStream2(TMemoryStream& AStream) {
  TBlock::ReadStream2(AStream);
  AfterRead2();
  if (FCovers->GetCount() == 0) FOldCovers->CopyToCoverLog(*FCovers);
  // A negative area after the read means that none was stored, so the total of the old paddocks is
  // used. A stored 0 is kept as a real area.
  if (AreaChild().GetValue() < 0) SetArea(GetPaddocksOld().GetArea());
}

void TPastoralBlock::WriteStream2(TMemoryStream& AStream) const {
  SyncOldCovers();
  ShareOldPaddocks();
  TBlock::WriteStream2(AStream);
}

char TPastoralBlock::ReadJSON(TMemoryStream& AStream) {
  const char result = TBlock::ReadJSON(AStream);
  AfterRead2();
  return result;
}

void TPastoralBlock::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                               const std::string& AComma, const std::string& ACode) const {
  SyncOldCovers();
  ShareOldPaddocks();
  TBlock::WriteJSON(AStream, ATag, AIndent, AComma, ACode);
}

void TPastoralBlock::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                              const std::string& AHeader) const {
  SyncOldCovers();
  ShareOldPaddocks();
  TBlock::WriteXML(AStream, ATag, AIndent, AHeader);
}

// Cuts the run into periods during which no crop or nitrogen event begins or ends, then works out
// the areas, growth and nitrogen figures for each. The start days are collected first, the periods
// made and measured next, and the data filled in last.
void TPastoralBlock::FillLandPeriods(TPeriodList& AList) {
  TTimeKeeperTaskGuard task("FillLandPeriods");
  auto& list = static_cast<TLandPeriodList&>(AList);
  list.Clear();
  const float area = GetArea();
  // Crops and nitrogen are limited to the block's area before their dates and areas are read
  // below, so the figures rest on the limited areas.
  FCrops->ConstrainAreasTo(area);
  FNitrogen->ConstrainAreasTo(area);
  const TMonthRange& run = list.FindCal().GetRun();
  const TMonthList& months = run.GetMonths();
  // The set keeps the days in order and drops duplicates, so an event that begins on a month's
  // first day does not create an empty period.
  std::set<int> starts;
  for (int i = 0; i < months.GetCount(); ++i) {
    const int first = months.GetMonth(i)->GetStartDateInt();
    // A month starting on day 1000 gives cuts at 1000, 1010 and 1020; its last third takes
    // whatever days remain.
    for (const int offset : {0, 10, 20}) starts.insert(first + offset);
  }
  const int runStart = run.GetStartDateInt();
  const int runEnd = run.GetEndDateInt();
  auto split = [&](int ADay) {
    if (ADay >= runStart && ADay <= runEnd) starts.insert(ADay);
  };
  for (int i = 0; i < FCrops->GetCount(); ++i) {
    const TLandEvent& crop = *FCrops->GetEvent(i);
    split(crop.GetDateInt1());
    // The end day belongs to the event, so the cut falls on the day after. A crop on days 1005 to
    // 1014 gives periods from 1000, 1005, 1010 and 1015. An end on the run's last day adds no cut,
    // because split refuses days outside the run.
    split(crop.GetDateInt2() + 1);
  }
  for (int i = 0; i < FNitrogen->GetCount(); ++i) {
    const TLandEvent& nitrogen = *FNitrogen->GetEvent(i);
    split(nitrogen.GetDateInt1());
    split(nitrogen.GetDateInt2() + 1);
  }
  // The periods of the last month end with the run.
  for (const int day : starts)
    if (day <= runEnd) list.Add().SetStartDate(day);
  list.SortByDate();
  // Only start dates have been set so far. The lengths must be known before the loop below asks
  // for days and middle dates.
  list.UpdatePeriodLengths();
  list.RefreshSets();
  for (int i = 0; i < list.GetCount(); ++i) {
    auto& period = static_cast<TLandPeriod&>(*list.GetItem(i));
    const double days = period.GetDays();
    // Because the cuts fall where events begin and end, the middle of a period speaks for the
    // whole of it.
    const double mid = period.GetMidDate();
    TLandData& data = period.GetData();
    TAreaData& areas = data.GetArea();
    areas.SetPastoral(area);
    areas.SetForestry(0);
    areas.SetUndeveloped(0);
    areas.SetCashCrop(FCrops->CropAreaOn(mid, fcCashCrop));
    areas.SetFeedCrop(
        static_cast<float>(double{FCrops->CropAreaOn(mid, fcFeed)} + FCrops->CropAreaOn(mid, fcForage)));
    areas.SetConservation(FCrops->CropAreaOn(mid, fcConserved));
    areas.SetNitrogen(FNitrogen->GetGrowthAreaOn(mid));
    // Read only after the other areas are set, since it is what they leave for grazing.
    const double pasture = areas.GetPasture();
    // Totals are kept as hectare-days: 80 ha of pasture over 10 days is 800.
    areas.GetGrazeAreaField().SetAllTotals(static_cast<float>(pasture * days));
    const double rate = GetGrowthRate(period.GetMonthCode(), period.GetSubCode());
    // The adjusted growth counts the pasture left by the crops and the simple growth the whole
    // block. At 40 kg DM/ha/day over 10 days, 80 ha of pasture in a 100 ha block gives 32000 and
    // 40000.
    data.GetPGRAdjusted().SetTotal(static_cast<float>(rate * pasture * days));
    data.GetPGRSimple().SetTotal(static_cast<float>(rate * area * days));
    const double start = period.GetStartDate();
    // Applications are asked for on the period's start day, where the cuts put the first day of an
    // event, while the growth response is a daily rate taken at the middle and multiplied by the
    // days.
    data.GetNArea().SetTotal(FNitrogen->GetNAreaAppliedOn(start));
    data.GetNAmount().SetTotal(FNitrogen->GetNAmountAppliedOn(start));
    data.GetNResponse().SetTotal(FNitrogen->GetNResponseAppliedOn(start));
    data.GetNGrowth().SetTotal(static_cast<float>(double{FNitrogen->GetGrowthOn(mid)} * days));
    data.ValidateAreas();
  }
  // Called a second time because the sets were first refreshed before the periods held any data.
  list.RefreshSets();
  list.SetIntact(true);
}

// Derives the block's periods from those of the plan: each is copied whole, after which the farm
// area and the two potential growth figures are replaced by the block's own. Without plan results
// the list stays empty.
void TPastoralBlock::FillModelPeriods2(TPeriodList& AList) {
  TTimeKeeperTaskGuard task("FillModelPeriods2 (Block)");
  auto& list = static_cast<TModelPeriodList&>(AList);
  list.Clear();
  TPlanResultsQuery* results = FindResults();
  TModelPeriodList* plan = results ? results->GetPlanModelPeriods() : nullptr;
  if (plan) {
    TLandPeriodList* planLand = results->GetPlanLandPeriods();
    TLandPeriodList* ownLand = FLandPeriods->GetAllUnits();
    const double area = GetArea();
    const int count = plan->Count();
    for (int i = 0; i < count; ++i) {
      const TModelPeriod& source = *plan->GetPeriod(i);
      TModelPeriod& period = list.Add();
      period.SetStartDate(source.GetStartDateInt());
      period.SetEndDate(source.GetEndDateInt());
      period.GetData().CopyFrom(source.GetData());
      const double mid = period.GetMidDate();
      const TLandPeriod* own = ownLand->GetByDate(mid);
      const TLandPeriod* whole = planLand ? planLand->GetByDate(mid) : nullptr;
      // The ratio of the block's simple growth rate to the plan's, both per farm hectare: 36
      // against 30 gives 1.2. It stays 1 when either land period is absent or the plan's rate is
      // not above 0, which also avoids a division by 0.
      double scale = 1;
      if (own && whole) {
        const double wholeRate = whole->GetData().GetPGRSimple().GetDailyByCode('F');
        if (wholeRate > 0) scale = own->GetData().GetPGRSimple().GetDailyByCode('F') / wholeRate;
      }
      const double days = period.GetDays();
      TModelData& data = period.GetData();
      data.GetFeed().SetCompoundAllTotals(TFeedData::cfFarmArea, static_cast<float>(area * days));
      const TGrowthData& from = source.GetData().GetPasture().GetGrowth();
      TGrowthData& to = data.GetPasture().GetGrowth();
      // The source is read as a daily rate per hectare and turned back into a total for this
      // block. A rate of 20 over 10 days with a scale of 1.2 on 50 ha gives 12000.
      for (const TPGRType type : {pgrPot1, pgrPot2})
        to.SetTotal(type, static_cast<float>(double{from.GetDailyByCode(type, 'F')} * days * scale * area));
    }
  }
  list.RefreshSets();
}

void TPastoralBlock::FillStockPeriods(TPeriodList& AList) {
  TTimeKeeperTaskGuard task("FillStockPeriods (Block)");
  auto& list = static_cast<TStockPeriodList&>(AList);
  list.Clear();
  const int unit = list.GetUnitIndex();
  TPlanResultsQuery* results = FindResults();
  // A negative unit index asks for stock without regard to unit. A list for some unit other than
  // the block's initial one is left empty.
  TStockPeriodList* plan =
      results && (unit < 0 || unit == GetInitialUnit()) ? results->GetPlanStockPeriods(GetInitialUnit()) : nullptr;
  if (plan) {
    const int count = plan->Count();
    for (int i = 0; i < count; ++i) {
      const TStockPeriod& source = *plan->GetPeriod(i);
      TStockPeriod& period = list.Add();
      period.SetStartDate(source.GetStartDateInt());
      period.SetEndDate(source.GetEndDateInt());
      period.GetData().CopyFrom(source.GetData());
      // The plan's figures are reduced to the block's proportion, taken from the model period that
      // starts on the same day. A stock period with no such partner keeps the plan's figures.
      if (const TModelPeriod* share = FModelPeriods->GetByStartDate(source.GetStartDateInt()))
        period.GetData().ScaleBy(share->GetProp());
    }
  }
  list.RefreshSets();
}

// Adds no periods itself. It starts the plan's multi-block run, then reads the periods in AList to
// give cover points without a measured mass a computed cover.
void TPastoralBlock::RunModel(TPeriodList& AList) {
  TTimeKeeperTaskGuard task("RunModel (Block)");
  if (TPlanResultsQuery* results = FindResults()) results->RunMultiBlockModel();
  auto& list = static_cast<TModelPeriodList&>(AList);
  for (int i = 0; i < FCovers->GetCount(); ++i) {
    TCoverPoint& point = *FCovers->GetPoint(i);
    // A point with a mass of its own keeps it and gets no computed value here.
    if (point.GetMass() != 0) continue;
    // The base class's lookup is named explicitly, so the list is searched as it stands, even
    // though it is in the middle of being filled.
    if (const TModelPeriod* period = static_cast<const TModelPeriod*>(list.TPeriodList::GetByDate(point.GetDate())))
      point.SetComputed(period->GetData().GetPasture().GetFinalCover());
  }
}
