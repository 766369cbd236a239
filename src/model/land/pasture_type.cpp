/*
 * Combines two sward targets with monthly energies of green, dead and stem to give the energy of
 * the whole sward, and tells the farm when a type in use changes. Bulk changes (SetRows,
 * SetNewTypeDefaults) run with notices suppressed and end in a single Change, which consults the
 * use query of the owning list. The seven series that SetRows writes are the same ones
 * SetNewTypeDefaults copies and HoldsAllRows looks for, so the three methods must be kept in step.
 * Each read method clears the lifetime stamp before loading, and the legacy one follows the stream
 * version through several layouts.
 */
#include "model/land/pasture_type.h"

#include <utility>

#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/suppressed_notices.h"
#include "common/persist/tagged_scan.h"
#include "common/persist/undo_boolean.h"
#include "common/series/daily_single.h"
#include "model/core/lifetime_id.h"
#include "model/land/pasture_control.h"
#include "model/land/pasture_defaults.h"
#include "model/land/pasture_target.h"
#include "model/land/pasture_type_list.h"
#include "model/land/pasture_type_use_query.h"

namespace {

// Indexed by position after the inherited children, so the order must match the cases of GetChild
// and the length must match the 11 in GetChildName and GetChildCount.
const char* const kPastureTypeChildNames[] = {"System",   "Controlled", "Uncontrolled", "QualGreen",
                                              "QualDead", "QualStem",   "Control",      "NoLoss",
                                              "NoDecay",  "LifetimeID", "EditDecay"};

// A daily series stored with its items (its list).
bool HoldsItems(TMemoryStream& AStream, const TDailySingle& ASeries) {
  // The inner test accepts whatever the list contains; what counts is that the list is present in
  // the form.
  return TaggedFormHoldsChild(AStream, TaggedIDOf(ASeries, ASeries.GetList()), [](TMemoryStream&) { return true; });
}

}  // namespace

TPastureType::TPastureType(TUndoObject* AParent) : TPastureType(AParent, TWithoutDefaults()) { SetTargetDefaults(); }

TPastureType::TPastureType(TUndoObject* AParent, TWithoutDefaults)
    : TFarmObject(AParent),
      FSystem(std::make_unique<TUndoBoolean>(this)),
      FControlled(std::make_unique<TPastureTarget>(this, TWithoutDefaults())),
      FUncontrolled(std::make_unique<TPastureTarget>(this, TWithoutDefaults())),
      FQualGreen(std::make_unique<TDailySingle>(this)),
      FQualDead(std::make_unique<TDailySingle>(this)),
      FQualStem(std::make_unique<TDailySingle>(this)),
      FControl(std::make_unique<TPastureControl>(this)),
      FNoLoss(std::make_unique<TUndoBoolean>(this)),
      FNoDecay(std::make_unique<TUndoBoolean>(this)),
      FLifetimeID(std::make_unique<TLifetimeID>(this)),
      FEditDecay(std::make_unique<TUndoBoolean>(this)) {}

TPastureType::~TPastureType() = default;

void TPastureType::SetTargetDefaults() {
  FControlled->SetDefaultRows();
  FUncontrolled->SetDefaultRows();
}

void TPastureType::SetNewTypeDefaults() {
  // Built on the first call and kept for the rest of the program. With no parent the model is in
  // no list, so GetIsInUse is false and filling it touches no farm.
  static const std::unique_ptr<const TPastureType> model = [] {
    auto type = std::make_unique<TPastureType>(nullptr);
    type->SetRows(DefaultPasture(dpMedium), DefaultEnergy());
    return type;
  }();
  {
    // Lives only to the end of this block. The switches, the control covers and the lifetime stamp
    // are not copied and stay as they were.
    const TSuppressedNotices quiet(*this);
    const auto copy = [](TDailySingle& ATo, const TDailySingle& AFrom) { ATo.CopyStepsFrom(AFrom); };
    for (const auto& [own, made] : {std::pair{FControlled.get(), model->FControlled.get()},
                                    std::pair{FUncontrolled.get(), model->FUncontrolled.get()}}) {
      copy(own->GetGreenSeries(), made->GetGreenSeries());
      copy(own->GetDeadSeries(), made->GetDeadSeries());
    }
    copy(*FQualGreen, *model->FQualGreen);
    copy(*FQualDead, *model->FQualDead);
    copy(*FQualStem, *model->FQualStem);
  }
  // Stands outside the block because Change tests GetSuppressed; inside it, the farm of a type in
  // use would not be touched.
  Change();
}

bool TPastureType::GetSystem() const { return FSystem->GetValue(); }

void TPastureType::SetSystem(bool AValue) { FSystem->SetValue(AValue); }

bool TPastureType::GetNoLoss() const { return FNoLoss->GetValue(); }

void TPastureType::SetNoLoss(bool AValue) { FNoLoss->SetValue(AValue); }

bool TPastureType::GetNoDecay() const { return FNoDecay->GetValue(); }

void TPastureType::SetNoDecay(bool AValue) { FNoDecay->SetValue(AValue); }

bool TPastureType::GetEditDecay() const { return FEditDecay->GetValue(); }

void TPastureType::SetEditDecay(bool AValue) { FEditDecay->SetValue(AValue); }

float TPastureType::GetQualGreen(int AMonth, int APart) const { return FQualGreen->GetDailyByMonth(AMonth, APart); }

float TPastureType::GetQualDead(int AMonth, int APart) const { return FQualDead->GetDailyByMonth(AMonth, APart); }

float TPastureType::GetQualStem(int AMonth, int APart) const { return FQualStem->GetDailyByMonth(AMonth, APart); }

void TPastureType::SetQual(TDailySingle& ASeries, int AMonth, int APart, float AValue) {
  // There is no upper limit here, unlike the green percentage of a target.
  if (AValue < 0) {
    Change();
    return;
  }
  ASeries.SetDailyByMonth(AMonth, APart, AValue);
}

void TPastureType::SetQualGreen(int AMonth, int APart, float AValue) { SetQual(*FQualGreen, AMonth, APart, AValue); }

void TPastureType::SetQualDead(int AMonth, int APart, float AValue) { SetQual(*FQualDead, AMonth, APart, AValue); }

void TPastureType::SetQualStem(int AMonth, int APart, float AValue) { SetQual(*FQualStem, AMonth, APart, AValue); }

float TPastureType::QualOf(const TPastureTarget& ATarget, int AMonth, int APart) const {
  // Dividing by 100 makes this a weighted mean, since stem is whatever green and dead leave. With
  // 65 green, 35 dead and no stem, energies of 11 and 8 give (715 + 280) / 100 = 9.95. For a whole
  // month it multiplies the monthly means, not the values day by day.
  return (GetQualGreen(AMonth, APart) * ATarget.GetGreen(AMonth, APart) +
          GetQualDead(AMonth, APart) * ATarget.GetDead(AMonth, APart) +
          GetQualStem(AMonth, APart) * ATarget.GetStem(AMonth, APart)) /
         100;
}

float TPastureType::GetQualCtrl(int AMonth, int APart) const { return QualOf(*FControlled, AMonth, APart); }

float TPastureType::GetQualUnctrl(int AMonth, int APart) const { return QualOf(*FUncontrolled, AMonth, APart); }

void TPastureType::SetRows(const TDefaultPasture& ARows, const TEnergyRows& AEnergy) {
  {
    // One notice for the whole table, not one for every value it sets.
    const TSuppressedNotices quiet(*this);
    for (int m = 1; m <= 12; ++m) {
      // Green goes first because SetStem splits around the green already stored. From 65 green and
      // 35 dead, a row of 80 green and 10 stem first gives 80/20 with no stem, then SetStem brings
      // dead down to 10.
      FControlled->SetGreen(m, 0, ARows.Controlled.Green[m - 1]);
      FControlled->SetStem(m, 0, ARows.Controlled.Stem[m - 1]);
      FUncontrolled->SetGreen(m, 0, ARows.Uncontrolled.Green[m - 1]);
      FUncontrolled->SetStem(m, 0, ARows.Uncontrolled.Stem[m - 1]);
      SetQualDead(m, 0, AEnergy.Dead[m - 1]);
      SetQualGreen(m, 0, AEnergy.Green[m - 1]);
      SetQualStem(m, 0, AEnergy.Stem[m - 1]);
    }
  }
  Change();
}

bool TPastureType::HoldsAllRows(TMemoryStream& AStream) const {
  const size_t start = AStream.Position();
  const auto holdsSeries = [&](const TDailySingle& ASeries) {
    return [&ASeries](TMemoryStream& AChild) { return HoldsItems(AChild, ASeries); };
  };
  const auto holdsTarget = [&](const TPastureTarget& ATarget) {
    return [&ATarget, &holdsSeries](TMemoryStream& AChild) {
      // Remembered because the first search moves the position; going back to it lets the dead
      // series be found wherever it lies in the target's form.
      const size_t at = AChild.Position();
      if (!TaggedFormHoldsChild(AChild, TaggedIDOf(ATarget, ATarget.GetGreenSeries()),
                                holdsSeries(ATarget.GetGreenSeries())))
        return false;
      AChild.SetPosition(at);
      return TaggedFormHoldsChild(AChild, TaggedIDOf(ATarget, ATarget.GetDeadSeries()),
                                  holdsSeries(ATarget.GetDeadSeries()));
    };
  };
  bool held = false;
  try {
    held = true;
    for (const TPastureTarget* target : {FControlled.get(), FUncontrolled.get()}) {
      AStream.SetPosition(start);
      // Each search begins again at the start, so the order of the children does not matter. Once
      // one is missing, the && skips the remaining searches.
      held = held && TaggedFormHoldsChild(AStream, TaggedIDOf(*this, *target), holdsTarget(*target));
    }
    for (const TDailySingle* series : {FQualGreen.get(), FQualDead.get(), FQualStem.get()}) {
      AStream.SetPosition(start);
      held = held && TaggedFormHoldsChild(AStream, TaggedIDOf(*this, *series), holdsSeries(*series));
    }
  } catch (const TReadError&) {
    // A form that breaks off or is malformed counts as incomplete, so the caller gets a plain no
    // instead of an exception.
    held = false;
  }
  AStream.SetPosition(start);
  return held;
}

bool TPastureType::GetIsInUse() const {
  // A type whose parent is not a pasture type list, or has no parent, counts as not in use and can
  // therefore be deleted.
  const auto* list = dynamic_cast<const TPastureTypeList*>(GetParent());
  const TPastureTypeUseQuery* query = list ? list->GetUseQuery() : nullptr;
  return query && query->GetIsInUse(*this);
}

void TPastureType::Change() {
  // Suppression is tested first, so the use query is not run for every value set during a bulk
  // change.
  if (!GetSuppressed() && GetIsInUse())
    if (TFarmObject* farm = GetFarm()) farm->TouchAll();
  TFarmObject::Change();
}

TUndoObject* TPastureType::GetChild(int AIndex) const {
  // Positions, not tagged ids: EditDecay is case 10 here, but GetChildID gives it id 12.
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FSystem.get();
    case 1:
      return FControlled.get();
    case 2:
      return FUncontrolled.get();
    case 3:
      return FQualGreen.get();
    case 4:
      return FQualDead.get();
    case 5:
      return FQualStem.get();
    case 6:
      return FControl.get();
    case 7:
      return FNoLoss.get();
    case 8:
      return FNoDecay.get();
    case 9:
      return FLifetimeID.get();
    case 10:
      return FEditDecay.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

int TPastureType::GetChildID(int AIndex) const {
  // The last child took id 12 when it was added; no child has 11.
  return AIndex == TFarmObject::GetChildCount() + 10 ? 12 : TFarmObject::GetChildID(AIndex);
}

std::string TPastureType::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  return i >= 0 && i < 11 ? kPastureTypeChildNames[i] : TFarmObject::GetChildName(AIndex);
}

void TPastureType::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  // Nothing below reads a stamp, so a type loaded from a legacy record ends without one instead of
  // keeping that of its former content.
  FLifetimeID->Clear();
  if (v > 6302) AStream.Seek(4);
  // Must come before the targets: it reads the name, from which SetUncontrolledDefault takes the
  // quality word in files before 5538.
  TFarmObject::ReadStream(AStream);
  FControlled->ReadStream(AStream);
  if (v < 5538)
    FUncontrolled->SetUncontrolledDefault();
  else
    FUncontrolled->ReadStream(AStream);
  // Files this old also lack the uncontrolled target, so these bytes directly follow the
  // controlled one. Without the skip, the energies would be read from the wrong place.
  if (v < 5450) AStream.Seek(96);
  if (v > 6400) {
    FQualGreen->ReadStream(AStream);
    FQualDead->ReadStream(AStream);
    FQualStem->ReadStream(AStream);
  } else {
    ReadTwelveMonths(AStream, *FQualGreen);
    ReadTwelveMonths(AStream, *FQualDead);
    ReadTwelveMonths(AStream, *FQualStem);
  }
  FSystem->ReadStream(AStream);
}

void TPastureType::WriteStream(TMemoryStream& AStream) const {
  // The four bytes that ReadStream skips for versions above 6302. The order below must stay that
  // of ReadStream, as the record has no tags to find its parts by.
  AStream.WriteInt32(0);
  TFarmObject::WriteStream(AStream);
  FControlled->WriteStream(AStream);
  FUncontrolled->WriteStream(AStream);
  FQualGreen->WriteStream(AStream);
  FQualDead->WriteStream(AStream);
  FQualStem->WriteStream(AStream);
  FSystem->WriteStream(AStream);
}

void TPastureType::ReadStream2(TMemoryStream& AStream) {
  // Cleared before the read, not after, so that a stamp held in the form survives, while a form
  // without one leaves the type unstamped. ReadJSON keeps the same order.
  FLifetimeID->Clear();
  TFarmObject::ReadStream2(AStream);
}

char TPastureType::ReadJSON(TMemoryStream& AStream) {
  FLifetimeID->Clear();
  return TFarmObject::ReadJSON(AStream);
}
