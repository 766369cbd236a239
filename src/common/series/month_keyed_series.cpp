/*
 * Holds the entries of a series in a list that owns them, with a table of plain pointers beside it
 * that finds an entry by month code and sub-code without a search. Lookups, appends and record
 * reading all go through the slot computed from the two codes, counted from a base year that moves
 * down when an earlier year turns up. Dropping data only marks entries invalid; they stay in list
 * and table for reuse, and the writers pass over them. Whatever changes an entry's codes has to
 * keep the table in step.
 */
#include "common/series/month_keyed_series.h"

#include <stdexcept>

#include "common/month_code.h"
#include "common/persist/memory_stream.h"
#include "common/persist/notice_hold.h"

namespace {

constexpr int kFirstIndexedCode = 190000;
constexpr int kLastIndexedCode = 210000;
constexpr int kLastIndexedYear = kLastIndexedCode / 100;
// Twelve months of four slots each, which gives sub-codes 0 to 3 a slot of their own.
constexpr int kSlotsPerYear = 48;

bool Indexed(int ACode) { return ACode >= kFirstIndexedCode && ACode <= kLastIndexedCode; }

// Month codes shift with two's-complement wrap-around, so codes read from damaged files cannot overflow.
int32_t AddWrapped(int32_t AValue, int64_t ADelta) {
  return static_cast<int32_t>(static_cast<uint32_t>(AValue) + static_cast<uint32_t>(ADelta));
}

}  // namespace

// The serial noted here is what GetMadeInCurrentRead later compares.
TMonthKeyedSeries::TMonthKeyedSeries(TUndoObject* AParent)
    : TUndoObject(AParent), FMadeInRead(TNoticeHold::GetCurrentSerial()) {}

bool TMonthKeyedSeries::GetMadeInCurrentRead() const { return TNoticeHold::GetIsCurrent(FMadeInRead); }

TMonthKeyedSeries::~TMonthKeyedSeries() = default;

// With base year 2020, code 202403 and sub-code 1 give 4 * 48 + 2 * 4 + 1 + 1 = slot 202. Even a
// lookup can lower the base year and rebuild the table, so slots computed earlier must not be kept
// across calls.
int TMonthKeyedSeries::IndexSlot(int ACode, int ASubCode) const {
  if (!Indexed(ACode)) return 0;
  const int year = ACode / 100;
  const int month = ACode % 100;
  if (FHashMinYear == 0 || year < FHashMinYear) {
    // Set before the rebuild, which calls back into this method for each entry and would otherwise
    // start another rebuild.
    FHashMinYear = year;
    RebuildIndex();
  }
  const int64_t slot = static_cast<int64_t>(year - FHashMinYear) * kSlotsPerYear + (month - 1) * 4LL + ASubCode + 1;
  // A month or sub-code that would leave the indexed years shares slot 0 with the codes outside them.
  const int64_t lastSlot = static_cast<int64_t>(kLastIndexedYear - FHashMinYear + 1) * kSlotsPerYear;
  if (slot < 1 || slot > lastSlot) return 0;
  return static_cast<int>(slot);
}

void TMonthKeyedSeries::IndexItem(TMonthKeyedItem* AItem) const {
  const size_t slot = static_cast<size_t>(IndexSlot(AItem->GetMonthCode(), AItem->GetSubCode()));
  // The table grows only as far as the highest slot used; FindSubItem takes a slot past its end as
  // not found.
  if (slot >= FHashList.size()) FHashList.resize(slot + 1, nullptr);
  FHashList[slot] = AItem;
}

void TMonthKeyedSeries::RebuildIndex() const {
  // The base year first, so that placing the entries never has to start again.
  for (const auto& item : FList) {
    const int code = item->GetMonthCode();
    if (Indexed(code) && (FHashMinYear == 0 || code / 100 < FHashMinYear)) FHashMinYear = code / 100;
  }
  FHashList.clear();
  // In list order, so of two entries that share a slot the later one is found.
  for (const auto& item : FList) IndexItem(item.get());
}

TMonthKeyedItem* TMonthKeyedSeries::FindSubItem(int ACode, int ASubCode) const {
  const size_t slot = static_cast<size_t>(IndexSlot(ACode, ASubCode));
  return slot < FHashList.size() ? FHashList[slot] : nullptr;
}

std::unique_ptr<TMonthKeyedItem> TMonthKeyedSeries::NewItem(TUndoObject* AParent) {
  if (!FClass) throw std::logic_error("A month-keyed series without an item class cannot create entries");
  // The class reference tells what a dynamic_cast of every new entry would.
  if (!FClass->InheritsFrom(TMonthKeyedItem::ClassInfo()))
    throw std::logic_error(std::string("Class ") + FClass->Name + " is not an entry of a month-keyed series");
  // The static cast relies on the class check above; release hands ownership to the typed pointer.
  return std::unique_ptr<TMonthKeyedItem>(static_cast<TMonthKeyedItem*>(FClass->New(AParent).release()));
}

// The entry's codes must be set before this call, since the slot is computed from them. The
// table's pointer stays good as the list grows, because only the owning pointers move.
TMonthKeyedItem* TMonthKeyedSeries::AppendItem(std::unique_ptr<TMonthKeyedItem> AItem) {
  AItem->SetParent(this);
  FList.push_back(std::move(AItem));
  TMonthKeyedItem* item = FList.back().get();
  IndexItem(item);
  return item;
}

TMonthKeyedItem* TMonthKeyedSeries::FindOrAppend(int ACode, int ASubCode) {
  // A found entry may be invalid; the callers make it valid, through SetValid or by copying a
  // valid entry over it.
  if (TMonthKeyedItem* found = FindSubItem(ACode, ASubCode)) return found;
  std::unique_ptr<TMonthKeyedItem> item = NewItem(this);
  item->SetMonthCode(ACode);
  item->SetSubCode(ASubCode);
  return AppendItem(std::move(item));
}

TMonthKeyedItem* TMonthKeyedSeries::ProvideItem(int ACode, int ASubCode) {
  TMonthKeyedItem* item = FindOrAppend(ACode, ASubCode);
  item->SetValid(true);
  return item;
}

int TMonthKeyedSeries::GetValidCount() const {
  int count = 0;
  for (const auto& item : FList)
    if (item->GetValid()) ++count;
  return count;
}

// AIndex counts valid entries only, from 0 in list order: with valid, invalid, valid, index 1
// gives the third entry.
TMonthKeyedItem* TMonthKeyedSeries::GetValidItem(int AIndex) const {
  if (AIndex < 0) return nullptr;
  for (const auto& item : FList)
    if (item->GetValid() && AIndex-- == 0) return item.get();
  return nullptr;
}

bool TMonthKeyedSeries::AnyNonZeroSubCodes(int AMonthCode) const {
  for (int s = 1; s <= FSubCount; ++s) {
    const TMonthKeyedItem* item = FindSubItem(AMonthCode, s);
    if (item && item->GetValid()) return true;
  }
  return false;
}

// Slots from 1 up ascend by year, month and sub-code, so the first match among them is the
// earliest. 0 means that no entry qualifies.
int TMonthKeyedSeries::GetEarliestNonEmptyCode() const {
  for (const TMonthKeyedItem* item : FHashList)
    if (item && item->GetValid() && item->GetMonthCode() > 0) return item->GetMonthCode();
  return 0;
}

int TMonthKeyedSeries::GetLatestNonEmptyCode() const {
  for (auto it = FHashList.rbegin(); it != FHashList.rend(); ++it)
    if (*it && (*it)->GetValid() && (*it)->GetMonthCode() > 0) return (*it)->GetMonthCode();
  return 0;
}

void TMonthKeyedSeries::Clear() {
  // Validity is an undoable leaf and the entries stay in place, so the table needs no rebuild.
  for (const auto& item : FList) item->SetValid(false);
}

void TMonthKeyedSeries::DropBefore(int ACode) {
  for (const auto& item : FList)
    if (item->GetMonthCode() < ACode) item->SetValid(false);
}

void TMonthKeyedSeries::DropAfter(int ACode) {
  for (const auto& item : FList)
    if (item->GetMonthCode() > ACode) item->SetValid(false);
}

// Codes and base year shift together, so slots stay the same: 202403 with base 2020 moved by 1
// becomes 202503 with base 2021. Invalid entries move too.
void TMonthKeyedSeries::MoveYear(int AYears) {
  for (const auto& item : FList) item->SetMonthCode(AddWrapped(item->GetMonthCode(), static_cast<int64_t>(AYears) * 100));
  // A base year of 0 means that no code has been indexed yet; it stays so.
  if (FHashMinYear != 0) FHashMinYear = AddWrapped(FHashMinYear, AYears);
}

// ASource must be another series, as Clear would invalidate its entries before they are copied.
void TMonthKeyedSeries::CopyFrom(const TMonthKeyedSeries& ASource) {
  Clear();
  for (size_t i = 0; i < ASource.FList.size(); ++i) {
    const TMonthKeyedItem& from = *ASource.FList[i];
    if (!from.GetValid()) continue;
    FindOrAppend(from.GetMonthCode(), from.GetSubCode())->CopyFrom(from);
  }
}

void TMonthKeyedSeries::UpdateFrom(const TMonthKeyedSeries& ASource, int ASrcStartCode, int ADestStartCode,
                                   int ADestEndCode) {
  Clear();
  for (size_t i = 0; i < ASource.FList.size(); ++i) {
    const TMonthKeyedItem& from = *ASource.FList[i];
    if (!from.GetValid()) continue;
    const int month = MonthCodeMonth(from.GetMonthCode());
    const int months = MonthCodeDiff(ASrcStartCode, from.GetMonthCode());
    // A month part outside 1-12 names no month of the destination year.
    if (months < 0 || month < 1 || month > 12) continue;
    int dest = NextCodeOfMonth(ADestStartCode, month);
    // Everything 12 or more months after the source start folds into the destination's second year.
    if (months >= 12) dest += 100;
    if (dest > ADestEndCode) continue;
    TMonthKeyedItem* target = FindOrAppend(dest, from.GetSubCode());
    target->CopyFrom(from);
    // CopyFrom has brought in the source's month code; the entry must get back the code under
    // which it was indexed.
    target->SetMonthCode(dest);
  }
}

int TMonthKeyedSeries::GetChildCount() const { throw std::logic_error("Array GetChildCount"); }

TUndoObject* TMonthKeyedSeries::GetChild(int /*AIndex*/) const { throw std::logic_error("Array GetChild"); }

// Counts the entries that WriteStream2 writes, plus the leading count.
int TMonthKeyedSeries::GetSize() const {
  int count = 0, size = 0;
  for (const auto& item : FList) {
    if (!item->GetValid()) continue;
    ++count;
    size += item->GetSize();
  }
  return SizeOfInt(count) + size;
}

void TMonthKeyedSeries::ReadRecords(TMemoryStream& AStream, bool ATagged) {
  // Each record is read into a scratch entry and copied into the entry of its code and sub-code, so that records
  // with the same code and sub-code merge, the last winning.
  const std::unique_ptr<TMonthKeyedItem> scratch = NewItem(ATagged ? this : LegacyScratchParent());
  // Cleared only once the scratch entry exists, so a missing or unsuitable class raises with the
  // series untouched. A count of 0 or less then leaves it cleared.
  Clear();
  const int count = ATagged ? ReadInt(AStream) : AStream.ReadInt32();
  for (int k = 0; k < count; ++k) {
    if (ATagged)
      scratch->ReadStream2(AStream);
    else
      scratch->ReadStream(AStream);
    FindOrAppend(scratch->GetMonthCode(), scratch->GetSubCode())->CopyFrom(*scratch);
  }
}

void TMonthKeyedSeries::ReadStream(TMemoryStream& AStream) { ReadRecords(AStream, false); }

void TMonthKeyedSeries::ReadStream2(TMemoryStream& AStream) { ReadRecords(AStream, true); }

void TMonthKeyedSeries::WriteStream(TMemoryStream& AStream) const {
  // The count and the loop use the same validity test, as the reader takes exactly that many
  // records.
  AStream.WriteInt32(GetValidCount());
  for (const auto& item : FList)
    if (item->GetValid()) item->WriteStream(AStream);
}

void TMonthKeyedSeries::WriteStream2(TMemoryStream& AStream) const {
  WriteInt(AStream, GetValidCount());
  for (const auto& item : FList)
    if (item->GetValid()) item->WriteStream2(AStream);
}

// This and the three methods below go through the list themselves, because asking the series for
// its children raises.
void TMonthKeyedSeries::SaveSnapshot() {
  if (!GetTakesSnapshots()) return;
  for (const auto& item : FList) item->SaveSnapshot();
}

void TMonthKeyedSeries::Purge(double ABefore) {
  for (const auto& item : FList) item->Purge(ABefore);
}

void TMonthKeyedSeries::Undo(double ABackTo) {
  for (const auto& item : FList) item->Undo(ABackTo);
  // Undo can bring back earlier month codes, for instance after MoveYear, so the slots are
  // computed anew and the base year lowered where needed.
  RebuildIndex();
}

void TMonthKeyedSeries::RecoverMemory() {
  for (const auto& item : FList) item->RecoverMemory();
}
