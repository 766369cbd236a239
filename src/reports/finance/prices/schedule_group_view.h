#pragma once

#include <functional>
#include <string>

class TCalendar;
class TFarmContext;
class TMonthRange;
class TPrice;
class TReportCell;
class TStockPriceClass;
class TStockPriceGroup;

// How a price schedule group page shows its group: long-term prices only (the group is long-term only), the
// long-term values of a group that also has current prices, or the current prices month by month.
enum TDisplayStatus { dsSimple, dsLongTerm, dsCurrent };

// The group's long-term-only flag wins over the long-term choice; without either the current prices show.
TDisplayStatus ScheduleDisplayStatus(bool ALongTermOnly, bool AIsLongTerm);

// The grids of a price schedule group page: the indicator grid above, the main grid's three groups ("Prices / kg",
// "Charges", "Relativities", in that group order) and the sample line below.
enum TScheduleGrid { sgIndicator, sgPrices, sgCharges, sgRelativities };

// The standard cell looks the page gives a cell before the rules here fill it (first- and second-level headers and
// data, in the edit format).
struct TScheduleLooks {
  std::function<void(TReportCell&)> Header1;
  std::function<void(TReportCell&)> Header2;
  std::function<void(TReportCell&)> Data;
};

// The rules of one price schedule group page for one refresh: which month each column shows in the display mode,
// the cells of every grid, the undo label and setter of every edit, the sample line and the command states. It
// borrows the price set and its group from the model; the page owns it and updates it on every refresh.
//
// Month columns: in dsCurrent the months of the price set's display range (from column 2 of the indicator grid and
// column 1 of the class grids); in the long-term modes calendar months October to September whatever the range.
// Cells that hold prices are white and editable unless the page is locked (the farm is read-only) or the set is
// automatic; an automatic set still takes prices per kg and, in dsSimple, the base indicator.
class TScheduleGroupView {
public:
  explicit TScheduleGroupView(TScheduleLooks ALooks) : FLooks(std::move(ALooks)) {}

  void Update(TPrice* APrice, TStockPriceGroup* AGroup, TDisplayStatus AStatus, bool ALocked);

  TDisplayStatus Status() const { return FStatus; }
  TPrice* Price() const { return FPrice; }
  TStockPriceGroup* Group() const { return FGroup; }
  // The months of the price set's display range; 0 without a set.
  int MaxCol() const;
  int IndicatorRows() const;
  // Heading rows and classes of the group; 0 without one.
  int ClassRows() const;

  // The calendar month (1-12) of a column in the long-term modes.
  static int CalMonthOfIndicatorCol(int ACol);
  static int CalMonthOfClassCol(int ACol);
  // The display month's code at a month index from 0; 0 outside the range.
  int DisplayCode(int AIndex) const;

  void IndicatorHeaderCell(TReportCell& ACell) const;
  void IndicatorCell(TReportCell& ACell) const;
  // The one-row header of the Prices / kg (AGroup 0) and Relativities (2) groups.
  void ClassHeaderCell(TReportCell& ACell, int AGroup) const;
  void ClassCell(TReportCell& ACell, int AGroup) const;
  void ChargeHeaderCell(TReportCell& ACell) const;
  void ChargeCell(TReportCell& ACell) const;
  void SampleCell(TReportCell& ACell) const;

  // The undo label of an edit of the cell ("Seasonal %", "Indicator $", "Price" ...); empty when the cell takes no
  // edit in this mode.
  std::string EditElement(TScheduleGrid AGrid, int ACol, int ARow) const;
  // Stores an edit: percentages divided by 100, an empty price per kg as no override (-1). Nothing for a cell
  // without an edit element.
  void StoreEdit(TScheduleGrid AGrid, int ACol, int ARow, double AValue, bool AEmpty) const;
  // A cell entered in the Prices / kg or Relativities grid: on a month column, the class and month of the sample line.
  void SelectSample(int ACol, int ARow) const;
  // "17 kg PM Lamb, Nov 23, 17 kg Cwt, Works" and "$ 112.82 / head" (empty without a sample).
  std::string SampleText() const;
  std::string SamplePriceText() const;

  struct TCommandStates {
    bool FirstInd = false, LastInd = false, ClearBeforeInd = false, ClearAfterInd = false;
    bool FirstRel = false, LastRel = false, ClearBeforeRel = false, ClearAfterRel = false;
  };
  TCommandStates CommandStates() const;
  // "Clear all &before July 23", "Clear all &after June 24".
  std::string ClearBeforeCaption() const;
  std::string ClearAfterCaption() const;
  // The display range's first month for a range of its length that ends on ALastCode (the month after that month a
  // year earlier).
  static int StartEndingOn(int ALastCode);

  // The works class of a row of the Prices / kg grid, whose increments open from its ellipsis; nullptr otherwise.
  TStockPriceClass* WorksClassOfRow(int ARow) const;

private:
  // The month code of a month column of the indicator grid (AColOffset 2) or a class grid (1) in dsCurrent.
  int CodeOfCol(int ACol, int AColOffset) const;
  std::string Heading(int ACalMonth, int ACode) const;
  // The common look of editable price data: white and editable, else only selectable.
  void EditableLook(TReportCell& ACell, bool AEditable) const;
  bool CanEdit() const;  // not locked, not an automatic set
  const TMonthRange* Display() const;
  std::string DollarSign() const;
  std::string WorksLabel() const;

  TScheduleLooks FLooks;
  TPrice* FPrice = nullptr;            // borrowed
  TStockPriceGroup* FGroup = nullptr;  // of FPrice
  const TFarmContext* FContext = nullptr;
  TDisplayStatus FStatus = dsCurrent;
  bool FLocked = false;
};
