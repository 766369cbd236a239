#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoDate13;

// The pair of time stamps with which a synchronised cloud object tells whether its local copy is out of date: the
// stamp the service reports (Source) and the stamp of the copy last brought up to date here (Current), both in the
// native zone of TUndoDate13 and compared as stored. Both are 0 when created.
//
// Children, ids 0-1, with the base's names: "Field0" (Source), "Field1" (Current). Legacy record: Source, then
// Current, 8 bytes each.
class TSyncDate : public TUndoObject {
  UNDO_CLASS(TSyncDate, TUndoObject)
public:
  explicit TSyncDate(TUndoObject* AParent);
  ~TSyncDate() override;

  TUndoDate13& Source() const { return *FSource; }
  TUndoDate13& Current() const { return *FCurrent; }

  // Source is later than Current by anything but exactly one hour (to the rounding of 24 000 000 units a day): a
  // service that moved its clock by an hour does not make every copy stale.
  bool Changed() const;
  // Current takes Source's value: the copy is up to date.
  void Update();
  // Current becomes 0, so any set Source counts as changed.
  void Touch();
  // "Source:" + Source + " Current:" + Current, each as "dd-mmm-yy hh:nn"; for log lines.
  std::string AsString() const;

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 2; }
  TUndoObject* GetChild(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoDate13> FCurrent;
  std::unique_ptr<TUndoDate13> FSource;
};
