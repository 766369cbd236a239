/*
 * Turns one of three sources into a percentage, tried in this order: the default while Exists is
 * false, the scanning counts while Scanned is true, and the stored fraction otherwise. Reading
 * goes through Scan, so asking for a flag or count makes no slot; writing and GetChild go through
 * ScannedLeaf and CountLeaf, which make the block first and then the slot. An unmade slot reads as
 * false or 0.
 */
#include "model/events/acquire_repro.h"

#include "common/number_format.h"
#include "common/persist/undo_boolean.h"
#include "common/persist/undo_integer.h"
#include "common/persist/undo_single.h"
#include "common/persist/unmade_child.h"

namespace {

// The unmade children's first values: not scanned, no animals counted.
const TUnmadeChild<TUndoBoolean>& FalseFlag() { return MadeAsNew<TUndoBoolean>(); }
const TUnmadeChild<TUndoInteger>& ZeroCount() { return MadeAsNew<TUndoInteger>(); }

}  // namespace

TAcquireRepro::TAcquireRepro(TUndoObject* AParent)
    : TUnmadeFormOwner(AParent) {}

struct TAcquireRepro::TScan {
  std::unique_ptr<TUndoBoolean> Scanned;  // unmade until used
  std::unique_ptr<TUndoInteger> Counts[4];  // children 3 to 6, each unmade until used
};

// Defined here because unique_ptr needs the complete TScan to delete it, and the header has just
// the declaration.
TAcquireRepro::~TAcquireRepro() = default;

const TAcquireRepro::TScan& TAcquireRepro::Scan() const {
  static const TScan none;
  return FScan ? *FScan : none;
}

TAcquireRepro::TScan& TAcquireRepro::MadeScan() const {
  if (!FScan) FScan = std::make_unique<TScan>();
  return *FScan;
}

float TAcquireRepro::GetPct() const {
  float result = 0;
  if (!FExists.GetValue()) {
    result = DefPct;
  } else if (GetScanned()) {
    // Both sums are taken in 64 bits, as four large counts could overflow 32. With 10 dries, 50
    // singles, 40 twins and no triplets, total is 100 and foetuses 50 + 80 = 130, so the result is
    // 130 percent.
    const int64_t total = static_cast<int64_t>(GetDries()) + GetSingles() + GetTwins() + GetTriplets();
    const int64_t foetuses = static_cast<int64_t>(GetSingles()) + 2LL * GetTwins() + 3LL * GetTriplets();
    result = total > 0 ? static_cast<float>(static_cast<double>(foetuses) * 100 / static_cast<double>(total)) : 0;
  } else {
    result = FPct.GetValue() * 100;
  }
  return result < 0 ? 0 : result;
}

void TAcquireRepro::SetPct(float AValue) {
  FPct.SetValue(AValue / 100);
  // While Scanned is set GetPct reads the counts, so the new fraction would not show without this.
  SetScanned(false);
}

bool TAcquireRepro::HoldsPct(float AValue) const {
  // An unmade Scanned slot counts as unchanged, because SetScanned(false) would leave it unmade.
  return FPct.Holds(AValue / 100) && !(FScan && FScan->Scanned && FScan->Scanned->GetValue());
}

bool TAcquireRepro::GetMissing() const { return !FExists.GetValue(); }

void TAcquireRepro::SetMissing(bool AValue) { FExists.SetValue(!AValue); }

bool TAcquireRepro::GetScanned() const { return FalseFlag().Read(Scan().Scanned).GetValue(); }

void TAcquireRepro::SetScanned(bool AValue) {
  // False into an unmade slot would read the same as before, so no slot is made for it; a made
  // slot takes either value.
  if (Scan().Scanned || AValue) ScannedLeaf().SetValue(AValue);
}

int32_t TAcquireRepro::GetDries() const { return GetCount(3); }

int32_t TAcquireRepro::GetSingles() const { return GetCount(4); }

int32_t TAcquireRepro::GetTwins() const { return GetCount(5); }

int32_t TAcquireRepro::GetTriplets() const { return GetCount(6); }

void TAcquireRepro::SetCounts(int32_t ADries, int32_t ASingles, int32_t ATwins, int32_t ATriplets) {
  const int32_t counts[] = {ADries, ASingles, ATwins, ATriplets};
  // A zero makes no new slot but is written into one already made, so that an older count does not
  // survive. On a new state, counts 10, 50, 40 and 0 make three slots. Scanned is not touched
  // here.
  for (int i = 3; i <= 6; ++i)
    if (CountSlot(i) || counts[i - 3] != 0) CountLeaf(i).SetValue(counts[i - 3]);
}

const std::unique_ptr<TUndoInteger>& TAcquireRepro::CountSlot(int AIndex) const {
  // An index outside 3 to 6 falls to the last slot, which keeps the array access in bounds.
  return Scan().Counts[AIndex >= 3 && AIndex <= 6 ? AIndex - 3 : 3];
}

int32_t TAcquireRepro::GetCount(int AIndex) const { return ZeroCount().Read(CountSlot(AIndex)).GetValue(); }

TUndoBoolean& TAcquireRepro::ScannedLeaf() const {
  return MadeChild(MadeScan().Scanned);
}

TUndoInteger& TAcquireRepro::CountLeaf(int AIndex) const {
  return MadeChild(MadeScan().Counts[AIndex >= 3 && AIndex <= 6 ? AIndex - 3 : 3]);
}

const TUnmadeForm* TAcquireRepro::UnmadeForm(int AIndex) const {
  if (AIndex == 2) return Scan().Scanned ? nullptr : &FalseFlag().GetForm();
  if (AIndex >= 3 && AIndex <= 6) return CountSlot(AIndex) ? nullptr : &ZeroCount().GetForm();
  return nullptr;
}

bool TAcquireRepro::GetShowPct() const { return GetPct() > 0 || FShowPct; }

void TAcquireRepro::SetShowPct(bool AValue) {
  if (AValue != FShowPct) {
    FShowPct = AValue;
    Change();
  }
  // Runs even when the flag was already false, since GetShowPct also answers true for a percentage
  // above 0.
  if (!AValue) SetPct(0);
}

std::string TAcquireRepro::GetPctAsString() const { return FormatPattern(GetPct(), "0.0") + "%"; }

TUndoObject* TAcquireRepro::GetChild(int AIndex) const {
  switch (AIndex) {
    case 0:
      return const_cast<TUndoBoolean*>(&FExists);
    case 1:
      return const_cast<TUndoSingle*>(&FPct);
    case 2:
      return &ScannedLeaf();
    case 3:
    case 4:
    case 5:
    case 6:
      return &CountLeaf(AIndex);
    default:
      return nullptr;
  }
}

std::string TAcquireRepro::GetChildName(int AIndex) const {
  static const char* const kNames[] = {"Exists", "Pct", "Scanned", "Dries", "Singles", "Twins", "Triplets"};
  return AIndex >= 0 && AIndex < 7 ? kNames[AIndex] : TUndoObject::GetChildName(AIndex);
}

void TAcquireRepro::ReadStream(TMemoryStream& AStream) {
  FExists.ReadStream(AStream);
  FPct.ReadStream(AStream);
}

void TAcquireRepro::WriteStream(TMemoryStream& AStream) const {
  FExists.WriteStream(AStream);
  FPct.WriteStream(AStream);
}
