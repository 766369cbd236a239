#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/persist/undo_list.h"

class TImportMob;

// A list of imported animal groups (items TImportMob, owned), in the list's own stored forms: one of the two lists
// of groups linked to a mob, or the import's own list.
class TImportMobList : public TUndoList {
  UNDO_CLASS(TImportMobList, TUndoList)
public:
  explicit TImportMobList(TUndoObject* AParent);

  // Appends an empty group.
  TImportMob* Add();
  // std::out_of_range outside the list.
  TImportMob* GetMob(int AIndex) const;
  // Whether some group of the list IsSameAs AGroup; false for no group.
  bool MatchExists(const TImportMob* AGroup) const;
  // The group of one incoming line ("null" arguments count as empty; exact comparisons): first, with an identifier,
  // the group of equal breed, fertility, identifier, season, sex, species and use, which takes AGroupName; then the
  // group of equal breed, fertility and group name whose identifier is empty or AGroupID is, and equal season, sex,
  // species and use, unchanged; otherwise a new group with these attributes.
  TImportMob* FindOrCreate1(std::string_view ABreed, std::string_view AFert, std::string_view AGroupID,
                            std::string_view AGroupName, std::string_view ASeason, std::string_view ASex,
                            std::string_view ASpecies, std::string_view AUse);
  // By Name, ascending, plain byte comparison (undoable).
  void SortByName();
  // The sum of the groups' balances, held within 32 bits.
  int32_t GetBalance() const;
  // The owning mob's name, or "Unmatched" for a list without one; " (count)" appended when the list has groups.
  std::string GetCaption() const;
};
