#pragma once

#include <memory>
#include <vector>

class TMating;
class TMatingList;
class TMatingYear;

// The owning list of a mating list's apparent matings (plain, neither stored nor undoable); new items take the
// mating list as their parent.
class TMatingYearList {
public:
  explicit TMatingYearList(TMatingList* AOwner);
  ~TMatingYearList();
  TMatingYearList(const TMatingYearList&) = delete;
  TMatingYearList& operator=(const TMatingYearList&) = delete;

  TMatingYear* Add();
  void Clear();
  int Count() const { return static_cast<int>(FItems.size()); }
  TMatingYear* GetItem(int AIndex) const { return FItems.at(static_cast<size_t>(AIndex)).get(); }
  void UnmarkAll();
  // The last item seeing AMating at AYearsBack; when none, a new marked one.
  TMatingYear* FindOrCreateAndMark(TMating* AMating, int AYearsBack);
  void DeleteUnmarked();
  // By the mate date read through each item; equal dates keep their order.
  void SortByDate();

private:
  TMatingList* FOwner;
  std::vector<std::unique_ptr<TMatingYear>> FItems;
};
