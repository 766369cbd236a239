#pragma once

// A demo data-entry grid: one field per row (text, number, list, combo, tick, both date styles, a display and a
// selectable cell) with a host that keeps the values and records every callback in order. The grid tests script it;
// the demo program shows it in a window for a person to try.

#include <QLineEdit>
#include <QWidget>

#include <string>
#include <vector>

#include "common/day_number.h"
#include "controls/grid/quor_report.h"

enum TEntryDemoRow : int {
  edText,
  edNumber,
  edList,
  edCombo,
  edTick,
  edDate,
  edDate1,
  edDisplay,
  edSelectable,
  edRowCount
};

// The host: the values of column 1, and the callbacks as "exit r", "enter r", "edit r", "after r <text>", "click r",
// "dblclick r", "ellipsis r" (r the row).
class TEntryDemoHost {
public:
  std::vector<std::string> Values{"Ewes",  "1,234", "Hoggets", "Lambs", "TRUE", "", "", "Total", "Notes"};
  std::vector<std::string> Calls;
  std::vector<std::string> ListItems{"Ewes", "Hoggets", "-", "Rams", "Wethers"};
  double DateValue = EncodeDate(2024, 3, 15);
  double Date1Value = EncodeDate(2024, 3, 15);
  bool Date1Checked = true;

  void Clear() { Calls.clear(); }

  void Attach(TQuorReport& AReport) {
    AReport.SetGroupCount(1);
    TQuorReportGroup& group = AReport.GetGroups(0);
    group.GroupHeader().SetRowCount(0);
    group.ColHeader().SetRowCount(1);
    group.ColHeader().SetColCount(2);
    group.Data().SetRowCount(edRowCount);
    group.Data().SetColCount(2);
    group.Total().SetRowCount(0);
    group.FootNote().SetRowCount(0);
    AReport.Events().OnGetCell = [this](TQuorReport&, TReportCell& ACell) { GetCell(ACell); };
    TCellEvents& events = group.Data().Events();
    events.OnAfterEdit = [this](TQuorReport&, TReportCellEdit& ACell) {
      Calls.push_back("after " + std::to_string(ACell.Row()) + " " + ACell.Text());
      const int row = ACell.Row();
      if (row == edDate)
        DateValue = ACell.AsDate();
      else if (row == edDate1) {
        Date1Value = ACell.AsDate();
        Date1Checked = ACell.DateChecked();
      } else if (row >= 0 && row < edRowCount)
        Values[static_cast<size_t>(row)] = ACell.Text();
    };
    events.OnEditCell = [this](TQuorReport&, TReportCellID& ACell) { Record("edit", ACell); };
    events.OnEnterCell = [this](TQuorReport&, TReportCellID& ACell) { Record("enter", ACell); };
    events.OnExitCell = [this](TQuorReport&, TReportCellID& ACell) { Record("exit", ACell); };
    events.OnClick = [this](TQuorReport&, TReportCellID& ACell) { Record("click", ACell); };
    events.OnDblClick = [this](TQuorReport&, TReportCellID& ACell) { Record("dblclick", ACell); };
    events.OnEllipsis = [this](TQuorReport&, TReportCellID& ACell) { Record("ellipsis", ACell); };
  }

private:
  void Record(const char* AWhat, const TReportCellID& ACell) {
    Calls.push_back(std::string(AWhat) + " " + std::to_string(ACell.Row()));
  }

  void GetCell(TReportCell& ACell) {
    static const char* const kCaptions[] = {"Text",        "Number",  "List",    "Combo",     "Tick",
                                            "Month date",  "Day date", "Display", "Selectable"};
    const int row = ACell.Row();
    if (ACell.BandType() == btColHeader) {
      ACell.SetText(ACell.Col() == 0 ? "Field" : "Value");
      ACell.SetColWidth(ACell.Col() == 0 ? 1 : 2);
      return;
    }
    if (ACell.BandType() != btData || row < 0 || row >= edRowCount) return;
    if (ACell.Col() == 0) {
      ACell.SetColWidth(1);
      ACell.SetAlignment(caLeft);
      ACell.SetText(kCaptions[row]);
      return;
    }
    ACell.SetColWidth(2);
    ACell.SetAlignment(caLeft);
    ACell.SetState(csEditable);
    switch (row) {
      case edNumber:
        ACell.SetAlignment(caRight);
        ACell.SetSuffix("hd");
        break;
      case edList:
        ACell.SetStyle(csList);
        break;
      case edCombo:
        ACell.SetStyle(csCombo);
        break;
      case edTick:
        ACell.SetStyle(csCheckBox);
        break;
      case edDate:
        ACell.SetStyle(csDate);
        ACell.SetAsDate(DateValue);
        return;
      case edDate1:
        ACell.SetStyle(csDate1);
        ACell.SetDateCaption("Weaned");
        ACell.SetDateChecked(Date1Checked);
        ACell.SetAsDate(Date1Value);
        return;
      case edDisplay:
        ACell.SetState(csDisplay);
        break;
      case edSelectable:
        ACell.SetState(csSelectable);
        break;
      default:
        break;
    }
    if (row == edList || row == edCombo) ACell.Items() = ListItems;
    ACell.SetText(Values[static_cast<size_t>(row)]);
  }
};

// The demo's window: the grid above a line edit (the next control of the form), 640 × 400.
class TEntryDemoWindow : public QWidget {
public:
  TEntryDemoWindow() {
    resize(640, 400);
    setFixedSize(640, 400);
    Report = new TQuorReport(this);
    Report->setGeometry(0, 0, 640, 370);
    Next = new QLineEdit(this);
    Next->setGeometry(4, 374, 632, 22);
    Host.Attach(*Report);
  }

  TEntryDemoHost Host;
  TQuorReport* Report;  // owned by the window
  QLineEdit* Next;      // owned by the window
};
