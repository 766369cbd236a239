#pragma once

#include <memory>
#include <string>

#include "common/persist/undo_object.h"

class TUndoBoolean;
class TUndoSingle;

// When pasture starts to get out of control: at or below Cover1 all of it stays controlled, at or above Cover2 none
// does, and in between the share falls linearly. Children (tagged id = index): Enabled 0 (true), Cover1 1 (2400 kg
// DM/ha), Cover2 2 (3000 kg DM/ha). No legacy form.
class TPastureControl : public TUndoObject {
  UNDO_CLASS(TPastureControl, TUndoObject)
public:
  explicit TPastureControl(TUndoObject* AParent);
  ~TPastureControl() override;

  bool GetEnabled() const;
  void SetEnabled(bool AValue);
  float GetCover1() const;  // kg DM/ha
  void SetCover1(float AValue);
  float GetCover2() const;  // kg DM/ha
  void SetCover2(float AValue);
  // The share (0-1) of pasture under control at ACover (kg DM/ha); 1 while not Enabled. The tests run in order, so
  // equal or crossed covers never divide by zero.
  float CtrlPct(float ACover) const;

  int GetChildCount() const override { return 3; }
  TUndoObject* GetChild(int AIndex) const override;
  std::string GetChildName(int AIndex) const override;

private:
  std::unique_ptr<TUndoBoolean> FEnabled;
  std::unique_ptr<TUndoSingle> FCover1;  // kg DM/ha
  std::unique_ptr<TUndoSingle> FCover2;  // kg DM/ha
};
