/*
 * Implements one weight band, which stores only its increment and its minimum. The upper end is
 * looked up in the neighbouring band through the parent list, so it cannot disagree with that
 * band's minimum. A change of minimum goes back to the list, which may then move this band and
 * later ones. Labels and live weights are derived from these weights on request.
 */
#include "model/finance/schedule_increment.h"

#include <cmath>
#include <string_view>

#include "common/number_format.h"
#include "common/persist/undo_single.h"
#include "model/core/farm.h"
#include "model/finance/dressing_out.h"
#include "model/finance/schedule_increment_list.h"

TScheduleIncrement::TScheduleIncrement(TUndoObject* AParent)
    : TFarmObject(AParent),
      FIncrement(this),
      FMinCwt(this) {}

TScheduleIncrement::~TScheduleIncrement() = default;

TScheduleIncrementList* TScheduleIncrement::GetList() const {
  // Gives nullptr when the parent is not such a list, so every caller here checks the result.
  return dynamic_cast<TScheduleIncrementList*>(GetParent());
}

float TScheduleIncrement::GetIncrement() const { return FIncrement.GetValue(); }

void TScheduleIncrement::SetIncrement(float AValue) { FIncrement.SetValue(AValue); }

float TScheduleIncrement::GetMinCwt() const { return FMinCwt.GetValue(); }

void TScheduleIncrement::SetMinCwt(float AValue) {
  // NaN needs its own test because it would pass both comparisons. An unchanged value stops here,
  // without a pass over the list.
  if (std::isnan(AValue) || AValue < 0 || AValue == GetMinCwt()) return;
  FMinCwt.SetValue(AValue);
  // The value just stored may not last: setting 200 on a band that follows one at 220 ends as 221,
  // and the first of several bands goes back to 0.
  if (TScheduleIncrementList* list = GetList()) list->EnsureMinWtsAreInOrder();
}

float TScheduleIncrement::GetMaxCwt() const {
  const TScheduleIncrementList* list = GetList();
  if (!list) return 0;
  const int i = list->IndexOf(this);
  // With minimums 195 and 220, the band at 195 ends at 220. The test of i also covers a band the
  // list does not find.
  return i >= 0 && i + 1 < list->GetCount() ? list->GetIncrement(i + 1)->GetMinCwt() : 0;
}

std::string_view TScheduleIncrement::LwtFormat() const {
  const TScheduleIncrementList* list = GetList();
  // Both branches are views. Mixing the list's string with the literal would create a temporary
  // string and leave the returned view dangling. The view lasts only until the list's format is
  // changed.
  return list ? std::string_view(list->GetLwtFormat()) : std::string_view("0");
}

std::string TScheduleIncrement::FormatWt(float AValue) const { return FormatPattern(AValue, LwtFormat()); }

std::string TScheduleIncrement::GetMinCwtAsString() const {
  const TScheduleIncrementList* list = GetList();
  if (list && list->IndexOf(this) == 0) return "<";
  return FormatWt(GetMinCwt());
}

std::string TScheduleIncrement::GetMaxCwtAsString() const {
  const TScheduleIncrementList* list = GetList();
  if (list && list->IndexOf(this) == list->GetCount() - 1) return ">";
  return FormatWt(GetMaxCwt());
}

std::string TScheduleIncrement::GetRangeLabel() const {
  const float minCwt = GetMinCwt(), maxCwt = GetMaxCwt();
  // The next band's minimum is part of the comparison, so a change there renews this label without
  // any notice from the list.
  const std::string_view format = LwtFormat();
  // Exact comparison: a NaN weight never matches, so its label is always written again.
  if (!FHeldLabel.Known || FHeldLabel.MinCwt != minCwt || FHeldLabel.MaxCwt != maxCwt || FHeldLabel.Format != format) {
    const auto formatted = [format](float AValue) {
      return AValue == 0 ? std::string() : FormatPattern(AValue, format);
    };
    // The format is copied because the view points into the list's own string. The first steer
    // band, 0 to 160, reads " - 160", and the last keeps its dash with nothing after it.
    FHeldLabel = {true, minCwt, maxCwt, std::string(format), formatted(minCwt) + " - " + formatted(maxCwt)};
  }
  return FHeldLabel.Label;
}

float TScheduleIncrement::LiveWtOf(float ACwt, TSexType ASex, float AAge, bool AIsWeaning) const {
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  const TDressingOutItem* item = farm ? farm->GetDressingOut().GetItem(ASex, AAge) : nullptr;
  return item ? item->GetLiveWt(ACwt, 0, AIsWeaning) : 0;
}

float TScheduleIncrement::GetMinLwt(TSexType ASex, float AAge, bool AIsWeaning) const {
  return LiveWtOf(GetMinCwt(), ASex, AAge, AIsWeaning);
}

float TScheduleIncrement::GetMaxLwt(TSexType ASex, float AAge, bool AIsWeaning) const {
  // The last band passes 0 here, which stands for no upper end and not for a real weight.
  return LiveWtOf(GetMaxCwt(), ASex, AAge, AIsWeaning);
}

void TScheduleIncrement::Scale(float AProportion) {
  // The weights stay as they are, so the list needs no ordering pass. Deductions scale too: -0.30
  // by 1.1 becomes -0.33.
  FIncrement.SetValue(static_cast<float>(double{FIncrement.GetValue()} * AProportion));
}

TUndoObject* TScheduleIncrement::GetChild(int AIndex) const {
  // The leaves are parts of the increment; a caller that holds it const still reaches them to walk the tree.
  auto* self = const_cast<TScheduleIncrement*>(this);
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return &self->FIncrement;
    case 1:
      return &self->FMinCwt;
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TScheduleIncrement::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Increment";
    case 1:
      return "MinCwt";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

void TScheduleIncrement::ReadStream(TMemoryStream& AStream) {
  // Values go straight into the leaves, so loading a band does not trigger the list's ordering
  // pass.
  FIncrement.ReadStream(AStream);
  FMinCwt.ReadStream(AStream);
}

void TScheduleIncrement::WriteStream(TMemoryStream& AStream) const {
  FIncrement.WriteStream(AStream);
  FMinCwt.WriteStream(AStream);
}
