#pragma once

#include <memory>

#include "common/persist/undo_object.h"

class TPaddock;
class TPaddockList;
class TUndoBoolean;

// A paddock list that starts as 20 default paddocks of 5 ha sharing any area written while they stay untouched.
// Children (default names): the list (id 0) and IsDefault (id 1); its legacy stream is the list's.
class TPaddockData : public TUndoObject {
  UNDO_CLASS(TPaddockData, TUndoObject)
public:
  explicit TPaddockData(TUndoObject* AParent);
  ~TPaddockData() override;

  TPaddockList& GetList() const { return *FList; }
  int GetCount() const;
  bool GetAny() const { return GetCount() > 0; }
  TPaddock* GetPaddock(int AIndex) const;
  // The paddocks' summed area (ha).
  float GetArea() const;
  // Builds the default paddocks on an empty list; then, while IsDefault, every paddock gets an equal share.
  void SetArea(float AValue);
  bool GetIsDefault() const;
  void SetIsDefault(bool AValue);
  void BuildDefaultPaddocks();

  int GetChildCount() const override { return 2; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TPaddockList> FList;
  std::unique_ptr<TUndoBoolean> FIsDefault;
};
