#pragma once

#include "frames/events/editors/frame_dispose.h"

class TDisposeAge;
class TFarmContext;
class TPanelButton;
class TQuorReport;
class TReportCell;
class TSale;

// The editor of a sale: the disposal's rules, the destination (store or works), the model's and the actual weight per
// head and price per kg, per head and in total of the group shown, and for a works sale its carcass grades in a table
// shown in place of the two columns. The actual price is entered in any of the three forms; the one typed last is
// shown bold, and a blank field removes the actual price. On a farm that is not long-term, a sale of the past or the
// current month keeps its sell rule.
class TFrameSale : public TFrameDispose {
public:
  explicit TFrameSale(QWidget* AOwner = nullptr);
  ~TFrameSale() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSaleClass();

  void ClearSelObject() override;
  void Refresh() override;
  void TidyUp() override;
  void RefreshValues() override;
  void LoadSaleDetails();

  void edtDestValidate();
  void edtActualSellWtValidate();
  void edtActualPricePerKgValidate();
  void edtActualPricePerHeadValidate();
  void edtActualPriceTotalValidate();
  void btnGradesClick();

  // The text of a cell of the grades table (the header row is -1; the total row follows the grades).
  std::string GradeCellText(int ARow, int ACol) const;

  TListPanel* edtDest;
  QLabel* lblModel;
  QLabel* lblOverride;
  QLabel* lblCarcass;
  TNumPanel* edtSellWt;
  TNumPanel* edtActualSellWt;
  TNumPanel* edtSellPricePerKg;
  TNumPanel* edtSellPricePerHead;
  TNumPanel* edtSellTotPrice;
  TNumPanel* edtActualPricePerKg;
  TNumPanel* edtActualPricePerHead;
  TNumPanel* edtActualPriceTotal;
  QLabel* lblPast1;
  QLabel* lblWithholding;
  TPanelButton* btnGrades;
  TQuorReport* QuorReportGrades;

private:
  TDisposeAge* ShownGroup() const;
  void StoreActualPrice(TNumPanel& AField, void (TDisposeAge::*ASetter)(float));
  void GetGradeCell(TReportCell& ACell);

  TSale* FSale = nullptr;
  bool FLongTerm = false;
  TFarmContext* FContext = nullptr;
};
