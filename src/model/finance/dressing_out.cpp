/*
 * Builds and stores the table of dressing-out items, and chooses the item for an animal by sex and
 * age. One index runs through the specs, the item array, the child numbers and the record order,
 * so these have to stay in step. Reading splits into three layouts by stream version, while
 * writing has one form. Changes mark the whole farm, except during construction.
 */
#include "model/finance/dressing_out.h"

#include "common/persist/stream_version.h"
#include "common/persist/undo_byte.h"
#include "common/persist/undo_string.h"

namespace {

struct TItemSpec {
  const char* Caption;
  TSpecies Species;
};

// The position is also the code passed to TDressingOutItem, which selects its default percentages.
constexpr TItemSpec kItemSpecs[TDressingOut::kItems] = {
    {"Lamb", spSheep}, {"Sheep", spSheep}, {"Bull", spBeef}, {"Steer", spBeef},
    {"Heifer", spBeef}, {"Cow", spBeef},   {"Hind", spDeer}, {"Stag", spDeer}};

// The items the older layout has data for; the other five are derived from them.
constexpr int kLamb = 0, kBull = 2, kHind = 6;
constexpr int kRetiredRecords = 3;

}  // namespace

TDressingOut::TDressingOut(TUndoObject* AParent) : TFarmObject(AParent) {
  // Clears FCreating when the constructor body ends, even by an exception. Until then Change
  // returns at once, so filling in defaults does not mark the farm's plans.
  struct TCreatingGuard {
    bool& Flag;
    ~TCreatingGuard() { Flag = false; }
  } guard{FCreating};
  for (int i = 0; i < kItems; ++i)
    FItems[static_cast<size_t>(i)] =
        std::make_unique<TDressingOutItem>(this, kItemSpecs[i].Species, kItemSpecs[i].Caption, i);
  FReference = std::make_unique<TUndoByte>(this);
}

TDressingOut::~TDressingOut() = default;

TDressingOutRef TDressingOut::GetReference() const { return static_cast<TDressingOutRef>(FReference->GetValue()); }

void TDressingOut::SetReference(TDressingOutRef AValue) { FReference->SetValue(AValue); }

// The age limits are exclusive: a ewe of exactly 14 months is still Lamb, and a heifer of exactly
// 24 months is still Heifer.
TDressingOutItem* TDressingOut::GetItem(TSexType ASex, float AAge) const {
  switch (ASex) {
    case sxEwe:
    case sxRam:
    case sxWether:
    case sxMixedSheep:
      return AAge > 14 ? &GetSheep() : &GetLamb();
    case sxHeifer:
      return AAge > 24 ? &GetCow() : &GetHeifer();
    case sxBull:
    case sxMixedBeef:
      return &GetBull();
    case sxSteer:
      return &GetSteer();
    case sxHind:
      return &GetHind();
    case sxStag:
    case sxMixedDeer:
      return &GetStag();
    default:
      return nullptr;
  }
}

void TDressingOut::Change() {
  if (FCreating) return;
  TFarmObject::Change();
  if (TFarmObject* farm = GetFarm()) farm->TouchAll();
}

TUndoObject* TDressingOut::GetChild(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kItems) return FItems[static_cast<size_t>(i)].get();
  if (i == kItems) return FReference.get();
  return TFarmObject::GetChild(AIndex);
}

// With Name as child 0, Reference is child 9 and gets id 12, leaving ids 9 to 11 unused.
int TDressingOut::GetChildID(int AIndex) const {
  return AIndex - TFarmObject::GetChildCount() == kItems ? AIndex + kRetiredRecords : TFarmObject::GetChildID(AIndex);
}

std::string TDressingOut::GetChildName(int AIndex) const {
  const int i = AIndex - TFarmObject::GetChildCount();
  if (i >= 0 && i < kItems) return kItemSpecs[i].Caption;
  if (i == kItems) return "Reference";
  return TFarmObject::GetChildName(AIndex);
}

void TDressingOut::ReadStream(TMemoryStream& AStream) {
  const int v = GetStreamVersion();
  if (v <= 6130) {
    ReadOlderLayout(AStream);
    return;
  }
  for (auto& item : FItems) item->ReadStream(AStream);
  // Versions 6131 to 6332 end after the eight items. Later ones carry three more records, which
  // are read into an item without a parent so that they advance the stream but leave the table
  // alone.
  if (v >= 6333) {
    TDressingOutItem scratch(nullptr, spBeef, "", 2);
    for (int i = 0; i < kRetiredRecords; ++i) scratch.ReadStream(AStream);
  }
}

void TDressingOut::ReadOlderLayout(TMemoryStream& AStream) {
  TUndoString name(nullptr);
  name.ReadStream(AStream);
  // Calls the base setter directly with the name read into a temporary string.
  TFarmObject::SetName(name.GetValue());
  // Each field runs over the three items before the next field starts; the leaves are read as stored.
  const int kept[] = {kLamb, kBull, kHind};
  // In an item, child 0 is the name and 1 the weaning percentage, so the percentages start at 2,
  // the lower bounds at 8 and the upper bounds at 14.
  for (int item : kept)
    for (int i = 0; i < TDressingOutItem::kRanges; ++i)
      FItems[static_cast<size_t>(item)]->GetChild(2 + i)->ReadStream(AStream);
  for (int item : kept)
    for (int i = 0; i < TDressingOutItem::kRanges; ++i)
      FItems[static_cast<size_t>(item)]->GetChild(2 + TDressingOutItem::kRanges + i)->ReadStream(AStream);
  for (int item : kept)
    for (int i = 0; i < TDressingOutItem::kRanges; ++i)
      FItems[static_cast<size_t>(item)]->GetChild(2 + 2 * TDressingOutItem::kRanges + i)->ReadStream(AStream);
  // Must come after all three passes, when the source items are complete. CopyFrom also carries
  // over the weaning percentage, which this layout does not store.
  GetSheep().CopyFrom(GetLamb());
  GetSteer().CopyFrom(GetBull());
  GetHeifer().CopyFrom(GetBull());
  GetCow().CopyFrom(GetBull());
  GetStag().CopyFrom(GetHind());
}

void TDressingOut::WriteStream(TMemoryStream& AStream) const {
  for (const auto& item : FItems) item->WriteStream(AStream);
  // Fills the places of the retired records, keeping the length that ReadStream expects from
  // version 6333 on.
  for (int i = 0; i < kRetiredRecords; ++i) GetCow().WriteStream(AStream);
}
