#pragma once

#include "app/plantools/frm_modify.h"

// The Modify dialog of the nitrogen tool (679 pixels wide): the pastoral blocks, all ticked, and the expected
// response of new applications in the bottom panel ("Response", whole kg DM per kg N from 0 to 25, 10 at first),
// which the tool takes when the field is left and at "Go". A response of 0 disables "Go". The field goes when the
// search ends.
class TfrmModifyNitrogen : public TfrmModify {
public:
  static constexpr int kClientWidth = 679;  // pixels
  static constexpr float kResponse = 10;    // kg DM/kg N at first
  static constexpr float kMaxResponse = 25; // kg DM/kg N

  explicit TfrmModifyNitrogen(QWidget* AParent = nullptr);

  void FormShow() override;
  void btnGoClick() override;
  void edtResponseValidate();

  TNumPanel* edtResponse;

private:
  // The field's value within 0 .. 25, written back, and given to the tool.
  void TakeResponse();
};
