/*
 * Wraps a live-weight histogram and a transfer flag as one record, with a short text form for the
 * head count and mean weight. Most calls pass straight to the histogram, so the count and mean are
 * read from it and never held separately. SetAsString rebuilds the histogram from a number and a
 * weight, while the stream methods carry it and the flag in a fixed order.
 */
#include "model/stock/old_purchase.h"

#include <cmath>
#include <limits>

#include "common/number_format.h"
#include "common/persist/memory_stream.h"
#include "common/persist/read_error.h"
#include "common/persist/stream_version.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/value_text.h"
#include "common/text/text_utils.h"
#include "model/events/mob_owner_query.h"
#include "model/stock/undo_hist.h"

namespace {

// Files up to this version hold no transfer flag.
constexpr uint16_t LastVersionWithoutTransfer = 5170;
// The spread of a purchase typed as a number and a weight: its standard deviation over its mean.
constexpr float PurchaseCV = 0.15f;

}  // namespace

TOldPurchase::TOldPurchase(TUndoObject* AParent)
    : TUndoObject(AParent), FHist(std::make_unique<TUndoHist>(this)), FTransfer(std::make_unique<TUndoBoolean>(this)) {}

TOldPurchase::~TOldPurchase() = default;

int32_t TOldPurchase::GetNumber() const { return RoundToInt32(FHist->GetCount()); }

float TOldPurchase::GetMeanLwt() const { return FHist->GetMean(); }

float TOldPurchase::GetUnitsPerBin() const { return FHist->GetUnitsPerBin(); }

void TOldPurchase::SetUnitsPerBin(float AValue) { FHist->SetUnitsPerBin(AValue); }

void TOldPurchase::SetNormal(float AMean, float AStDev, float ANumber) { FHist->SetNormal(AMean, AStDev, ANumber); }

void TOldPurchase::Clear() { FHist->Clear(); }

bool TOldPurchase::GetTransfer() const { return FTransfer->GetValue(); }

void TOldPurchase::SetTransfer(bool AValue) { FTransfer->SetValue(AValue); }

// Tests the histogram's unrounded count, unlike GetNumber, which rounds to whole head first.
std::string TOldPurchase::GetAsString() const {
  const float count = FHist->GetCount();
  if (count == 0) return std::string();
  return FormatFixed7(count, 0) + " @ " + FormatFixed7(GetMeanLwt(), LwtDecimals) + " kg";
}

// Takes "250 @ 32.5 kg" as 250 head with a mean of 32.5 and a standard deviation of 0.15 * 32.5 =
// 4.875.
void TOldPurchase::SetAsString(std::string_view AText) {
  std::string text(AText);
  if (const size_t k = text.find('k'); k != std::string::npos) text.erase(k);
  std::string numberText;
  // Stays "0" when there is no "@", which later selects DefaultLwt.
  std::string weightText = "0";
  if (const size_t at = text.find('@'); at != std::string::npos) {
    numberText = TrimBlanks(std::string_view(text).substr(0, at));
    weightText = TrimBlanks(std::string_view(text).substr(at + 1));
  } else {
    numberText = TrimBlanks(text);
    // Blank text thus means no animals and empties the histogram. This default applies only
    // without "@"; a blank before "@" goes to the parser as it is.
    if (numberText.empty()) numberText.assign(1, '0');
  }
  int32_t number = 0;
  if (!TryParseInt32(numberText, number))
    throw TConvertError(value_text::Quoted(numberText) + " is not a valid integer value.");
  double weight = 0;
  // The weight is parsed as a double but stored as a float, so a value beyond the float range is
  // refused before the cast.
  if (!TryParseNumber(weightText, weight) || std::fabs(weight) > std::numeric_limits<float>::max())
    throw TConvertError(value_text::Quoted(weightText) + " is not a valid floating point value.");
  // The cap applies only when the parent answers as a mob; under another parent the weight is kept
  // as typed.
  if (const auto* mob = dynamic_cast<const TMobOwnerQuery*>(GetParent()))
    if (weight > mob->GetMatureLwt()) weight = mob->GetMatureLwt();
  FHist->Clear();
  // Stops after the clear, so a count of 0 leaves an empty histogram whatever the weight.
  if (number == 0) return;
  if (weight == 0) weight = DefaultLwt;
  const auto mean = static_cast<float>(weight);
  FHist->SetNormal(mean, PurchaseCV * mean, static_cast<float>(number));
}

TUndoObject* TOldPurchase::GetChild(int AIndex) const {
  if (AIndex == 0) return FHist.get();
  return AIndex == 1 ? FTransfer.get() : nullptr;
}

std::string TOldPurchase::GetChildName(int AIndex) const {
  if (AIndex == 0) return "Hist";
  return AIndex == 1 ? "Transfer" : TUndoObject::GetChildName(AIndex);
}

void TOldPurchase::ReadStream(TMemoryStream& AStream) {
  FHist->ReadStream(AStream);
  // For older files the flag keeps the value it had before the read. Reading it anyway would
  // consume bytes that belong to whatever follows the record.
  if (GetStreamVersion() > LastVersionWithoutTransfer) FTransfer->ReadStream(AStream);
}

// Must keep the order ReadStream uses. The flag is written without a version test, so the result
// reads back only under a version after 5170.
void TOldPurchase::WriteStream(TMemoryStream& AStream) const {
  FHist->WriteStream(AStream);
  FTransfer->WriteStream(AStream);
}
