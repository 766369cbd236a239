#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/statements/cap_value_cells.h"
#include "reports/finance/statements/cap_value_rows.h"

// The capital value page ("Capital Value") of the farm set (per open farm), a farm's current plan or a plan (per
// enterprise, then the supplements) and, as a tab of the financial pages, an enterprise (per visible mob) or a species
// group (per enterprise): the stock and feed on hand at the opening and the close of the display range and the change,
// with a total row. It follows the selected farmlet, except the mob rows of an enterprise, which cover all farmlets.
// The farm set's page notes when a farm does not cover the reporting period.
class TFrameCapValue : public TFrameReport {
public:
  explicit TFrameCapValue(QWidget* AOwner = nullptr);
  ~TFrameCapValue() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCapValueClass();

  void Refresh() override;

  const TCapValueRows& GetRows() const { return *FRows; }

private:
  std::unique_ptr<TCapValueRows> FRows;
  TCapValueCells FCells;
};
