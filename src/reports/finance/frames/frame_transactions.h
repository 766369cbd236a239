#pragma once

#include <memory>

#include "frames/base/frame_report.h"
#include "reports/finance/transactions/sale_data.h"
#include "reports/finance/transactions/transaction_cells.h"

class QAction;
class QMenu;
class TCalendar;
class TFarmContext;

// The transaction pages of an enterprise, species group, mob, farm or plan: its sales, purchases or deaths listed
// event by event with class totals, and for a mob the sales or purchases month by month (and, on a monitoring farm,
// the sales with actual figures to date). Read-only; the data are rebuilt on every refresh. The selected group is
// kept for the run, one value for the sales and deaths pages and one for the purchases pages, and the kind last shown
// on the transactions page is kept likewise.
class TFrameTransactions : public TFrameReport {
public:
  TFrameTransactions(QWidget* AOwner, TTransType AKind, bool AIsTransactions);
  ~TFrameTransactions() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTransactionsClass();

  void Refresh() override;
  void SubButtonClick() override;
  // The kind chosen from the kind button's menu, then a refresh.
  void SetTransType(TTransType AKind);
  TTransType GetTransType() const { return FTransType; }
  const TSaleData& GetData() const { return *FData; }
  const TTransactionCells& GetCells() const { return FCells; }

  // The run's remembered groups and kind (for tests, which start from a known state).
  static void ResetRemembered();

  TPanelButton* btnTransactionType = nullptr;
  TPanelButton* btnToDate = nullptr;
  QMenu* mnuTransactionType = nullptr;
  QAction* itmSales = nullptr;
  QAction* itmPurchases = nullptr;
  QAction* itmDeaths = nullptr;

protected:
  int& RememberedGroup() const;

  TTransType FTransType;
  bool FSeparateLambs;
  bool FIsTransactions;

private:
  void FillData(TUndoObject& AObject, char ACode, int AUnit);
  // Lays out the groups for the selection: one list; for a mob a by-month group and, for sales of a monitoring farm,
  // a to-date group.
  void SetUpGroups(int AGroupCount, int AFootNotes);

  std::unique_ptr<TSaleData> FData;
  TTransactionCells FCells;
  TSpecies FSpecies = spSheep;
  TCalendar* FCal = nullptr;         // the model's
  TFarmContext* FContext = nullptr;  // the model's
};

// "Sales" of an enterprise, species group or mob, the young beside the adults.
class TFrameSales : public TFrameTransactions {
public:
  explicit TFrameSales(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameSalesClass();
};

// "Purchases" of an enterprise, species group or mob, the young beside the adults.
class TFramePurchases : public TFrameTransactions {
public:
  explicit TFramePurchases(QWidget* AOwner = nullptr);
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FramePurchasesClass();
};

// "Transactions": sales, purchases or deaths chosen on the kind button, the young in rows of their own and
// duplicated incoming transfers in red; always the list alone.
class TFrameAllTransactions : public TFrameTransactions {
public:
  explicit TFrameAllTransactions(QWidget* AOwner = nullptr);
  ~TFrameAllTransactions() override;
  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameAllTransactionsClass();
};
