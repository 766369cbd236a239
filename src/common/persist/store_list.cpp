#include "common/persist/store_list.h"

#include <typeinfo>
#include <unordered_set>

namespace {

std::string FoldAsciiCase(std::string_view AText) {
  std::string out(AText);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

size_t CharacterCount(std::string_view AText) {
  size_t n = 0;
  for (char c : AText)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string TStoreList::UniqueName(std::string_view AName, bool ANoFirstNumber) const {
  std::string base(AName);
  while (!base.empty() && (base.back() == ' ' || (base.back() >= '0' && base.back() <= '9'))) base.pop_back();
  // The names are read once: a list read from a file names each new item, so a search per candidate would make
  // reading quadratic in the list's length or worse.
  std::unordered_set<std::string> names;
  for (int i = 0; i < GetCount(); ++i)
    if (const auto* item = static_cast<const TStoreObject*>(GetItem(i))) names.insert(item->GetName());
  for (int k = 1;; ++k) {
    std::string candidate = (k == 1 && ANoFirstNumber) ? base : base + " " + std::to_string(k);
    if (!names.contains(candidate)) return candidate;
  }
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
