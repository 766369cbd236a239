#include "common/persist/undo_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/persist/memory_stream.h"
#include "common/persist/notice_hold.h"
#include "common/persist/read_error.h"

namespace {

const std::string kLineEnd = "\r\n";

constexpr double kNotShown = std::numeric_limits<double>::quiet_NaN();

// A position object made after its item came: its value, and the record of its first position when it has one, as
// they would be had it been made with the item.
class TLatePosition final : public TUndoInteger {
public:
  TLatePosition(TUndoObject* AList, int32_t APosition, double AFirstShown) : TUndoInteger(AList) {
    FValue = APosition;
    if (!std::isnan(AFirstShown)) RecordOldAt(int32_t{-1}, AFirstShown);
  }
  static double StampNow() { return RecordStamp(); }
};

}  // namespace

TUndoList::TUndoList(TUndoObject* AParent, TUndoObjectClass AClass)
    : TUndoObject(AParent), FClass(AClass), FMadeInRead(TNoticeHold::GetCurrentSerial()) {}

TUndoList::~TUndoList() = default;

TUndoList::TItemsRead::TItemsRead(TUndoList& AList) : FList(AList), FOuter(AList.FItemsRead) {
  static uint32_t last = 0;
  if (++last == 0) ++last;
  FList.FItemsRead = last;
}

TUndoList::TItemsRead::~TItemsRead() { FList.FItemsRead = FOuter; }

int TUndoList::IndexOf(const TUndoObject* AItem) const {
  for (size_t i = 0; i < FApparent.size(); ++i)
    if (FApparent[i] == AItem) return static_cast<int>(i);
  return -1;
}

bool TUndoList::Holds(const TUndoObject* AItem) const {
  if (!AItem) return false;
  for (const auto& item : FData)
    if (item.get() == AItem) return true;
  return false;
}

void TUndoList::CheckIndex(int AIndex) const {
  if (AIndex < 0 || AIndex >= GetCount()) IndexOutOfBounds(AIndex);
}

void TUndoList::IndexOutOfBounds(int AIndex) {
  throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
}

TUndoInteger* TUndoList::PositionOf(int AIndex) const { return FApparentPositions[static_cast<size_t>(AIndex)]; }

void TUndoList::MakePositions() {
  if (FIndices.size() == FData.size()) return;
  // Each item without one stands at its place in FData, which is its place in the visible list.
  FIndices.reserve(FData.size());
  for (size_t k = FIndices.size(), i = 0; k < FData.size(); ++k, ++i) {
    const double firstShown = i < FFirstShown.size() ? FFirstShown[i] : kNotShown;
    FIndices.push_back(std::make_unique<TLatePosition>(this, static_cast<int32_t>(k), firstShown));
    FApparentPositions.push_back(FIndices.back().get());
  }
  FFirstShown.clear();
  FFirstShown.shrink_to_fit();
}

TUndoObject* TUndoList::Append(std::unique_ptr<TUndoObject> AItem, int APosition) {
  // The position object's first value is -1, recorded when undo is on, so undoing the addition hides the item and
  // the next undo or purge frees it; not during the read that made the list.
  auto position = std::make_unique<TUndoInteger>(this);
  position->SetValue(-1);
  if (!FNoUndo && !TNoticeHold::GetIsCurrent(FMadeInRead)) position->SaveSnapshot();
  position->SetValue(APosition);
  TUndoObject* item = AItem.get();
  item->SetParent(this);
  FData.push_back(std::move(AItem));
  FIndices.push_back(std::move(position));
  return item;
}

TUndoObject* TUndoList::Add(std::unique_ptr<TUndoObject> AItem) {
  if (!AItem) throw std::logic_error("TUndoList::Add of nothing");
  if (FApparent.size() != FData.size()) {
    TUndoObject* item = Append(std::move(AItem), GetCount());
    FApparent.push_back(item);
    FApparentPositions.push_back(FIndices.back().get());
    return item;
  }
  // Every item stands at its place in FData, so the new one will at its own: its position object waits. What Append
  // does with one happens all the same, in its order: the notice of the value -1, the stamp of its record, the notice
  // of the place.
  ChangeFromLeafChild();
  const bool recorded = !FNoUndo && !TNoticeHold::GetIsCurrent(FMadeInRead);
  const double firstShown = recorded ? TLatePosition::StampNow() : kNotShown;
  ChangeFromLeafChild();
  if (recorded) {
    FFirstShown.resize(FData.size() - FIndices.size(), kNotShown);
    FFirstShown.push_back(firstShown);
  }
  TUndoObject* item = AItem.get();
  item->SetParent(this);
  FData.push_back(std::move(AItem));
  FApparent.push_back(item);
  return item;
}

TUndoObject* TUndoList::AddItem() { return Add(FClass->New(this)); }

TUndoObject* TUndoList::Insert(int AIndex, std::unique_ptr<TUndoObject> AItem) {
  if (!AItem) throw std::logic_error("TUndoList::Insert of nothing");
  if (AIndex < 0 || AIndex > GetCount())
    throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
  // At the end no other item moves: the addition, which leaves the position objects unmade where it can.
  if (AIndex == GetCount()) return Add(std::move(AItem));
  MakePositions();
  for (const auto& position : FIndices)
    if (position->GetValue() >= AIndex) position->SetValue(position->GetValue() + 1);
  TUndoObject* item = Append(std::move(AItem), AIndex);
  Rebuild();
  return item;
}

TUndoObject* TUndoList::InsertItem(int AIndex) { return Insert(AIndex, FClass->New(this)); }

void TUndoList::DeleteItem(int AIndex) {
  if (FNoUndo) {
    CloseItem(AIndex);
    return;
  }
  CheckIndex(AIndex);
  MakePositions();
  for (const auto& position : FIndices) {
    const int32_t p = position->GetValue();
    if (p == AIndex)
      position->SetValue(-1);
    else if (p > AIndex)
      position->SetValue(p - 1);
  }
  Rebuild();
  Change();
}

void TUndoList::DeleteItemsWhere(const std::function<bool(const TUndoObject&)>& AWhich) {
  if (FNoUndo) {
    for (int i = GetCount() - 1; i >= 0; --i)
      if (AWhich(*GetItem(i))) CloseItem(i);
    return;
  }
  // Each shown item moves down by the number of dropped items before it.
  std::vector<int32_t> newPosition(FApparent.size(), -1);
  int32_t kept = 0;
  for (size_t at = 0; at < FApparent.size(); ++at)
    if (FApparent[at] && !AWhich(*FApparent[at])) newPosition[at] = kept++;
  if (kept == GetCount()) return;
  MakePositions();
  for (const auto& position : FIndices) {
    const int32_t p = position->GetValue();
    if (p >= 0 && static_cast<size_t>(p) < newPosition.size() && newPosition[static_cast<size_t>(p)] != p)
      position->SetValue(newPosition[static_cast<size_t>(p)]);
  }
  Rebuild();
  Change();
}

void TUndoList::CloseItem(int AIndex) {
  MakePositions();
  size_t found = FData.size();
  for (size_t k = 0; k < FIndices.size(); ++k) {
    const int32_t p = FIndices[k]->GetValue();
    if (p == AIndex)
      found = k;
    else if (p > AIndex)
      FIndices[k]->SetValue(p - 1);
  }
  if (found < FData.size()) {
    const auto at = static_cast<std::ptrdiff_t>(found);
    FData.erase(FData.begin() + at);
    FIndices.erase(FIndices.begin() + at);
  }
  // Positions recorded before the removal no longer fit the list, so every one of them goes, however recent.
  for (const auto& position : FIndices) position->Purge(std::numeric_limits<double>::infinity());
  Rebuild();
  Change();
}

void TUndoList::Clear() {
  // An empty list has nothing to hide: a read starts every list it fills so.
  if (FData.empty()) return;
  if (FNoUndo) {
    ClearWithoutUndo();
    return;
  }
  MakePositions();
  for (const auto& position : FIndices) position->SetValue(-1);
  Rebuild();
}

void TUndoList::ClearWithoutUndo() {
  FApparent.clear();
  FApparentPositions.clear();
  FData.clear();
  FIndices.clear();
  FFirstShown.clear();
}

void TUndoList::Reposition(int AFrom, int ATo) {
  if (AFrom == ATo) return;
  CheckIndex(AFrom);
  if (ATo < 0 || ATo > GetCount()) throw std::out_of_range("List index out of bounds (" + std::to_string(ATo) + ")");
  MakePositions();
  for (const auto& position : FIndices) {
    const int32_t j = position->GetValue();
    if (j < 0) continue;
    if (j == AFrom) {
      position->SetValue(AFrom < ATo ? ATo - 1 : ATo);
    } else {
      const int32_t shifted = j >= ATo ? j + 1 : j;
      position->SetValue(AFrom < shifted ? shifted - 1 : shifted);
    }
  }
  Rebuild();
}

void TUndoList::SwapItems(int AIndex1, int AIndex2) {
  CheckIndex(AIndex1);
  CheckIndex(AIndex2);
  if (AIndex1 == AIndex2) return;
  MakePositions();
  TUndoInteger* p1 = PositionOf(AIndex1);
  TUndoInteger* p2 = PositionOf(AIndex2);
  if (p1) p1->SetValue(AIndex2);
  if (p2) p2->SetValue(AIndex1);
  std::swap(FApparent[static_cast<size_t>(AIndex1)], FApparent[static_cast<size_t>(AIndex2)]);
  std::swap(FApparentPositions[static_cast<size_t>(AIndex1)], FApparentPositions[static_cast<size_t>(AIndex2)]);
}

void TUndoList::Sort(const TCompare& ACompare) {
  const int count = GetCount();
  for (int i = 0; i < count; ++i)
    if (TUndoObject* item = FApparent[static_cast<size_t>(i)])
      item->SetIndexID(static_cast<uint8_t>(i < 255 ? i : 255));
  if (count <= 1) return;

  // Ties fall back to the positions from before the sort; beyond 254 all share 255, and such ties compare as
  // "A first" both ways, which is not an order: the scans below are bounded so that it cannot run off the list.
  const auto compare = [&ACompare](const TUndoObject* A, const TUndoObject* B) {
    if (A == B) return 0;
    const int c = ACompare(A, B);
    if (c != 0) return c;
    return A->GetIndexID() > B->GetIndexID() ? 1 : -1;
  };
  const auto at = [this](int AIndex) { return FApparent[static_cast<size_t>(AIndex)]; };
  const std::function<void(int, int)> quickSort = [&](int L, int R) {
    int I;
    do {
      I = L;
      int J = R;
      const TUndoObject* pivot = at((L + R) / 2);
      do {
        while (I < R && compare(at(I), pivot) < 0) ++I;
        while (J > L && compare(at(J), pivot) > 0) --J;
        if (I <= J) {
          SwapItems(I, J);
          ++I;
          --J;
        }
      } while (I <= J);
      if (L < J) quickSort(L, J);
      L = I;
    } while (I < R);
  };
  quickSort(0, count - 1);
}

void TUndoList::Rebuild() {
  FApparent.clear();
  FApparentPositions.clear();
  for (size_t k = 0; k < FData.size(); ++k) {
    const int32_t p = FIndices[k]->GetValue();
    if (p < 0) continue;
    const auto at = static_cast<size_t>(p);
    if (FApparent.size() <= at) {
      FApparent.resize(at + 1, nullptr);
      FApparentPositions.resize(at + 1, nullptr);
    }
    FApparent[at] = FData[k].get();
    FApparentPositions[at] = FIndices[k].get();
  }
}

void TUndoList::DropDeadItems() {
  size_t kept = 0;
  for (size_t k = 0; k < FData.size(); ++k) {
    if (!FIndices[k]->AnyPositive()) continue;
    if (kept != k) {
      FData[kept] = std::move(FData[k]);
      FIndices[kept] = std::move(FIndices[k]);
    }
    ++kept;
  }
  // The visible list is emptied before the dead go, so it never points at a freed item; the caller rebuilds it.
  FApparent.clear();
  FApparentPositions.clear();
  FData.resize(kept);
  FIndices.resize(kept);
}

int TUndoList::NonNilCount() const {
  int n = 0;
  for (const TUndoObject* item : FApparent)
    if (item) ++n;
  return n;
}

void TUndoList::CheckStoredCount(int64_t ACount, const TMemoryStream& AStream) {
  // Every stored item takes at least one byte; a count beyond the bytes left is damage, caught before thousands of
  // items are built from nothing.
  if (ACount < 0 || static_cast<uint64_t>(ACount) > AStream.Remaining())
    throw TReadError("A stored list holds more items than the data that holds it.");
}

void TUndoList::CheckBound(int64_t ACount) const {
  const TReadBound bound = GetReadBound();
  if (bound.Most > 0 && ACount > bound.Most)
    throw TReadError("The file holds " + std::to_string(ACount) + " " + bound.Noun + "; " + bound.Holder + " holds at most " +
                     std::to_string(bound.Most) + ".");
}

int TUndoList::GetChildCount() const { throw std::logic_error("List GetChildCount"); }

TUndoObject* TUndoList::GetChild(int /*AIndex*/) const { throw std::logic_error("List GetChild"); }

int TUndoList::GetSize() const {
  int size = SizeOfInt(NonNilCount());
  for (const TUndoObject* item : FApparent)
    if (item) size += item->GetSize();
  return size;
}

void TUndoList::ReadStream(TMemoryStream& AStream) {
  Clear();
  const int32_t count = AStream.ReadInt32();
  CheckStoredCount(count, AStream);
  CheckBound(count);
  const TItemsRead reading(*this);
  for (int32_t k = 0; k < count; ++k) AddItem()->ReadStream(AStream);
}

void TUndoList::WriteStream(TMemoryStream& AStream) const {
  AStream.WriteInt32(NonNilCount());
  for (const TUndoObject* item : FApparent)
    if (item) item->WriteStream(AStream);
}

void TUndoList::ReadStream2(TMemoryStream& AStream) {
  Clear();
  const int count = ReadInt(AStream);
  CheckStoredCount(count, AStream);
  CheckBound(count);
  ReserveFor(count);
  const TItemsRead reading(*this);
  for (int k = 0; k < count; ++k) AddItem()->ReadStream2(AStream);
}

void TUndoList::ReserveFor(int ACount) {
  if (ACount <= 0) return;
  // A stored count is only checked against the bytes left, and a damaged one fails at its first item: the room made
  // before any item is read stays small whatever the count, the vectors growing as ever beyond it.
  constexpr int kMostReserved = 1024;
  const auto more = static_cast<size_t>(std::min(ACount, kMostReserved));
  FData.reserve(FData.size() + more);
  FApparent.reserve(FApparent.size() + more);
}

void TUndoList::WriteStream2(TMemoryStream& AStream) const {
  WriteInt(AStream, NonNilCount());
  for (const TUndoObject* item : FApparent)
    if (item) item->WriteStream2(AStream);
}

void TUndoList::SaveSnapshot() {
  if (FNoUndo) return;
  MakePositions();
  for (size_t k = 0; k < FData.size(); ++k) {
    FData[k]->SaveSnapshot();
    FIndices[k]->SaveSnapshot();
  }
}

void TUndoList::Purge(double ABefore) {
  MakePositions();
  for (size_t k = 0; k < FData.size(); ++k) {
    FData[k]->Purge(ABefore);
    FIndices[k]->Purge(ABefore);
  }
  DropDeadItems();
  Rebuild();
}

void TUndoList::Undo(double ABackTo) {
  MakePositions();
  for (size_t k = 0; k < FData.size(); ++k) {
    FData[k]->Undo(ABackTo);
    FIndices[k]->Undo(ABackTo);
  }
  DropDeadItems();
  Rebuild();
}

void TUndoList::RecoverMemory() {
  for (const auto& item : FData) item->RecoverMemory();
}

char TUndoList::ReadJSON(TMemoryStream& AStream) {
  Clear();
  CheckJSONBound(AStream);
  // The count above follows the brackets; a damaged text that the read takes otherwise (an object opened where a
  // name belongs, say) may give the list more items than were counted: the bound holds for those as well.
  const int most = GetReadBound().Most;
  const TItemsRead reading(*this);
  std::string content;
  for (;;) {
    const char delimiter = ReadJSONItem(AStream, content);
    if (content == "null") return delimiter;
    if (delimiter == ']') return '\0';
    if (delimiter != '{') continue;
    CheckRoomForOneMore(most);
    if (AddItem()->ReadJSON(AStream) == '}') return '\0';
  }
}

void TUndoList::CheckRoomForOneMore(int AMost) const {
  if (AMost > 0 && GetCount() >= AMost) CheckBound(int64_t{GetCount()} + 1);
}

void TUndoList::CheckJSONBound(TMemoryStream& AStream) const {
  if (GetReadBound().Most <= 0) return;
  const size_t at = AStream.Position();
  const int64_t count = CountJSONItems(AStream);
  AStream.SetPosition(at);
  CheckBound(count);
}

int64_t TUndoList::CountJSONItems(TMemoryStream& AStream) {
  // The bytes are scanned as ReadJSONItem splits them, without making the texts between the delimiters: a list
  // inside a bounded list is counted again by its own read, so the count must cost little more than a look at each
  // byte. Arrays count 1000 and objects 1, as in SkipJSONValue: an item opens at the list's own depth. Line ends are
  // passed over, a quote opens or closes a text and, inside one, a backslash takes the byte after it along. A
  // damaged list counts what it holds up to the end of the text; the read itself then fails as it would have.
  const uint8_t* const data = AStream.Bytes().data();
  const size_t size = AStream.Size();
  int64_t count = 0, depth = 0;
  bool quoted = false;
  for (size_t p = AStream.Position(); p < size; ++p) {
    const uint8_t c = data[p];
    if (c == '"') {
      quoted = !quoted;
      continue;
    }
    if (quoted) {
      if (c == '\\') ++p;
      continue;
    }
    switch (c) {
      case '[': depth += 1000; break;
      case '{':
        if (depth == 1000) ++count;
        depth += 1;
        break;
      case '}': depth -= 1; break;
      case ']': depth -= 1000; break;
      case ',':
      case ':': break;
      default: continue;
    }
    if (depth <= 0) break;
  }
  return count;
}

char TUndoList::ReadJSONValues(TMemoryStream& AStream, const std::function<void(const std::string&)>& AAdd) {
  Clear();
  std::string content;
  for (;;) {
    const char delimiter = ReadJSONItem(AStream, content);
    if (content == "null") return delimiter;
    if (delimiter == ',') {
      AAdd(content);
    } else if (delimiter == ']') {
      if (!content.empty()) AAdd(content);
      return '\0';
    }
  }
}

void TUndoList::WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                          const std::string& AComma, const std::string& ACode) const {
  const std::string name = ATag.empty() ? std::string() : "\"" + ATag + "\":";
  if (NonNilCount() == 0) {
    AStream.WriteString(AIndent + name + (name.empty() ? "" : " ") + "[]" + AComma + kLineEnd);
    return;
  }
  if (!name.empty()) AStream.WriteString(AIndent + name + kLineEnd);
  AStream.WriteString(AIndent + "[" + kLineEnd);
  int last = -1;
  for (int i = 0; i < GetCount(); ++i)
    if (FApparent[static_cast<size_t>(i)]) last = i;
  const std::string inner = AIndent + "  ";
  for (int i = 0; i < GetCount(); ++i)
    if (const TUndoObject* item = FApparent[static_cast<size_t>(i)])
      item->WriteJSON(AStream, "", inner, i == last ? "" : ",", ACode);
  AStream.WriteString(AIndent + "]" + AComma + kLineEnd);
}

void TUndoList::WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                         const std::string& AHeader) const {
  if (!AHeader.empty()) AStream.WriteString(AHeader + kLineEnd);
  if (NonNilCount() == 0) return;
  AStream.WriteString(AIndent + "<" + ATag + ">" + kLineEnd);
  const std::string inner = AIndent + "  ";
  for (const TUndoObject* item : FApparent)
    if (item) item->WriteXML(AStream, item->GetClass().ElementName(), inner, "");
  AStream.WriteString(AIndent + "</" + ATag + ">" + kLineEnd);
}
