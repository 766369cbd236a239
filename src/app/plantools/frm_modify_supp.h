#pragma once

#include "app/plantools/frm_modify.h"

// The Modify dialog of the supplement tool (664 pixels wide): the farm's feeds, one of which is chosen (ticking a
// feed unticks the other and makes it the selected row), with the progress bar under the list and the largest share
// of the diet in the bottom panel ("Max % in Diet", whole percent from 0 to 100, 100 at first). "Go" is enabled as
// the dialog opens and needs a ticked feed and a share above 0. The plot's left axis reads the selected feed's unit
// per month. The field goes when the search ends.
class TfrmModifySupp : public TfrmModify {
public:
  static constexpr int kClientWidth = 664;  // pixels
  static constexpr float kMaxPct = 100;     // percent

  explicit TfrmModifySupp(QWidget* AParent = nullptr);

  void FormShow() override;
  void ListView1Click() override;
  void btnGoClick() override;
  void edtPctValidate();

  TNumPanel* edtPct;

private:
  // The field's value within 0 .. 100, written back, and given to the tool.
  void TakePct();
  // The selected feed's unit + " / month" on the left axis.
  void ShowFeedUnit();
};
