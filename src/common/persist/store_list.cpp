#include "common/persist/store_list.h"

#include <typeinfo>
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

std::string TStoreList::UniqueName(std::string_view AName, bool ANoFirstNumber) const {
  std::string base(AName);
  while (!base.empty() && (base.back() == ' ' || (base.back() >= '0' && base.back() <= '9'))) base.pop_back();
  // The names are read once for the numbers they take, with no candidate or copy of them made: a list read from a
  // file names each new item. n names take at most n of the numbers 1 to n + 1.
  const size_t most = static_cast<size_t>(GetCount()) + 1;
  std::vector<bool> taken(most + 1);
  for (int i = 0; i < GetCount(); ++i)
    if (const auto* item = static_cast<const TStoreObject*>(GetItem(i)))
      if (const size_t k = CandidateNumber(item->GetName(), base, ANoFirstNumber); k <= most) taken[k] = true;
  size_t k = 1;
  while (taken[k]) ++k;
  return (k == 1 && ANoFirstNumber) ? base : base + " " + std::to_string(k);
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
