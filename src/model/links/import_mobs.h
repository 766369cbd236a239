#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TImportMobList;

// The age class of imported groups linked to a mob: the adults themselves, or the offspring born to them.
enum TImportMobAge : uint8_t { imAdult = 0, imOffspring = 1 };

// The imported animal groups linked to one mob (the mob's child "ImportMobs"), kept with the farm so that a later
// import sends a group's transactions to the same mob: an adult list and an offspring list. The import's own
// incoming groups sit in one without a parent.
//
// Children: 0 "Adult", 1 "offspring" (so its JSON key is "offspring" too). Legacy record: the adult list, then the
// offspring list only in streams above version 7006.
class TImportMobs : public TUndoObject {
  UNDO_CLASS(TImportMobs, TUndoObject)
public:
  explicit TImportMobs(TUndoObject* AParent);
  ~TImportMobs() override;

  TImportMobList& GetAdult() const { return *FAdult; }
  TImportMobList& GetOffspring() const { return *FOffspring; }
  // The adult list for imAdult, the offspring list for imOffspring; nullptr for any other value.
  TImportMobList* GetByAge(int AAge) const;
  // Whether either list holds a group.
  bool GetAny() const;
  // Empties both lists.
  void Clear();

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TImportMobList> FAdult;
  std::unique_ptr<TImportMobList> FOffspring;
};
