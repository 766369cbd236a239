#include "model/land/pasture_target.h"

#include <algorithm>

#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/series/daily_single.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_range.h"
#include "model/land/pasture_defaults.h"

namespace {

const int kDaysIn2001[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

void ReadTwelveMonths(TMemoryStream& AStream, TDailySingle& ASeries) {
  for (int m = 1; m <= 12; ++m) ASeries.SetDailyByMonth(m, 0, AStream.ReadSingle());
}

TPastureTarget::TPastureTarget(TUndoObject* AParent) : TPastureTarget(AParent, TWithoutDefaults()) { SetDefaultRows(); }

TPastureTarget::TPastureTarget(TUndoObject* AParent, TWithoutDefaults)
    : TFarmObject(AParent), FGreen(std::make_unique<TDailySingle>(this)), FDead(std::make_unique<TDailySingle>(this)) {}

void TPastureTarget::SetDefaultRows() {
  // A new target announces nothing: it is part of what its owner is made with.
  SetSuppressed(true);
  for (int m = 1; m <= 12; ++m) {
    FGreen->SetDailyByMonth(m, 0, 65);
    FDead->SetDailyByMonth(m, 0, 35);
  }
  SetSuppressed(false);
}

TPastureTarget::~TPastureTarget() = default;

float TPastureTarget::GetGreen(int AMonth, int APart) const { return FGreen->GetDailyByMonth(AMonth, APart); }

float TPastureTarget::GetDead(int AMonth, int APart) const { return FDead->GetDailyByMonth(AMonth, APart); }

void TPastureTarget::SetGreen(int AMonth, int APart, float AValue) {
  if (AValue < 0) {
    Change();
    return;
  }
  const float green = std::min(AValue, 95.0f);
  FGreen->SetDailyByMonth(AMonth, APart, green);
  SetStem(AMonth, APart, 100 - (green + GetDead(AMonth, APart)));
}

void TPastureTarget::SetStem(int AMonth, int APart, float AValue) {
  const TSwardSplit split = SplitForStem(GetGreen(AMonth, APart), AValue);
  FDead->SetDailyByMonth(AMonth, APart, split.Dead);
  FGreen->SetDailyByMonth(AMonth, APart, split.Green);
}

float TPastureTarget::ByDay(int AMonth, int ADay, bool AStart, bool AStem) const {
  int days = kDaysIn2001[(AMonth - 1 + 12) % 12];
  if (const TCalendar* cal = GetCal())
    if (const TMonth* month = cal->GetRun().GetCalMonth(AMonth)) days = month->GetDays();
  const auto value = [&](int AM) { return AStem ? GetStem(AM, 0) : GetGreen(AM, 0); };
  const double c = (AStart ? ADay - 1 : ADay) / static_cast<double>(days);
  if (c < 0.5) {
    const double e = c + 0.5;
    return static_cast<float>(value(AMonth) * e + value(AMonth == 1 ? 12 : AMonth - 1) * (1 - e));
  }
  const double e = 1.5 - c;
  return static_cast<float>(value(AMonth) * e + value(AMonth == 12 ? 1 : AMonth + 1) * (1 - e));
}

float TPastureTarget::GreenByDay(int AMonth, int ADay, bool AStart) const { return ByDay(AMonth, ADay, AStart, false); }

float TPastureTarget::StemByDay(int AMonth, int ADay, bool AStart) const { return ByDay(AMonth, ADay, AStart, true); }

void TPastureTarget::SetRows(const TSwardRows& ARows) { SetSwardRows(*this, ARows); }

void TPastureTarget::SetUncontrolledDefault() {
  if (const TSwardRows* rows = UncontrolledRowsForOwner(GetParent())) SetRows(*rows);
}

TUndoObject* TPastureTarget::GetChild(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return FGreen.get();
    case 1:
      return FDead.get();
    default:
      return TFarmObject::GetChild(AIndex);
  }
}

std::string TPastureTarget::GetChildName(int AIndex) const {
  switch (AIndex - TFarmObject::GetChildCount()) {
    case 0:
      return "Green";
    case 1:
      return "Dead";
    default:
      return TFarmObject::GetChildName(AIndex);
  }
}

void TPastureTarget::ReadStream(TMemoryStream& AStream) {
  if (GetStreamVersion() > 6400) {
    FGreen->ReadStream(AStream);
    FDead->ReadStream(AStream);
    return;
  }
  ReadTwelveMonths(AStream, *FGreen);
  ReadTwelveMonths(AStream, *FDead);
}

void TPastureTarget::WriteStream(TMemoryStream& AStream) const {
  FGreen->WriteStream(AStream);
  FDead->WriteStream(AStream);
}
