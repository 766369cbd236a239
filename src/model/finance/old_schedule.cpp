/*
 * Stores carcass-weight bands with their prices and answers lookups by band, weight and
 * half-month. Min and Price are the checked way in: they turn numbers counted from 1 into array
 * positions and throw on others. SetMinCwt keeps edited minimums rising, and Range decides how
 * many of the twelve bands the bounds, labels and weight lookup use. Reading a stream bypasses the
 * spacing rule and takes minimums as stored.
 */
#include "model/finance/old_schedule.h"

#include <stdexcept>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "model/core/farm.h"
#include "model/finance/dressing_out.h"

TOldSchedule::TOldSchedule(TUndoObject* AParent, TSpecies ASpecies)
    : TFarmObject(AParent), FSpecies(ASpecies), FRange(std::make_unique<TUndoInteger>(this)) {
  for (auto& value : FMinCwt) value = std::make_unique<TUndoSingle>(this);
  for (auto& value : FPrice) value = std::make_unique<TUndoSingle>(this);
  // Range must never be 0, so a new schedule starts with one band in use.
  FRange->SetValue(1);
}

TOldSchedule::~TOldSchedule() = default;

TUndoSingle& TOldSchedule::Min(int ABand) const {
  if (ABand < 1 || ABand > kBands) throw std::out_of_range("Schedule band out of range");
  return *FMinCwt[static_cast<size_t>(ABand - 1)];
}

TUndoSingle& TOldSchedule::Price(int ABand, int APeriod) const {
  if (ABand < 1 || ABand > kBands || APeriod < 1 || APeriod > kPeriods)
    throw std::out_of_range("Schedule price out of range");
  // Prices lie band by band, six to a band: band 2, period 3 is at 1 * 6 + 3 - 1 = 8.
  return *FPrice[static_cast<size_t>((ABand - 1) * kPeriods + APeriod - 1)];
}

int TOldSchedule::GetRange() const { return FRange->GetValue(); }

void TOldSchedule::SetRange(int AValue) {
  if (AValue >= 1 && AValue <= kBands) FRange->SetValue(AValue);
}

float TOldSchedule::GetMinCwt(int ABand) const { return Min(ABand).GetValue(); }

void TOldSchedule::SetMinCwt(int ABand, float AValue) {
  Min(ABand).SetValue(AValue);
  // Runs over all twelve bands, in use or not, and stops at the first that is already high enough.
  // With 160, 195, 220 in bands 2 to 4, setting band 2 to 200 lifts band 3 to 201 and leaves 220
  // alone, as 202 is not above it.
  for (int i = ABand; i < kBands; ++i) {
    const double least = double{GetMinCwt(i)} + 1;
    // Written as a negated test so that a value that is not a number also ends the push.
    if (!(least > GetMinCwt(i + 1))) break;
    Min(i + 1).SetValue(static_cast<float>(least));
  }
}

float TOldSchedule::GetPrice(int ABand, int APeriod) const { return Price(ABand, APeriod).GetValue(); }

void TOldSchedule::SetPrice(int ABand, int APeriod, float AValue) { Price(ABand, APeriod).SetValue(AValue); }

// Band 1 reports 0 whatever minimum is stored for it.
float TOldSchedule::GetCwt1(int ABand) const { return ABand == 1 || ABand > GetRange() ? 0 : GetMinCwt(ABand); }

// For the last band in use, 0 means there is no upper bound.
float TOldSchedule::GetCwt2(int ABand) const { return ABand < GetRange() ? GetMinCwt(ABand + 1) : 0; }

int TOldSchedule::IndexForCwt(float AWt) const {
  // Searching from the top makes the first match the highest band. With minimums 0, 160, 195 and
  // 220, a weight of 200 gives band 3.
  for (int i = GetRange(); i >= 1; --i)
    if (AWt >= GetMinCwt(i)) return i;
  return 0;
}

float TOldSchedule::MeanPrice(int ABand) const {
  double sum = 0;
  for (int j = 1; j <= kPeriods; ++j) sum += GetPrice(ABand, j);
  return static_cast<float>(sum / kPeriods);
}

float TOldSchedule::GetPriceByHM(int ABand, int AHalfMonth) const {
  // Four half-months make one two-month period: 1 to 4 give period 1, 5 gives 2 and 24 gives 6.
  return GetPrice(ABand, (AHalfMonth - 1) / 4 + 1);
}

float TOldSchedule::LiveWtOf(float ACwt, TSexType ASex, float AAge, bool AIsWeaning) const {
  // The cast gives nullptr when the schedule is not under a farm, which ends in a live weight of
  // 0.
  const auto* farm = dynamic_cast<const TFarm*>(GetFarm());
  const TDressingOutItem* item = farm ? farm->GetDressingOut().GetItem(ASex, AAge) : nullptr;
  return item ? item->GetLiveWt(ACwt, 0, AIsWeaning) : 0;
}

float TOldSchedule::GetLwt1(int ABand, TSexType ASex, float AAge, bool AIsWeaning) const {
  return LiveWtOf(GetCwt1(ABand), ASex, AAge, AIsWeaning);
}

float TOldSchedule::GetLwt2(int ABand, TSexType ASex, float AAge, bool AIsWeaning) const {
  return LiveWtOf(GetCwt2(ABand), ASex, AAge, AIsWeaning);
}

std::string TOldSchedule::FormatWt(float AValue) const {
  if (FSpecies == spSheep) return FormatPattern(AValue, "0.0");
  if (FSpecies == spDeer) return FormatGeneral(AValue);
  return FormatPattern(AValue, "0");
}

std::string TOldSchedule::GetRangeLabel(int ABand) const {
  if (ABand > GetRange()) return std::string();
  // With nine bands starting 0, 160, 195 and ending at 345, band 1 reads " - 160", band 2 "160 -
  // 195" and band 9 "345 - ".
  return (ABand == 1 ? std::string() : FormatWt(GetMinCwt(ABand))) + " - " +
         (ABand == GetRange() ? std::string() : FormatWt(GetCwt2(ABand)));
}

void TOldSchedule::CopyFrom(const TOldSchedule& ASchedule) {
  // Ascending order matters: setting a band may push those above it, and their own copies then
  // overwrite the pushed values. Going downwards could leave a band changed where the source's gap
  // is under 1 kg. The species is not copied.
  for (int i = 1; i <= kBands; ++i) SetMinCwt(i, ASchedule.GetMinCwt(i));
  for (int i = 1; i <= kBands; ++i)
    for (int j = 1; j <= kPeriods; ++j) SetPrice(i, j, ASchedule.GetPrice(i, j));
  SetRange(ASchedule.GetRange());
}

void TOldSchedule::Scale(float AProportion) {
  // Covers all 72 prices, including bands above Range; the weights stay as they are.
  for (auto& price : FPrice) price->SetValue(static_cast<float>(double{price->GetValue()} * AProportion));
}

void TOldSchedule::ReadStream(TMemoryStream& AStream) {
  TFarmObject::ReadStream(AStream);
  // Files before 5537 keep whatever the minimums hold, even a value that is not a number.
  const bool raw = GetStreamVersion() < 5537;
  // Values go in directly and not through SetMinCwt, so reading one minimum never shifts another.
  for (auto& value : FMinCwt) {
    if (raw)
      value->SetValue(AStream.ReadSingle());
    else
      value->ReadStream(AStream);
  }
  for (auto& price : FPrice) price->ReadStream(AStream);
  // Going through SetRange keeps the previous Range when the stored one is outside 1 to 12. Taken
  // as it stands, a larger number would make IndexForCwt ask for a band that does not exist and
  // throw.
  SetRange(AStream.ReadInt32());
}

void TOldSchedule::WriteStream(TMemoryStream& AStream) const {
  TFarmObject::WriteStream(AStream);
  for (const auto& value : FMinCwt) value->WriteStream(AStream);
  for (const auto& price : FPrice) price->WriteStream(AStream);
  FRange->WriteStream(AStream);
}
