/*
 * Stores a histogram as a sparse, unsorted list of bins whose every value is an undoable child
 * object. Edits go through SetData, which keeps one item per index, while SetMean shifts the
 * indexes and leaves the fraction in the carry. Operations that change the counts of a discrete
 * histogram finish in Discretise, which rounds the bins and then restores the mean. The bin width
 * enters both the reading and the setting of the mean, so it has to be set before them.
 */
#include "model/stock/undo_hist.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_list.h"
#include "common/persist/undo_single.h"
#include "common/persist/undo_string.h"
#include "model/stock/bin_list.h"
#include "model/stock/hist.h"

namespace {

// Bytes of one stored bin: its index and its amount.
constexpr size_t StoredItemSize = 8;
// A normal fill wider than this is a mistake of its caller, not a histogram anyone can use.
constexpr double MaxNormalBins = 1.0e6;

}  // namespace

TUndoHistItem::TUndoHistItem(TUndoObject* AParent)
    : TUndoObject(AParent), FAmount(std::make_unique<TUndoSingle>(this)), FIndex(std::make_unique<TUndoInteger>(this)) {}

TUndoHistItem::~TUndoHistItem() = default;

int32_t TUndoHistItem::GetIndex() const { return FIndex->GetValue(); }

void TUndoHistItem::SetIndex(int32_t AValue) { FIndex->SetValue(AValue); }

float TUndoHistItem::GetAmount() const { return FAmount->GetValue(); }

void TUndoHistItem::SetAmount(float AValue) { FAmount->SetValue(AValue); }

// Widened to double before multiplying, so a large index is not rounded to float precision first.
double TUndoHistItem::GetProduct() const { return static_cast<double>(GetAmount()) * GetIndex(); }

void TUndoHistItem::ScaleBy(double AFactor) { SetAmount(static_cast<float>(GetAmount() * AFactor)); }

// The child order (amount, index) differs from the stream order (index, amount); the two are
// separate contracts and neither may be changed to match the other.
TUndoObject* TUndoHistItem::GetChild(int AIndex) const {
  if (AIndex == 0) return FAmount.get();
  return AIndex == 1 ? FIndex.get() : nullptr;
}

void TUndoHistItem::ReadStream(TMemoryStream& AStream) {
  FIndex->ReadStream(AStream);
  FAmount->ReadStream(AStream);
}

void TUndoHistItem::WriteStream(TMemoryStream& AStream) const {
  FIndex->WriteStream(AStream);
  FAmount->WriteStream(AStream);
}

TUndoHist::TUndoHist(TUndoObject* AParent)
    : TUndoObject(AParent),
      FCenterBin(std::make_unique<TUndoBoolean>(this)),
      FCarry(std::make_unique<TUndoSingle>(this)),
      FData(std::make_unique<TUndoList>(this, &TUndoHistItem::ClassInfo())),
      FDiscrete(std::make_unique<TUndoBoolean>(this)),
      FHeader(std::make_unique<TUndoString>(this)),
      FUnits(std::make_unique<TUndoString>(this)),
      FUnitsPerBin(std::make_unique<TUndoSingle>(this)) {}

TUndoHist::~TUndoHist() = default;

void TUndoHist::Clear() { FData->Clear(); }

// Searches linearly because items stay in the order they were added. The cast holds because FData
// is created for TUndoHistItem only.
TUndoHistItem* TUndoHist::FindItem(int32_t AIndex) const {
  for (int k = 0; k < FData->GetCount(); ++k) {
    auto* item = static_cast<TUndoHistItem*>(FData->GetItem(k));
    if (item->GetIndex() == AIndex) return item;
  }
  return nullptr;
}

float TUndoHist::GetData(int32_t AIndex) const {
  const TUndoHistItem* item = FindItem(AIndex);
  return item ? item->GetAmount() : 0.0f;
}

void TUndoHist::SetData(int32_t AIndex, float AAmount) {
  TUndoHistItem* item = FindItem(AIndex);
  if (AAmount == 0) {
    // Removing the item keeps empty bins out of the minimum, maximum and item count. It also
    // shifts the positions of later items, so loops by position must not call SetData with 0.
    if (item) FData->DeleteItem(FData->IndexOf(item));
    return;
  }
  // The index is set straight after the item is added, so that later searches find this bin and do
  // not append a second one.
  if (!item) {
    item = static_cast<TUndoHistItem*>(FData->AddItem());
    item->SetIndex(AIndex);
  }
  item->SetAmount(AAmount);
}

int TUndoHist::GetItemCount() const { return FData->GetCount(); }

const TUndoHistItem& TUndoHist::GetItem(int AIndex) const {
  return *static_cast<const TUndoHistItem*>(FData->GetItem(AIndex));
}

float TUndoHist::GetCount() const {
  // Summed in double so that many small fractional bins do not lose precision before the final
  // narrowing.
  double sum = 0;
  for (int k = 0; k < GetItemCount(); ++k) sum += GetItem(k).GetAmount();
  return static_cast<float>(sum);
}

void TUndoHist::SetCount(float ATotal) {
  // Checked before scaling, because Discretise would otherwise throw with the bins already
  // changed.
  if (GetDiscrete()) CheckBinWidth();
  const double count = GetCount();
  if (count > 0)
    for (int k = 0; k < GetItemCount(); ++k)
      static_cast<TUndoHistItem*>(FData->GetItem(k))->ScaleBy(ATotal / count);
  Discretise();
}

// Scans all items since they are unsorted. A result of 0 may also mean that there are no bins, so
// test GetItemCount when the difference matters.
int32_t TUndoHist::GetMinBin() const {
  if (GetItemCount() == 0) return 0;
  int32_t result = GetItem(0).GetIndex();
  for (int k = 1; k < GetItemCount(); ++k) result = std::min(result, GetItem(k).GetIndex());
  return result;
}

int32_t TUndoHist::GetMaxBin() const {
  if (GetItemCount() == 0) return 0;
  int32_t result = GetItem(0).GetIndex();
  for (int k = 1; k < GetItemCount(); ++k) result = std::max(result, GetItem(k).GetIndex());
  return result;
}

double TUndoHist::RawMean() const {
  double sum = 0;
  double product = 0;
  for (int k = 0; k < GetItemCount(); ++k) {
    sum += GetItem(k).GetAmount();
    product += GetItem(k).GetProduct();
  }
  if (sum == 0) return 0;
  // The half bin moves an uncentred mean to the middle of its bin. With width 2 and amounts 3 in
  // bin 10 and 1 in bin 11, 41 / 4 + 0.5 = 10.75 bins, a weight of 21.5.
  const double c = (sum > 0 ? product / sum : 0.0) + (GetCenterBin() ? 0.0 : 0.5);
  return c * GetUnitsPerBin();
}

float TUndoHist::GetMean() const {
  return static_cast<float>(RawMean() + static_cast<double>(GetCarry()) * GetUnitsPerBin());
}

void TUndoHist::CheckBinWidth() const {
  // Written as a negated comparison so that NaN is rejected along with zero and negative widths.
  if (!(GetUnitsPerBin() > 0)) throw std::invalid_argument("A histogram's bin width must be above 0.");
}

void TUndoHist::SetMean(float AValue) {
  CheckBinWidth();
  // Measured from the mean of the bins alone, so the old carry is replaced, not added to.
  double carry = (AValue - RawMean()) / GetUnitsPerBin();
  // Whole bins of the carry beyond -1 to 1 move the bins instead.
  double shift = 0;
  // A carry of 2.4 gives ceil(1.4) = 2, so the bins move up two and 0.4 stays; -2.4 mirrors this
  // with -2 and -0.4. An exact 1 or -1 moves nothing.
  if (carry > 1) shift = std::ceil(carry - 1);
  else if (carry < -1) shift = -std::ceil(-1 - carry);
  // An infinite shift cannot be applied to integer indexes, so it is skipped and the carry is
  // stored as it is.
  if (std::isfinite(shift) && shift != 0) {
    // Both ends are tested in double before any index is touched, so a move out of range throws
    // with every bin still in place.
    const double lowest = static_cast<double>(GetMinBin()) + shift;
    const double highest = static_cast<double>(GetMaxBin()) + shift;
    if (GetItemCount() > 0 &&
        (lowest < std::numeric_limits<int32_t>::min() || highest > std::numeric_limits<int32_t>::max()))
      throw std::out_of_range("A histogram was moved beyond its index range.");
    for (int k = 0; k < GetItemCount(); ++k) {
      auto* item = static_cast<TUndoHistItem*>(FData->GetItem(k));
      item->SetIndex(static_cast<int32_t>(item->GetIndex() + shift));
    }
    carry -= shift;
  }
  FCarry->SetValue(static_cast<float>(carry));
}

// Covers four standard deviations each side of the mean, then leaves the total to SetCount and the
// exact mean to SetMean. A mean of 50, deviation 5 and width 2 fill bins 15 to 35.
void TUndoHist::SetNormal(float AMean, float AStDev, float ANumber) {
  CheckBinWidth();
  const double u = GetUnitsPerBin();
  const double m = AMean;
  const double s = AStDev;
  const double lo = std::trunc((m - 4 * s) / u);
  const double hi = std::trunc((m + 4 * s) / u);
  // Tested before Clear and before the casts to int32_t, so a rejected fill keeps the old bins and
  // no out-of-range value is converted.
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi - lo > MaxNormalBins || lo < std::numeric_limits<int32_t>::min() ||
      hi > std::numeric_limits<int32_t>::max())
    throw std::invalid_argument("A histogram's normal fill does not fit a usable range of bins.");
  Clear();
  const double half = GetCenterBin() ? 0.0 : 0.5;
  for (auto b = static_cast<int32_t>(lo); b <= static_cast<int32_t>(hi); ++b) {
    // With no spread lo equals hi, so one bin gets a provisional 1 that SetCount scales to
    // ANumber; it also avoids dividing by zero below.
    if (s == 0) {
      SetData(b, 1);
      continue;
    }
    const double z = ((b + half) * u - m) / s;
    // Only the relative heights matter here, so the density is not divided by the deviation or
    // multiplied by the bin width.
    SetData(b, static_cast<float>(std::exp(-z * z / 2) / std::sqrt(2 * std::numbers::pi)));
  }
  SetCount(ANumber);
  // Replaces the carry left from the earlier contents and corrects the offset caused by whole
  // bins; it has to follow SetCount, which scales the counts the mean is taken from.
  SetMean(AMean);
  Discretise();
}

void TUndoHist::Discretise() {
  if (!GetDiscrete()) return;
  CheckBinWidth();
  // Taken before rounding, since moving fractions between bins changes the mean that the last step
  // puts back.
  const float mean = GetMean();
  // The walk goes by index; bins without an item carry nothing, so only the held bins take part.
  std::vector<int32_t> indexes;
  // The indexes are copied out because writing a rounded 0 below deletes its item and shifts the
  // others' positions.
  for (int k = 0; k < GetItemCount(); ++k) indexes.push_back(GetItem(k).GetIndex());
  std::sort(indexes.begin(), indexes.end());
  std::vector<TBin> bins;
  for (int32_t index : indexes) bins.push_back(TBin{GetData(index)});
  RoundToWholeAnimals(bins);
  for (size_t k = 0; k < indexes.size(); ++k) SetData(indexes[k], bins[k].FHeight);
  // Comes last because it may renumber the bins, after which the saved indexes would no longer
  // match. SetMean does not call Discretise, so there is no recursion.
  SetMean(mean);
}

bool TUndoHist::GetCenterBin() const { return FCenterBin->GetValue(); }

void TUndoHist::SetCenterBin(bool AValue) { FCenterBin->SetValue(AValue); }

float TUndoHist::GetCarry() const { return FCarry->GetValue(); }

bool TUndoHist::GetDiscrete() const { return FDiscrete->GetValue(); }

void TUndoHist::SetDiscrete(bool AValue) {
  // Checked first so that a bad width leaves the flag as it was; switching the flag off needs no
  // width.
  if (AValue) CheckBinWidth();
  FDiscrete->SetValue(AValue);
  Discretise();
}

std::string TUndoHist::GetHeader() const { return FHeader->GetValue(); }

void TUndoHist::SetHeader(const std::string& AValue) { FHeader->SetValue(AValue); }

std::string TUndoHist::GetUnits() const { return FUnits->GetValue(); }

void TUndoHist::SetUnits(const std::string& AValue) { FUnits->SetValue(AValue); }

float TUndoHist::GetUnitsPerBin() const { return FUnitsPerBin->GetValue(); }

void TUndoHist::SetUnitsPerBin(float AValue) { FUnitsPerBin->SetValue(AValue); }

// The settings come first because SetMean divides by the bin width and the centring shifts the
// mean.
void TUndoHist::CopyFromHist(const THist& AHist) {
  SetCenterBin(AHist.GetCenterBin());
  // Sets the stored flag directly: SetDiscrete would round the old bins, which are about to be
  // cleared.
  FDiscrete->SetValue(AHist.GetDiscrete());
  SetHeader(AHist.GetHeader());
  SetUnits(AHist.GetUnits());
  SetUnitsPerBin(AHist.GetUnitsPerBin());
  Clear();
  if (AHist.GetBins().Any())
    for (int32_t b = AHist.GetMinBin(); b <= AHist.GetMaxBin(); ++b) {
      SetData(b, AHist.GetData(b));
      // Leaves before ++b can overflow when the last bin has the highest possible index.
      if (b == std::numeric_limits<int32_t>::max()) break;
    }
  SetMean(AHist.GetMean());
  Discretise();
}

void TUndoHist::CopyIntoHist(THist& AHist) const {
  AHist.SetCenterBin(GetCenterBin());
  AHist.SetDiscrete(GetDiscrete());
  AHist.SetHeader(GetHeader());
  AHist.SetUnits(GetUnits());
  AHist.SetUnitsPerBin(GetUnitsPerBin());
  AHist.Clear();
  for (int k = 0; k < GetItemCount(); ++k) AHist.SetData(GetItem(k).GetIndex(), GetItem(k).GetAmount());
  // The bins alone do not convey the carry, so the full mean is handed over after them.
  AHist.SetMean(GetMean());
}

TUndoObject* TUndoHist::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0: return FCenterBin.get();
    case 1: return FCarry.get();
    case 2: return FDiscrete.get();
    case 3: return FHeader.get();
    case 4: return FUnits.get();
    case 5: return FUnitsPerBin.get();
    case 6: return FData.get();
    default: return nullptr;
  }
}

// Reads the fields in the order WriteStream writes them, which is not the GetChild order.
void TUndoHist::ReadStream(TMemoryStream& AStream) {
  FData->Clear();
  FCarry->ReadStream(AStream);
  FCenterBin->ReadStream(AStream);
  FDiscrete->ReadStream(AStream);
  FHeader->ReadStream(AStream);
  FUnits->ReadStream(AStream);
  FUnitsPerBin->ReadStream(AStream);
  const int32_t count = AStream.ReadInt32();
  // Dividing the remaining bytes avoids an overflow that multiplying the count could cause: 20
  // bytes left allow at most 2 bins.
  if (count < 0 || static_cast<uint64_t>(count) > AStream.Remaining() / StoredItemSize)
    throw TReadError("A stored histogram holds more bins than the data that holds it.");
  for (int32_t k = 0; k < count; ++k) FData->AddItem()->ReadStream(AStream);
}

void TUndoHist::WriteStream(TMemoryStream& AStream) const {
  FCarry->WriteStream(AStream);
  FCenterBin->WriteStream(AStream);
  FDiscrete->WriteStream(AStream);
  FHeader->WriteStream(AStream);
  FUnits->WriteStream(AStream);
  FUnitsPerBin->WriteStream(AStream);
  FData->WriteStream(AStream);
}
