#include "common/persist/store_list.h"

#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "common/text/text_utils.h"

namespace {

std::string FoldAsciiCase(std::string_view AText) {
  std::string out(AText);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The number k for which AName is UniqueName's k-th candidate from ABase (ABase alone counts as 1 when the first
// candidate bears no number), else 0: "Mob 12" is the twelfth of "Mob", "Mob 012" none.
size_t CandidateNumber(std::string_view AName, std::string_view ABase, bool ANoFirstNumber) {
  if (AName == ABase) return ANoFirstNumber ? 1 : 0;
  if (AName.size() < ABase.size() + 2 || !AName.starts_with(ABase) || AName[ABase.size()] != ' ') return 0;
  const std::string_view digits = AName.substr(ABase.size() + 1);
  if (digits.size() > 9 || digits[0] == '0') return 0;
  size_t k = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    k = k * 10 + static_cast<size_t>(c - '0');
  }
  return k == 1 && ANoFirstNumber ? 0 : k;
}

}  // namespace

// One entry per base and first-number choice asked for during the read (a list seldom asks for more than two).
struct TStoreList::TNameIndex {
  struct TEntry {
    std::string Base;
    bool NoFirstNumber = false;
    // The items before the list's last one whose names were read, and the last of them.
    int Scanned = 0;
    const TUndoObject* LastScanned = nullptr;
    std::unordered_set<size_t> Taken;  // the numbers their names take
    size_t FirstFree = 1;              // no number below it is free
  };
  uint32_t Read = 0;  // the read of items it belongs to
  std::vector<TEntry> Entries;
};

TStoreList::TStoreList(TUndoObject* AParent, TUndoObjectClass AClass) : TUndoList(AParent, AClass) {}

TStoreList::~TStoreList() = default;

std::string TStoreList::UniqueName(std::string_view AName, bool ANoFirstNumber) const {
  std::string base(AName);
  while (!base.empty() && (base.back() == ' ' || (base.back() >= '0' && base.back() <= '9'))) base.pop_back();
  const auto numberOf = [&](int AIndex) -> size_t {
    const auto* item = static_cast<const TStoreObject*>(GetItem(AIndex));
    return item ? CandidateNumber(item->GetName(), base, ANoFirstNumber) : 0;
  };
  const auto nameOf = [&](size_t AK) {
    return (AK == 1 && ANoFirstNumber) ? base : base + " " + std::to_string(AK);
  };
  const int count = GetCount();
  const uint32_t read = GetItemsReadSerial();
  if (read == 0) {
    FNameIndex.reset();
    // The names are read once for the numbers they take, with no candidate or copy of them made. n names take at
    // most n of the numbers 1 to n + 1.
    const size_t most = static_cast<size_t>(count) + 1;
    std::vector<bool> taken(most + 1);
    for (int i = 0; i < count; ++i)
      if (const size_t k = numberOf(i); k <= most) taken[k] = true;
    size_t k = 1;
    while (taken[k]) ++k;
    return nameOf(k);
  }
  // While a read adds item after item, the numbers of the items before the last are learnt once; the last one, whose
  // own read may still rename it, is looked at each time. The answer is the one the whole look gives.
  if (!FNameIndex || FNameIndex->Read != read) {
    FNameIndex = std::make_unique<TNameIndex>();
    FNameIndex->Read = read;
  }
  std::vector<TNameIndex::TEntry>& entries = FNameIndex->Entries;
  auto index = entries.begin();
  while (index != entries.end() && (index->Base != base || index->NoFirstNumber != ANoFirstNumber)) ++index;
  if (index != entries.end() && (index->Scanned > count - 1 || (index->Scanned > 0 &&
                                                                GetItem(index->Scanned - 1) != index->LastScanned))) {
    entries.erase(index);
    index = entries.end();
  }
  if (index == entries.end()) {
    constexpr size_t kMostEntries = 4;
    if (entries.size() >= kMostEntries) entries.erase(entries.begin());
    TNameIndex::TEntry& entry = entries.emplace_back();
    entry.Base = base;
    entry.NoFirstNumber = ANoFirstNumber;
    index = entries.end() - 1;
  }
  for (; index->Scanned < count - 1; ++index->Scanned)
    if (const size_t k = numberOf(index->Scanned); k > 0) index->Taken.insert(k);
  if (index->Scanned > 0) index->LastScanned = GetItem(index->Scanned - 1);
  while (index->Taken.contains(index->FirstFree)) ++index->FirstFree;
  const size_t last = count > 0 ? numberOf(count - 1) : 0;
  size_t k = index->FirstFree;
  while (k == last || index->Taken.contains(k)) ++k;
  return nameOf(k);
}

std::string TStoreList::LongestName() const {
  std::string longest;
  size_t length = 0;
  for (int i = 0; i < GetCount(); ++i) {
    const auto* item = static_cast<const TStoreObject*>(GetItem(i));
    if (!item) continue;
    std::string name = item->GetName();
    const size_t n = CharacterCount(name);
    if (n > length) {
      length = n;
      longest = std::move(name);
    }
  }
  return longest;
}

bool TStoreList::ContainsThisName(std::string_view AName) const {
  for (int i = 0; i < GetCount(); ++i)
    if (const auto* item = static_cast<const TStoreObject*>(GetItem(i)); item && item->GetName() == AName) return true;
  return false;
}

TStoreObject* TStoreList::FindByName(std::string_view AName, bool AIgnoreCase) const {
  const std::string wanted = AIgnoreCase ? FoldAsciiCase(AName) : std::string(AName);
  for (int i = 0; i < GetCount(); ++i) {
    auto* item = static_cast<TStoreObject*>(GetItem(i));
    if (!item) continue;
    const std::string name = item->GetName();
    if ((AIgnoreCase ? FoldAsciiCase(name) : name) == wanted) return item;
  }
  return nullptr;
}

TStoreObject* TStoreList::GetStoreItem(int AIndex) const {
  TUndoObject* item = GetItem(AIndex);
  if (!item || !item->InheritsFrom(TStoreObject::ClassInfo())) throw std::bad_cast();
  return static_cast<TStoreObject*>(item);
}
