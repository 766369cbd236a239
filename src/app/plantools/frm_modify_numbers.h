#pragma once

#include "app/plantools/frm_modify.h"

// The Modify dialog of the stock-numbers tool: the enterprises, all ticked.
class TfrmModifyNumbers : public TfrmModify {
public:
  explicit TfrmModifyNumbers(QWidget* AParent = nullptr)
      : TfrmModify("TfrmModifyNumbers", TModifyKind::mkNumbers, AParent) {}
};
