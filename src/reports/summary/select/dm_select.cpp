/*
 * Sets up the four feed-unit choices, then loads the stored one, which needs both the field name
 * and the items.
 */
#include "reports/summary/select/dm_select.h"

#include <utility>

TDMSelect::TDMSelect(std::string APageName) : TButtonSelect(std::move(APageName)) {
  FFieldName = "DM";
  Add("Dry Matter", "DM", 'D');
  Add("Standardised Dry Matter", "StdDM", 'S');
  Add("Metabolisable Energy", "ME", 'M');
  Add("Stock Units", "SU", 'U');
  GetByCode('U')->SetVisible(false);
  LoadSelection();
}

TDMSelect::~TDMSelect() { SaveSelectionInDestructor(); }
