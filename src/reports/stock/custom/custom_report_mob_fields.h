/*
 * Defines the mob rows a user can choose for the custom report and lists them in the order they
 * appear. Each field's code letter is what CustomMobValue switches on, so a letter changed here
 * must change there too.
 */
#pragma once

#include "reports/stock/custom/custom_report_field_list.h"

// The custom report's fourteen values of each mob, owned, in row order.
class TCustomReportMobFields : public TCustomReportFieldList {
public:
  TCustomReportMobFields() {
    // The members are declared below but already built when this body runs. The order of this
    // list, not of the declarations, sets the row order.
    for (TCustomReportField* field : {&EndNumber, &EndLiveWt, &LiveWtGain, &Intake, &Sales, &SaleWt, &SalePrice,
                                      &Purchases, &PurchaseWt, &PurchasePrice, &TransfersOut, &TransfersIn,
                                      &Weanings, &Deaths})
      Add(*field);
  }

  TCustomReportField EndNumber{u'D', "End Number", "", 0};
  TCustomReportField EndLiveWt{u'E', "End Live Wt (kg)", "kg", 0};
  // CustomMobValue sets its own decimals for this one, and sheep get another caption.
  TCustomReportField LiveWtGain{u'F', "LW Gain (kg/d)", "kg/d", 1};
  TCustomReportField Intake{u'G', "Intake (kg/hd/d)", "kg/h/d", 1};
  TCustomReportField Sales{u'H', "Sales", "", 0};
  TCustomReportField SaleWt{u'I', "Sale kg (Lwt)", "kg/hd", 0};
  TCustomReportField SalePrice{u'J', "Sale $/hd", "$/hd", 0};
  TCustomReportField Purchases{u'K', "Purchases", "", 0};
  TCustomReportField PurchaseWt{u'L', "Purchase kg (Lwt)", "kg/hd", 0};
  TCustomReportField PurchasePrice{u'M', "Purchase $/hd", "$/hd", 0};
  TCustomReportField TransfersOut{u'N', "Transfers Out", "", 0};
  TCustomReportField TransfersIn{u'O', "Transfers In", "", 0};
  TCustomReportField Weanings{u'P', "Weanings", "", 0};
  TCustomReportField Deaths{u'Q', "Deaths", "", 0};
};
