/*
 * Holds the farm's general settings as child objects and carries out the switch between short-term
 * and long-term planning, which reaches far beyond this object. SetLongTerm converts blocks and
 * matings while the old mode still stands, stores the new mode, passes it to the calendar, then
 * adapts crops or events and runs the stock lists again. Reading and undo change the stored mode
 * without those conversions and only bring the calendar back in line. The legacy reader chooses
 * its layout by stream version, while the writer knows one layout. A flag shared by all objects of
 * the class decides whether a switch back gives a warning.
 */
#include "model/core/general.h"

#include <algorithm>
#include <string>

#include "common/month_code.h"
#include "common/persist/read_error.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "common/series/undo_single_array24.h"
#include "model/calendar/calendar.h"
#include "model/core/corvith_info.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farm_path.h"
#include "model/core/plan.h"
#include "model/core/plan_list.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/core/target_cover_info.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/feed/crop_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/periods/model_data.h"
#include "model/periods/model_period_list.h"
#include "model/periods/model_period_list_set.h"
#include "model/periods/model_period_set.h"
#include "model/periods/pasture_data.h"
#include "model/periods/stock_period_list.h"
#include "model/periods/stock_period_list_set.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/links/crs_event.h"
#include "model/links/import_event_id.h"
#include "platform/prompt/message_prompt.h"

namespace {

bool GSwitchedToLongTerm = false;

// Child positions counted from 1 after the inherited children: 1 to 8 are the single settings, 9
// to 21 the ranges above and 22 to 34 the ranges below. The last one must equal the number
// GetChildCount adds.
constexpr int kFirstRangeAbove = 9;
constexpr int kFirstRangeBelow = kFirstRangeAbove + TGeneral::kRangeCount;

const char* const kSwitchBackWarning =
    "Switching from Short-Term to Long-Term and back may have caused changes\rto the initial cover, and to mating "
    "numbers.\r\r(You can use Undo to revert any such changes.)";

// Every mob of every plan of the farm, plans, enterprises and mobs in order.
template <class TVisit>
void ForEachFarmMob(const TFarm& AFarm, TVisit AVisit) {
  const TPlanList& plans = AFarm.GetPlans();
  for (int p = 0; p < plans.GetCount(); ++p) {
    const TEnterpriseList& enterprises = plans.GetPlan(p)->GetEnterprises();
    for (int m = 0; m < enterprises.GetMobCount(); ++m) AVisit(*enterprises.GetMob(m));
  }
}

// Before the mode changes: a plan leaving long-term mode starts its pastoral blocks from the cover its model opens
// the run with (the long-term run having settled it), and every mob's matings take the form of the new mode.
void ConvertBeforeSwitch(const TFarm& AFarm, bool ALongTerm) {
  if (!ALongTerm) {
    const TPlanList& plans = AFarm.GetPlans();
    for (int p = 0; p < plans.GetCount(); ++p) {
      TPlan& plan = *plans.GetPlan(p);
      const TPastureData& pasture = plan.GetModelPeriods()->GetAllUnits()->GetAll().GetData().GetPasture();
      // The three figures are copied before the first setter runs because pasture is a reference
      // into the model. Whatever the setters below set off, the blocks get figures that belong
      // together.
      const float cover = pasture.GetStartCover();
      const float green = pasture.GetStartPctGreen();
      const float dead = pasture.GetStartPctDead();
      TPastoralBlockList& blocks = plan.GetPastoralBlocks();
      blocks.SetInitialCover(cover);
      blocks.SetInitialControl(1.0f);
      blocks.SetInitialPctGreen(green);
      blocks.SetInitialPctDead(dead);
    }
  }
  // Runs in both directions, and while GetLongTerm still answers the old mode; the new one is
  // known here only through the parameter.
  ForEachFarmMob(AFarm, [ALongTerm](TMob& AMob) { AMob.ConvertMatings(ALongTerm); });
}

// After the mode changed: short-term crops may not wrap past the year's end, and long-term events keep no import
// source; then every mob runs again at once.
void ConvertAfterSwitch(TFarm& AFarm, bool ALongTerm) {
  const TPlanList& plans = AFarm.GetPlans();
  if (!ALongTerm)
    for (int p = 0; p < plans.GetCount(); ++p) {
      const TPastoralBlockList& blocks = plans.GetPlan(p)->GetPastoralBlocks();
      for (int b = 0; b < blocks.GetCount(); ++b) blocks.GetBlock(b)->GetCrops().DuplicateWrappedCrops();
    }
  if (ALongTerm)
    ForEachFarmMob(AFarm, [](TMob& AMob) {
      const TEventSet& all = AMob.GetEvents().GetAll();
      for (int i = 0; i < all.GetCount(); ++i) {
        TMobEvent& event = *all.GetEvent(i);
        event.GetEventSource().SetSource(esTovrel);
        event.GetCRS().Clear();
      }
    });
  AFarm.TouchAll();
  // The runs come last, once crops and events are converted and the farm is touched, so that they
  // work from the state of the new mode.
  ForEachFarmMob(AFarm, [](TMob& AMob) { AMob.GetStockPeriods().GetAllUnits()->ForceRun(false); });
}

}  // namespace

bool TGeneral::GetSwitchedToLongTerm() { return GSwitchedToLongTerm; }

TGeneral::TGeneral(TUndoObject* AParent) : TFarmObject(AParent) {
  GSwitchedToLongTerm = false;
  FAutoRun = std::make_unique<TUndoBoolean>(this);
  FCover = std::make_unique<TTargetCoverInfo>(this);
  FTovvrelID = std::make_unique<TUndoString>(this);
  FFarmNameNotused = std::make_unique<TUndoString>(this);
  FCorvith = std::make_unique<TCorvithInfo>(this);
  FLongTerm = std::make_unique<TUndoBoolean>(this);
  FPriceIndex = std::make_unique<TUndoInteger>(this);
  FLastFileName = std::make_unique<TUndoString>(nullptr);
  FRememberFile = std::make_unique<TUndoBoolean>(nullptr);
  FOldRangeAbove = std::make_unique<TUndoSingleArray24>(this);
  FOldRangeBelow = std::make_unique<TUndoSingleArray24>(this);
  FTargetStartCover = std::make_unique<TUndoSingleArray24>(this);
  FTargetEndCover = std::make_unique<TUndoSingleArray24>(this);
  for (auto& value : FNewRangeAbove) value = std::make_unique<TUndoSingle>(this);
  for (auto& value : FNewRangeBelow) value = std::make_unique<TUndoSingle>(this);
  // Needs every leaf above to exist, since it writes to the mode, the automatic run, the
  // identifier and all the ranges.
  Clear();
  // Not covered by Clear: SetLongTerm returns early when the mode is already short-term and then
  // leaves the calendar alone.
  SyncCalendar();
}

TGeneral::~TGeneral() = default;

// The calendar keeps its own copy of the mode, so each path that changes FLongTerm has to pass the
// value on, here or in AfterRead.
void TGeneral::SyncCalendar() {
  if (TCalendar* cal = GetCal()) cal->SetLongTerm(GetLongTerm());
}

// Resets only part of the settings: the price index, the file path, RememberFile, the target-cover
// data and the Corvith data keep their values.
void TGeneral::Clear() {
  // Must come before SetLongTerm(false) below, or clearing an object that was just switched to
  // long-term would show the switch-back warning.
  GSwitchedToLongTerm = false;
  FFarmDesc.clear();
  SetTovvrelID("");
  // This is the full mode switch, so clearing a long-term farm also converts its blocks, matings
  // and crops.
  SetLongTerm(false);
  SetAutoRun(true);
  for (auto& value : FNewRangeAbove) value->SetValue(kDefaultRange);
  for (auto& value : FNewRangeBelow) value->SetValue(kDefaultRange);
}

bool TGeneral::GetLongTerm() const { return FLongTerm->GetValue(); }

void TGeneral::SetLongTerm(bool AValue) {
  // Keeps the conversions from running a second time on data that already has the form of this
  // mode.
  if (AValue == FLongTerm->GetValue()) return;
  // Null when there is no owning farm or it is no TFarm. The mode, the calendar and the shared
  // flag are then still updated, but nothing is converted.
  auto* farm = dynamic_cast<TFarm*>(GetFarm());
  // Has to precede the store below: the opening cover must be taken from the model while its
  // long-term results still stand.
  if (farm) ConvertBeforeSwitch(*farm, AValue);
  FLongTerm->SetValue(AValue);
  SyncCalendar();
  if (farm) farm->TouchImage();  // the icon shows the planning mode
  // Short to long sets the flag, and long to short then warns once and clears it. A farm that
  // ReadStream loaded as long-term switches to short without a warning unless some farm was
  // switched to long-term in between.
  if (!AValue) {
    if (GSwitchedToLongTerm) GetMessagePrompt().Show(kSwitchBackWarning, TPromptKind::Warning, {TPromptButton::OK});
    GSwitchedToLongTerm = false;
  } else {
    GSwitchedToLongTerm = true;
  }
  // Needs the new mode in both the leaf and the calendar, as the stock lists are run again in
  // here.
  if (farm) ConvertAfterSwitch(*farm, AValue);
}

bool TGeneral::GetAutoRun() const { return FAutoRun->GetValue(); }
void TGeneral::SetAutoRun(bool AValue) { FAutoRun->SetValue(AValue); }
std::string TGeneral::GetTovvrelID() const { return FTovvrelID->GetValue(); }
void TGeneral::SetTovvrelID(std::string_view AValue) { FTovvrelID->SetValue(AValue); }
std::string TGeneral::GetLastUsedFileName() const { return FLastFileName->GetValue(); }
// The set of open farms takes the folder as its last used one; a farm outside a set only keeps the path.
void TGeneral::SetLastUsedFileName(std::string_view AValue) {
  FLastFileName->SetValue(AValue);
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  if (TFarmData* set = farm ? farm->GetFarmSet() : nullptr) set->SetLastUsedDir(PathPart(AValue));
}
bool TGeneral::GetRememberFile() const { return FRememberFile->GetValue(); }
void TGeneral::SetRememberFile(bool AValue) { FRememberFile->SetValue(AValue); }
int32_t TGeneral::GetPriceIndex() const { return FPriceIndex->GetValue(); }
void TGeneral::SetPriceIndex(int32_t AValue) { FPriceIndex->SetValue(AValue); }
std::string TGeneral::GetFarmNameNotUsed() const { return FFarmNameNotused->GetValue(); }
// A negative month is caught too: the cast turns −1 into a huge index, which at() rejects.
TUndoSingle& TGeneral::RangeAbove(int AMonth) const { return *FNewRangeAbove.at(static_cast<size_t>(AMonth)); }
TUndoSingle& TGeneral::RangeBelow(int AMonth) const { return *FNewRangeBelow.at(static_cast<size_t>(AMonth)); }
float TGeneral::GetRangeAbove(int AMonth) const { return RangeAbove(AMonth).GetValue(); }
float TGeneral::GetRangeBelow(int AMonth) const { return RangeBelow(AMonth).GetValue(); }
void TGeneral::SetRangeAbove(int AMonth, float AValue) { RangeAbove(AMonth).SetValue(AValue); }
void TGeneral::SetRangeBelow(int AMonth, float AValue) { RangeBelow(AMonth).SetValue(AValue); }
// The array holds two values a month, counted from 1: month 1 has slots 1 and 2, month 12 has 23
// and 24. The start cover is the first of the pair and the end cover the second. In this class
// only ReadStream fills these arrays, from files older than version 6112.
float TGeneral::GetTargetStartCoverM(int AMonth) const { return FTargetStartCover->GetValue(2 * AMonth - 1); }
float TGeneral::GetTargetEndCoverM(int AMonth) const { return FTargetEndCover->GetValue(2 * AMonth); }

TUndoObject* TGeneral::GetChild(int AIndex) const {
  // Shifts the position so that the first own child is 1. With 1 inherited child, AIndex 1 gives
  // AutoRun, 9 gives NewRangeAbove0, 22 gives NewRangeBelow0 and 34 gives NewRangeBelow12.
  // Inherited positions give 0 or less and go to the base with AIndex unshifted.
  const int i = AIndex - TFarmObject::GetChildCount() + 1;
  switch (i) {
    case 1:
      return FAutoRun.get();
    case 2:
      return FCover.get();
    case 3:
      return FTovvrelID.get();
    case 4:
      return FCorvith.get();
    case 5:
      return FLongTerm.get();
    case 6:
      return FPriceIndex.get();
    case 7:
      return FLastFileName.get();
    case 8:
      return FRememberFile.get();
    default:
      if (i >= kFirstRangeAbove && i < kFirstRangeBelow)
        return FNewRangeAbove[static_cast<size_t>(i - kFirstRangeAbove)].get();
      if (i >= kFirstRangeBelow && i < kFirstRangeBelow + kRangeCount)
        return FNewRangeBelow[static_cast<size_t>(i - kFirstRangeBelow)].get();
      return TFarmObject::GetChild(AIndex);
  }
}

// Has to stay in step with GetChild, case by case; the number at the end of a range name is its
// month index, starting at 0.
std::string TGeneral::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount() + 1;
  switch (i) {
    case 1:
      return "AutoRun";
    case 2:
      return "Cover";
    case 3:
      return "TovvrelID";
    case 4:
      return "Corvith";
    case 5:
      return "LongTerm";
    case 6:
      return "PriceIndex";
    case 7:
      return "LastFileName";
    case 8:
      return "RememberFile";
    default:
      if (i >= kFirstRangeAbove && i < kFirstRangeBelow) return "NewRangeAbove" + std::to_string(i - kFirstRangeAbove);
      if (i >= kFirstRangeBelow && i < kFirstRangeBelow + kRangeCount)
        return "NewRangeBelow" + std::to_string(i - kFirstRangeBelow);
      return TFarmObject::GetChildName(AIndex);
  }
}

bool TGeneral::GetIncludeChildInJSON(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount() + 1;
  // These are the positions of TovvrelID and PriceIndex in GetChild, so renumbering the children
  // there means changing them here.
  if (i == 3 || i == 6) return false;
  return TFarmObject::GetIncludeChildInJSON(AIndex);
}

// The order must match what ReadStream expects of a version from 6136 on: no run start, no current
// month and the 13 single values of each range. The file path and RememberFile are not part of the
// record.
void TGeneral::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  FTovvrelID->WriteStream(AStream);
  // The record carries the farm's name in this leaf; setting it is a change like any other.
  if (const TFarmObject* farm = GetFarm()) FFarmNameNotused->SetValue(farm->GetName());
  FFarmNameNotused->WriteStream(AStream);
  FPriceIndex->WriteStream(AStream);
  FLongTerm->WriteStream(AStream);
  FAutoRun->WriteStream(AStream);
  for (const auto& value : FNewRangeAbove) value->WriteStream(AStream);
  for (const auto& value : FNewRangeBelow) value->WriteStream(AStream);
  FCorvith->WriteStream(AStream);
  FCover->WriteStream(AStream);
}

// The version selects the layout. Below 6136 the record also holds the run start and the current
// month, below 6112 the ranges come as arrays of 24 together with the target covers, and from 6132
// on the Corvith and cover parts close it.
void TGeneral::ReadStream(TMemoryStream& AStream) {
  const int version = static_cast<int16_t>(GetStreamVersion());
  TCalendar* cal = GetCal();
  GSwitchedToLongTerm = false;
  TFarmObject::ReadStream(AStream);
  if (version < 6136) {
    const int32_t startMonth = AStream.ReadInt32();
    const int32_t startYear = AStream.ReadInt32();
    // A year of 0 or less is no year (EnsureValidStartYear below supplies one); anything else that is no month would
    // give the calendar a start it cannot count from.
    if (startMonth < 1 || startMonth > 12 || startYear > 9999)
      throw TReadError("The general settings hold a run start of month " + std::to_string(startMonth) + " of year " +
                       std::to_string(startYear) + ", which is no month.");
    if (cal) {
      // Packs the date as year times 100 plus month: month 7 of 2015 becomes 201507. A negative
      // year counts as 0, so the code is then the bare month, such as 7.
      cal->GetRun().SetStart1Code(startMonth + std::max(startYear, 0) * 100);
      cal->Standardise();
    }
  }
  FTovvrelID->ReadStream(AStream);
  FFarmNameNotused->ReadStream(AStream);
  // The reverse of WriteStream: the owning farm takes its name from this record.
  if (TStoreObject* farm = GetFarm()) farm->SetName(FFarmNameNotused->GetValue());
  FFarmDesc.clear();
  FPriceIndex->ReadStream(AStream);
  // Fills the leaf directly instead of calling SetLongTerm, so loading neither converts the farm's
  // data nor shows the warning. AfterRead passes the mode to the calendar.
  FLongTerm->ReadStream(AStream);
  FAutoRun->ReadStream(AStream);
  if (version < 6136) AStream.Seek(1);
  // The stored value is read only to move past it; automatic run is on after every legacy read.
  FAutoRun->SetValue(true);
  if (version < 6112) {
    // Two old values a month; the second of each is the month's range. Index 0 is not in these files.
    FOldRangeAbove->ReadStream(AStream);
    // Month 3 takes slot 6 and month 12 slot 24. Index 0 keeps the value it had, which is 200 in a
    // newly built object.
    for (int i = 1; i < kRangeCount; ++i) RangeAbove(i).SetValue(FOldRangeAbove->GetValue(2 * i));
    FOldRangeBelow->ReadStream(AStream);
    for (int i = 1; i < kRangeCount; ++i) RangeBelow(i).SetValue(FOldRangeBelow->GetValue(2 * i));
    FTargetStartCover->ReadStream(AStream);
    FTargetEndCover->ReadStream(AStream);
  } else {
    for (auto& value : FNewRangeAbove) value->ReadStream(AStream);
    for (auto& value : FNewRangeBelow) value->ReadStream(AStream);
  }
  if (version < 6136) {
    const int32_t calMonth = AStream.ReadInt32();
    // The stored month is moved, not Current1Code: that reads none while the calendar is not monitoring.
    int code = 0;
    // The code stays 0 unless the number is a real month, a calendar exists and the run has that
    // month at this position.
    if (calMonth > 0 && calMonth <= 12 && cal)
      if (const TMonth* month = cal->GetRun().GetCalMonth(calMonth); month && month->GetMonth() == calMonth)
        code = month->GetCode();
    // Files older than 6109 get the month before the stored one; a code of 0 is no month and has
    // none before it.
    if (version < 6109 && code > 0) code = PrevMonthCode(code);
    // Set even when the code is 0, so a current month the calendar held earlier does not survive
    // the read.
    if (cal) cal->SetCurrent1Code(code);
  }
  // Not the reverse of the test above: versions 6132 to 6135 hold both the current month and these
  // two parts.
  if (version > 6131) {
    FCorvith->ReadStream(AStream);
    FCover->ReadStream(AStream);
  }
  AfterRead();
}

// The inherited reader can change the mode leaf without going through SetLongTerm, so the calendar
// is brought in line afterwards.
void TGeneral::ReadStream2(TMemoryStream& AStream) {
  TFarmObject::ReadStream2(AStream);
  AfterRead();
}

char TGeneral::ReadJSON(TMemoryStream& AStream) {
  const char result = TFarmObject::ReadJSON(AStream);
  // Must follow the inherited read, since it passes on the mode that was just loaded; the
  // character that read returned goes to the caller unchanged.
  AfterRead();
  return result;
}

void TGeneral::AfterRead() {
  TCalendar* cal = GetCal();
  if (!cal) return;
  cal->SetLongTerm(GetLongTerm());
  // Both ranges, not the run alone: an older file's run start has just been copied to the display range, and a year
  // it did not hold would leave the display range without dates.
  cal->EnsureValidStartYear();
}

// The inherited undo can flip the mode leaf without SetLongTerm, so no conversion runs from here.
// The calendar is synced last, or it would get the mode from before the undo. With the flag
// cleared, a later switch to short-term gives no warning until some farm is switched to long-term
// again.
void TGeneral::Undo(double ABackTo) {
  GSwitchedToLongTerm = false;
  TFarmObject::Undo(ABackTo);
  SyncCalendar();
}
