/*
 * Gathers four financial reports as the tabs of one container, which does the switching between
 * them; this class only chooses the pages and joins their exports.
 */
#include "reports/finance/frames/frame_financial.h"

#include <ostream>

#include "frames/title/frame_title.h"
#include "reports/finance/frames/frame_cap_value.h"
#include "reports/finance/frames/frame_cash_flow1.h"
#include "reports/finance/frames/frame_gross_margin.h"
#include "reports/finance/frames/frame_profit_loss.h"

TFrameFinancial::TFrameFinancial(QWidget* AOwner) : TFrameContainer(AOwner) {
  Title().SetHelpPage("financial");
  // The order of these calls is the order of the tabs, and so also of the pages in the export.
  AddFrame(TFrameProfitLoss::FrameProfitLossClass(), "Profit & Loss");
  AddFrame(TFrameCashFlow1::FrameCashFlow1Class(), "");
  AddFrame(TFrameCapValue::FrameCapValueClass(), "");
  AddFrame(TFrameGrossMargin::FrameGrossMarginClass(), "");
}

const TViewFrameClass& TFrameFinancial::FrameFinancialClass() {
  static const TViewFrameClass kClass{"TFrameFinancial", [](QWidget* AOwner) { return new TFrameFinancial(AOwner); },
                                      &TFrameContainer::FrameContainerClass()};
  return kClass;
}

const TViewFrameClass& TFrameFinancial::GetFrameClass() const { return FrameFinancialClass(); }

void TFrameFinancial::ExportToFile(std::ostream& AFile, bool ADataOnly) {
  // Each page writes to the same stream in turn, whichever tab is showing.
  for (int i = 0; i < Count(); ++i) GetFrame(i).ExportToFile(AFile, ADataOnly);
}
