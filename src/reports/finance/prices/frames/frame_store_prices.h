#pragma once

#include <string>

#include "frames/base/frame_report.h"

class TPrice;

// The store price page ("Store Prices"): a price set's store price table, the sale and purchase price per kg live
// weight of every built-in sheep, beef and deer stock class in six two-month periods, one species per tab. Only a
// set read from a file before 6208 has a table (no stored form keeps one and no price reads it), so the page shows it
// without taking edits: every price cell is display-only in the locked look, and the other sets show empty cells. A
// price equal to the period before's is in italics. The page shows the selected price set, or for a farm (or an
// object under it) the set its shown plan prices with. The tab last chosen opens again for the program run.
class TFrameStorePrices : public TFrameReport {
public:
  explicit TFrameStorePrices(QWidget* AOwner = nullptr);
  // Remembers the selected tab for the next page of this class.
  ~TFrameStorePrices() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameStorePricesClass();

  void Refresh() override;

  TPrice* GetPrice() const { return FPrice; }

private:
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);

  TPrice* FPrice = nullptr;  // borrowed from the model tree
  std::string FDollarSign = "$";
};
