#pragma once

#include "app/plantools/frm_modify.h"

// The Modify dialog of the stock-sales tool: the mobs, none ticked.
class TfrmModifySell : public TfrmModify {
public:
  explicit TfrmModifySell(QWidget* AParent = nullptr) : TfrmModify("TfrmModifySell", TModifyKind::mkSell, AParent) {}
};
