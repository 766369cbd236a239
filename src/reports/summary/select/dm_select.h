#pragma once

#include <string>

#include "reports/summary/select/button_select.h"

// The feed-unit selector of a report. Its four items, in menu order: D "DM", S "StdDM", M "ME", U "SU" (stock
// units, hidden). It loads the stored selection (key page key + "DM") when made and stores it when freed; a refused
// write is reported through the application log and does not leave the destructor.
class TDMSelect : public TButtonSelect {
public:
  explicit TDMSelect(std::string APageName);
  ~TDMSelect() override;
};
