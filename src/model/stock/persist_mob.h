#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TMob;
class TUndoInteger;

// What a stored reference to a mob asks of the plan above it: the mob at an enterprise position and a mob position
// inside that enterprise, and the positions of a mob. The plan answers it through its enterprises; tests use fakes.
class TMobPositionQuery {
public:
  virtual ~TMobPositionQuery() = default;
  // None when either index is out of range.
  virtual TMob* GetMobAt(int AEntIndex, int AMobIndex) const = 0;
  // False (both -1) when the mob is in none of the plan's enterprises.
  virtual bool FindMobPosition(const TMob& AMob, int& AEntIndex, int& AMobIndex) const = 0;

  // The nearest object on the chain AObject, parent, ... root that answers it; nullptr if none.
  static const TMobPositionQuery* Find(const TUndoObject* AObject) {
    for (const TUndoObject* o = AObject; o; o = o->GetParent())
      if (const auto* query = dynamic_cast<const TMobPositionQuery*>(o)) return query;
    return nullptr;
  }
};

// A stored reference to a mob of the plan: the index of its enterprise in the plan and its index in that enterprise
// (-1 for none), and the mob itself once resolved (not owned; none after a read until Resolve). Children "EntIndex"
// (id 0) and "MobIndex" (id 1). Every write first refreshes the indices from the mob, so that a reference survives
// mobs moved or reordered since the last read.
class TPersistMob : public TUndoObject {
  UNDO_CLASS(TPersistMob, TUndoObject)
public:
  explicit TPersistMob(TUndoObject* AParent);
  ~TPersistMob() override;

  TMob* GetMob() const { return FMob; }
  void SetMob(TMob* AMob) { FMob = AMob; }
  int GetEntIndex() const;
  int GetMobIndex() const;
  void SetIndices(int AEntIndex, int AMobIndex);
  // Mob := the mob at the stored positions of the plan above, or none.
  void Resolve();

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void WriteStream2(TMemoryStream& AStream) const override;
  void WriteJSON(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                 const std::string& AComma, const std::string& ACode) const override;
  void WriteXML(TMemoryStream& AStream, const std::string& ATag, const std::string& AIndent,
                const std::string& AHeader) const override;

private:
  void RefreshIndices() const;

  std::unique_ptr<TUndoInteger> FEntIndex;
  std::unique_ptr<TUndoInteger> FMobIndex;
  TMob* FMob = nullptr;  // not owned; the mob list's delete path removes it from the systems first
};
