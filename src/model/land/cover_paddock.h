#pragma once

#include <memory>
#include <string>

#include "common/persist/store_object.h"

class TMasterPaddock;
class TMasterPaddockList;
class TUndoObjectPointer;
class TUndoSingle;

// The cover (kg DM/ha) of one master paddock on an older farm cover event (an item of TCoverPaddockList). Master
// refers to a master paddock of the same TOldCoverData and is resolved after every read; reading Master while none is
// set gives it the first master paddock, when there is one.
//
// Children (tagged id = index; JSON key the name with its first letter lowered): Name 0 (left out of JSON when
// empty), Cover 1, Master 2. Legacy record: Cover (4 bytes), the master's position (4 bytes); the name is not in it.
class TCoverPaddock : public TStoreObject {
  UNDO_CLASS(TCoverPaddock, TStoreObject)
public:
  explicit TCoverPaddock(TUndoObject* AParent);
  ~TCoverPaddock() override;

  float GetCover() const;
  void SetCover(float AValue);
  // The referenced master paddock; while none is set it becomes the first master paddock (nullptr without any).
  TMasterPaddock* GetMaster() const;
  // The reference as stored: nullptr when none is set or its stored position named no master paddock.
  TMasterPaddock* GetStoredMaster() const;
  void SetMaster(TMasterPaddock* AMaster);
  TUndoObjectPointer& GetMasterPointer() const { return *FMaster; }
  // The master's area (ha); 0 without a master.
  float GetArea() const;
  // Points the reference at the master list of the older cover data above again and resolves its stored position.
  void ResolveMaster();

  char GetCode() const override { return 'w'; }
  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;
  void ReadStream2(TMemoryStream& AStream) override;
  char ReadJSON(TMemoryStream& AStream) override;

private:
  // The master list of the older cover data above; nullptr outside one.
  TMasterPaddockList* MasterList() const;

  std::unique_ptr<TUndoSingle> FCover;  // kg DM/ha
  std::unique_ptr<TUndoObjectPointer> FMaster;  // not owned: an item of the master list
};
