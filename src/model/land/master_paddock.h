#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/persist/undo_object.h"

class TUndoInteger;
class TUndoObjectPointer;
class TUndoSingle;
class TUndoString;

// One paddock of the plan's older cover data (an item of TMasterPaddockList): a name, an area (ha), a walk order and
// a reference to a pastoral block of the plan. The block is an item of the data list the master list is given (the
// plan's pastoral block list); it is never in the legacy record and is resolved after every tagged or JSON read. The
// list's owner clears it before that block is deleted (TMasterPaddockList::RemoveBlock).
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0, Area 1, WalkOrder 2 (the
// list's count at creation plus 1), Block 3. Legacy record: Name, Area (4 bytes), WalkOrder (4 bytes).
class TMasterPaddock : public TUndoObject {
  UNDO_CLASS(TMasterPaddock, TUndoObject)
public:
  explicit TMasterPaddock(TUndoObject* AParent);
  ~TMasterPaddock() override;

  std::string GetName() const;
  // Stores the name and forgets the list's sort key.
  void SetName(std::string_view AValue);
  float GetArea() const;
  // Stores the area and forgets the list's sort key.
  void SetArea(float AValue);
  int32_t GetWalkOrder() const;
  // Stores the walk order and forgets the list's sort key (the walk orders are not renumbered).
  // A new walk order moves the paddock there: the list renumbers the walk orders 1, 2, ... (TempDelta tells which
  // way it moved) and forgets its sort. StoreWalkOrder stores the value alone (the renumbering's own).
  void SetWalkOrder(int32_t AValue);
  void StoreWalkOrder(int32_t AValue);
  // False while an event of the older cover data holds a cover above 0 for the paddock.
  bool CanDelete() const;
  // The referenced block, nullptr when none.
  TUndoObject* GetBlock() const;
  void SetBlock(TUndoObject* ABlock);
  // The referenced block's name; empty when there is none.
  std::string GetBlockName() const;
  TUndoObjectPointer& GetBlockPointer() const { return *FBlock; }
  // Working values of renumbering: not stored.
  int32_t GetTempOrder() const { return FTempOrder; }
  void SetTempOrder(int32_t AValue) { FTempOrder = AValue; }
  int32_t GetTempDelta() const { return FTempDelta; }
  void SetTempDelta(int32_t AValue) { FTempDelta = AValue; }

  // Points the block reference at the master list's data list again and resolves its stored position.
  void ResolveBlock();

  int GetChildCount() const override { return 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  void ForgetSort();
  void BindBlockList() const;

  std::unique_ptr<TUndoString> FName;
  std::unique_ptr<TUndoSingle> FArea;  // ha
  std::unique_ptr<TUndoInteger> FWalkOrder;
  std::unique_ptr<TUndoObjectPointer> FBlock;  // not owned: an item of the master list's block list
  int32_t FTempOrder = 0;
  int32_t FTempDelta = 0;
};
