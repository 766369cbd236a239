/*
 * Converts between live and carcass weight for one stock type, using a percentage for each of six
 * weight ranges. The constructor loads default cuts by species and percentages by item code, and
 * the setters keep neighbouring ranges joined. Both conversions first ask the owning table whether
 * wool counts as part of the weight. Streams and child access reach the stored values directly, so
 * bounds from a file are taken as they are, without the setters' rules.
 */
#include "model/finance/dressing_out_item.h"

#include <stdexcept>

#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "model/finance/dressing_out.h"

namespace {

// Lower bounds of ranges 1 to 6 by species (kg); dairy stock has no item of its own and takes the beef cuts.
constexpr int32_t kCuts[4][TDressingOutItem::kRanges] = {
    {0, 25, 30, 35, 40, 45},         // sheep
    {0, 250, 350, 450, 550, 650},    // beef
    {0, 75, 100, 125, 150, 175},     // deer
    {0, 250, 350, 450, 550, 650}};   // dairy

// Pct[0] belongs to range 1, as the public methods count ranges from 1.
struct TDefaultPct {
  float Weaning;
  float Pct[TDressingOutItem::kRanges];
};

// By item code: lamb, sheep, bull, steer, heifer, cow, hind, stag.
constexpr TDefaultPct kDefaults[8] = {
    {46, {42, 42, 42, 42, 42.5f, 43}}, {46, {38, 38, 38, 38, 39, 40}}, {46, {46, 47, 49, 52, 53, 55}},
    {46, {46, 47, 49, 52, 53, 55}},    {46, {46, 47, 49, 52, 53, 55}}, {46, {44, 46, 47, 49, 50, 52}},
    {52, {52, 54, 56, 58, 60, 62}},    {52, {52, 54, 56, 58, 60, 62}}};

}  // namespace

// The value objects must exist before the setters run. A species beyond spDairy takes the beef
// cuts, and a code outside 0 to 7 takes the bull percentages.
TDressingOutItem::TDressingOutItem(TUndoObject* AParent, TSpecies ASpecies, std::string ACaption, int ACode)
    : TFarmObject(AParent), FCaption(std::move(ACaption)), FSpecies(ASpecies) {
  for (auto& pct : FPct) pct = std::make_unique<TUndoSingle>(this);
  for (auto& lwt : FLwt1) lwt = std::make_unique<TUndoInteger>(this);
  for (auto& lwt : FLwt2) lwt = std::make_unique<TUndoInteger>(this);
  FWeaning = std::make_unique<TUndoSingle>(this);
  const int species = ASpecies <= spDairy ? ASpecies : spBeef;
  for (int i = 1; i <= kRanges; ++i) SetLwt1(i, kCuts[species][i - 1]);
  const TDefaultPct& defaults = kDefaults[ACode >= 0 && ACode < 8 ? ACode : 2];
  FWeaning->SetValue(defaults.Weaning);
  for (int i = 1; i <= kRanges; ++i) SetPct(i, defaults.Pct[i - 1]);
  // Each range ends where the next begins: for sheep, range 1 ends at 25 and range 5 at 45. Range
  // 6 has no end, which is stored as 0.
  for (int i = 1; i < kRanges; ++i) Lwt2(i).SetValue(Lwt1(i + 1).GetValue());
  Lwt2(kRanges).SetValue(0);
}

TDressingOutItem::~TDressingOutItem() = default;

TUndoSingle& TDressingOutItem::Pct(int ARange) const {
  if (ARange < 1 || ARange > kRanges) throw std::out_of_range("Dressing-out range out of range");
  return *FPct[static_cast<size_t>(ARange - 1)];
}

TUndoInteger& TDressingOutItem::Lwt1(int ARange) const {
  if (ARange < 1 || ARange > kRanges) throw std::out_of_range("Dressing-out range out of range");
  return *FLwt1[static_cast<size_t>(ARange - 1)];
}

TUndoInteger& TDressingOutItem::Lwt2(int ARange) const {
  if (ARange < 1 || ARange > kRanges) throw std::out_of_range("Dressing-out range out of range");
  return *FLwt2[static_cast<size_t>(ARange - 1)];
}

float TDressingOutItem::GetPct(int ARange) const { return Pct(ARange).GetValue(); }

// A NaN fails both comparisons and is ignored too. The range number is checked only when the value
// is accepted.
void TDressingOutItem::SetPct(int ARange, float AValue) {
  if (AValue >= 0 && AValue <= 100) Pct(ARange).SetValue(AValue);
}

int32_t TDressingOutItem::GetLwt1(int ARange) const { return Lwt1(ARange).GetValue(); }

// On the default sheep cuts, SetLwt1(3, 32) makes range 2 run from 25 to 32 and range 3 from 32 to
// 35. An unchanged value returns early and leaves the neighbour alone. Nothing here checks that
// the cuts rise.
void TDressingOutItem::SetLwt1(int ARange, int32_t AValue) {
  if (AValue == GetLwt1(ARange)) return;
  Lwt1(ARange).SetValue(AValue);
  if (ARange > 1) Lwt2(ARange - 1).SetValue(AValue);
}

int32_t TDressingOutItem::GetLwt2(int ARange) const { return Lwt2(ARange).GetValue(); }

void TDressingOutItem::SetLwt2(int ARange, int32_t AValue) {
  if (AValue == GetLwt2(ARange)) return;
  Lwt2(ARange).SetValue(AValue);
  if (ARange < kRanges) Lwt1(ARange + 1).SetValue(AValue);
}

float TDressingOutItem::GetCwt1(int ARange) const {
  return static_cast<float>(double{static_cast<float>(GetLwt1(ARange))} * GetPct(ARange) / 100.0);
}

// Gives 0 for range 6, whose upper bound is stored as 0, so GetLiveWt treats that range apart.
float TDressingOutItem::GetCwt2(int ARange) const {
  return static_cast<float>(double{static_cast<float>(GetLwt2(ARange))} * GetPct(ARange) / 100.0);
}

std::string TDressingOutItem::GetRangeLabel(int ARange) const {
  std::string label;
  if (ARange > 1) label += std::to_string(GetLwt1(ARange)) + " ";
  if (ARange < kRanges) label += "- " + std::to_string(GetLwt2(ARange));
  if (ARange == kRanges) label += "+";
  return label + " kg";
}

float TDressingOutItem::GetWeaning() const { return FWeaning->GetValue(); }

void TDressingOutItem::SetWeaning(float AValue) { FWeaning->SetValue(AValue); }

// SetPct still filters here, so a source percentage outside 0 to 100 leaves the target's own value
// in place.
void TDressingOutItem::CopyFrom(const TDressingOutItem& AItem) {
  SetWeaning(AItem.GetWeaning());
  for (int i = 1; i <= kRanges; ++i) {
    SetPct(i, AItem.GetPct(i));
    SetLwt1(i, AItem.GetLwt1(i));
    SetLwt2(i, AItem.GetLwt2(i));
  }
}

TDressingOutRef TDressingOutItem::GetReference() const {
  // The table is told by its class reference: every carcass weight asks this, and a dynamic_cast costs far more.
  const TUndoObject* parent = GetParent();
  const auto* table =
      parent && parent->InheritsFrom(TDressingOut::ClassInfo()) ? static_cast<const TDressingOut*>(parent) : nullptr;
  return table ? table->GetReference() : drLiveWt;
}

// A bull of 500 kg on the default table lies above 450 and not above 550, so range 4 applies and
// 52 % gives 260 kg. With drBodyWt the wool comes off first, and the reduced weight both selects
// the range and is multiplied.
float TDressingOutItem::GetCarcassWt(float ALiveWt, float AWoolWt, bool AIsWeaning) const {
  const float weight =
      GetReference() == drBodyWt ? static_cast<float>(double{ALiveWt} - AWoolWt) : ALiveWt;
  if (AIsWeaning && FSpecies == spSheep) return static_cast<float>(double{weight} * GetWeaning() / 100.0);
  int range = 0;
  if (weight <= GetLwt2(1)) range = 1;
  // The loop does not stop at a match, so if ranges overlap the highest matching one wins.
  for (int i = 2; i < kRanges; ++i)
    if (GetLwt1(i) < weight && weight <= GetLwt2(i)) range = i;
  if (weight > GetLwt1(kRanges)) range = kRanges;
  // Joined bounds leave no gap, so this needs bounds that do not meet. If range 1 ends at 25 and
  // range 2 starts at 30, 28 kg lies in neither, and the lower bound 0 selects range 1.
  if (range == 0) {
    // Cuts out of order: the range with the largest lower bound below the weight.
    for (int i = 1; i <= kRanges; ++i)
      if (GetLwt1(i) < weight && (range == 0 || GetLwt1(i) > GetLwt1(range))) range = i;
    if (range == 0) range = 1;
  }
  return static_cast<float>(double{weight} * GetPct(range) / 100.0);
}

// Takes the first range whose carcass weight at its upper bound reaches ACarcWt. For a bull
// carcass of 260 kg on the defaults, range 3 reaches 220.5 and range 4 reaches 286, so 52 % gives
// 500 kg. Ranges with a percentage of 0 are passed over, which also avoids dividing by zero.
float TDressingOutItem::GetLiveWt(float ACarcWt, float AWoolWt, bool AIsWeaning) const {
  double live = 0;
  if (AIsWeaning && FSpecies == spSheep) {
    if (GetWeaning() > 0) live = static_cast<float>(double{ACarcWt} * 100.0 / GetWeaning());
  } else {
    bool found = false;
    for (int i = 1; i < kRanges && !found; ++i)
      if (GetPct(i) > 0 && GetCwt2(i) >= ACarcWt) {
        live = static_cast<float>(double{ACarcWt} * 100.0 / GetPct(i));
        found = true;
      }
    // Range 6 takes what the first five could not, being open above.
    if (!found && GetPct(kRanges) > 0) live = static_cast<float>(double{ACarcWt} * 100.0 / GetPct(kRanges));
  }
  // The percentages gave a body weight here, so the wool is added back to reach the live weight.
  return GetReference() == drBodyWt ? static_cast<float>(live + AWoolWt) : static_cast<float>(live);
}

// With Name as child 0, Weaning is 1, the percentages 2 to 7, the lower bounds 8 to 13 and the
// upper bounds 14 to 19. TDressingOut::ReadOlderLayout depends on these numbers.
TUndoObject* TDressingOutItem::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i == 0) return FWeaning.get();
  if (i >= 1 && i <= kRanges) return FPct[static_cast<size_t>(i - 1)].get();
  if (i > kRanges && i <= 2 * kRanges) return FLwt1[static_cast<size_t>(i - kRanges - 1)].get();
  if (i > 2 * kRanges && i <= 3 * kRanges) return FLwt2[static_cast<size_t>(i - 2 * kRanges - 1)].get();
  return TFarmObject::GetChild(AIndex);
}

std::string TDressingOutItem::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i == 0) return "Weaning";
  if (i >= 1 && i <= kRanges) return "Pct" + std::to_string(i);
  if (i > kRanges && i <= 2 * kRanges) return "Lwt1" + std::to_string(i - kRanges);
  if (i > 2 * kRanges && i <= 3 * kRanges) return "Lwt2" + std::to_string(i - 2 * kRanges);
  return TFarmObject::GetChildName(AIndex);
}

// The order must match WriteStream. Reading goes straight to the value objects, because SetLwt1
// and SetLwt2 would move neighbouring bounds already read.
void TDressingOutItem::ReadStream(TMemoryStream& AStream) {
  FWeaning->ReadStream(AStream);
  for (auto& pct : FPct) pct->ReadStream(AStream);
  for (auto& lwt : FLwt1) lwt->ReadStream(AStream);
  for (auto& lwt : FLwt2) lwt->ReadStream(AStream);
}

void TDressingOutItem::WriteStream(TMemoryStream& AStream) const {
  FWeaning->WriteStream(AStream);
  for (const auto& pct : FPct) pct->WriteStream(AStream);
  for (const auto& lwt : FLwt1) lwt->WriteStream(AStream);
  for (const auto& lwt : FLwt2) lwt->WriteStream(AStream);
}
