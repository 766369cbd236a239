#pragma once

#include "model/periods/data_node.h"

// The base of every financial result record (stock, feed, expenses, plan): a result node that also tells how many
// kilograms of dry matter it stands for, so that money can be read per kilogram of dry matter.
class TFinancialData : public TDataNode {
public:
  using TDataNode::TDataNode;

  virtual float GetDM() const = 0;  // kg DM
};
