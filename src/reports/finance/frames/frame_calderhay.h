#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/weekly/calderhay_data.h"

class QAction;
class QLabel;
class QMenu;
class TListPanel;

// The weekly sales or purchases of young sheep, R1 and R2 bulls across the open farms ("Weekly Sales", "Weekly
// Purchases"): one block per kind of stock, a line per farm (or per farmlet with "Farmlets") and a column per chosen
// week, with totals. The first week ("From") and the number of weeks ("Weeks") are kept for the run, apart for sales
// and purchases. Printed pages carry the program's second logo. Read-only.
class TFrameCalderhay : public TFrameReport {
public:
  TFrameCalderhay(QWidget* AOwner, bool APurchases);
  ~TFrameCalderhay() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCalderhayClass();

  void Refresh() override;
  void edtDate1Validate();
  void edtWeeksValidate();
  void SetFarmlets(bool AValue);
  const TCalderhayData& GetData() const { return *FData; }
  bool GetFarmlets() const { return FFarmlets; }
  // The run's remembered weeks, for tests.
  static void ResetRemembered();

  TPanelButton* btnFarmlets = nullptr;
  QMenu* mnuFarmlets = nullptr;
  QAction* itmFarms = nullptr;
  QAction* itmFarmlets = nullptr;
  TListPanel* edtDate1 = nullptr;
  TListPanel* edtWeeks = nullptr;
  QLabel* lblEndDate = nullptr;

private:
  int Today() const;
  void Remember();

  std::unique_ptr<TCalderhayData> FData;
  bool FPurchases;
  bool FFarmlets = false;
  std::string FWideName;
  bool FFilling = false;  // while the fields are filled: their changes are not choices
};

class TFrameCalderhaySales : public TFrameCalderhay {
public:
  explicit TFrameCalderhaySales(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCalderhaySalesClass();
};

class TFrameCalderhayPurchases : public TFrameCalderhay {
public:
  explicit TFrameCalderhayPurchases(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameCalderhayPurchasesClass();
};
