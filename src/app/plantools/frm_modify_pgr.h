#pragma once

#include "app/plantools/frm_modify.h"

// The Modify dialog of the pasture-growth tool: the pastoral blocks, all ticked.
class TfrmModifyPGR : public TfrmModify {
public:
  explicit TfrmModifyPGR(QWidget* AParent = nullptr) : TfrmModify("TfrmModifyPGR", TModifyKind::mkPGR, AParent) {}
};
