#pragma once

#include "controls/small/modal_form.h"

class TFramePastureCalibration;
class TUndoObject;

// The modal dialog "Calibrate Pasture" hosting the calibration page, sized by the screen text size (940 × 560 at 8).
// However it closes (OK, Cancel or the window's close box) the plan's actual covers are stripped, once.
class TfrmCalibratePasture : public TModalForm {
public:
  explicit TfrmCalibratePasture(QWidget* AParent = nullptr);
  ~TfrmCalibratePasture() override;

  TUndoObject* GetPlan() const;
  void SetPlan(TUndoObject* APlan);
  TFramePastureCalibration& Frame() const { return *FFrame; }

  void done(int AResult) override;

private:
  TFramePastureCalibration* FFrame;  // owned through the form's children
  bool FClosed = false;
};
