#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoBoolean;

// Display switches of the target-cover view, all true when made. Children (tagged id = position) and legacy record,
// a byte each in this order: "ShowActual", "ShowPlan", "ShowRange", "ShowTarget".
class TTargetCoverInfo : public TUndoObject {
  UNDO_CLASS(TTargetCoverInfo, TUndoObject)
public:
  explicit TTargetCoverInfo(TUndoObject* AParent);
  ~TTargetCoverInfo() override;

  bool GetShowActual() const;
  void SetShowActual(bool AValue);
  bool GetShowPlan() const;
  void SetShowPlan(bool AValue);
  bool GetShowRange() const;
  void SetShowRange(bool AValue);
  bool GetShowTarget() const;
  void SetShowTarget(bool AValue);

  int GetChildCount() const override { return TUndoObject::GetChildCount() + 4; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;
  void ReadStream(TMemoryStream& AStream) override;
  void WriteStream(TMemoryStream& AStream) const override;

private:
  std::unique_ptr<TUndoBoolean> FShowActual;
  std::unique_ptr<TUndoBoolean> FShowPlan;
  std::unique_ptr<TUndoBoolean> FShowRange;
  std::unique_ptr<TUndoBoolean> FShowTarget;
};
