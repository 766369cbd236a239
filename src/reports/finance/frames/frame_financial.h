#pragma once

#include "frames/base/frame_container.h"

// The financial pages of a selection behind four tabs: "Profit & Loss", "Cash Forecast", "Capital Value" and "Gross
// Margin", each given the container's lock and object on every refresh. The tab last chosen opens again, also after
// a restart ("financialindex"); the help page is the shown tab's. Its export is every tab's, in tab order.
class TFrameFinancial : public TFrameContainer {
public:
  explicit TFrameFinancial(QWidget* AOwner = nullptr);

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameFinancialClass();

  void ExportToFile(std::ostream& AFile, bool ADataOnly) override;
};
