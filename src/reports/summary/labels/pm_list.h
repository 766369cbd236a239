#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// An ordered list that owns its items, all of one class. AddItem value-initialises the new item: a plain class then
// starts with every field zero, null or empty, and a class with default member values starts from those; the caller
// fills it in. Clear frees the items from the last to the first.
template <class T>
class TPMList {
public:
  TPMList() = default;
  TPMList(const TPMList&) = delete;
  TPMList& operator=(const TPMList&) = delete;
  virtual ~TPMList() { Clear(); }

  T& AddItem() {
    FList.push_back(std::make_unique<T>());
    return *FList.back();
  }
  // std::out_of_range outside 0 to Count − 1.
  T& GetItem(int AIndex) const {
    if (AIndex < 0 || AIndex >= Count())
      throw std::out_of_range("List index out of bounds (" + std::to_string(AIndex) + ")");
    return *FList[static_cast<size_t>(AIndex)];
  }
  int Count() const { return static_cast<int>(FList.size()); }
  bool Any() const { return !FList.empty(); }
  void Clear() {
    while (!FList.empty()) FList.pop_back();
  }

private:
  std::vector<std::unique_ptr<T>> FList;
};
