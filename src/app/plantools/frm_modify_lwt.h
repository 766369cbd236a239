#pragma once

#include "app/plantools/frm_modify.h"

// The Modify dialog of the live-weight tool ("Reduce Live Weights"): the mobs, with the progress bar under the list.
class TfrmModifyLwt : public TfrmModify {
public:
  explicit TfrmModifyLwt(QWidget* AParent = nullptr);
};
