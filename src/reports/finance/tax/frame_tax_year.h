#pragma once

#include <string>

#include "frames/base/frame_report.h"

class TCustomPanel;
class TFarmContext;
class TReportCellDraw;
class TStringPanel;
class TTaxYear;

// The editor of one tax year of a farm (the selected object): its name (the year) on the tool bar and the table of
// its values per head of sheep, beef, red deer and wapiti classes, each edit written straight into the model. The
// footnote names the source of the national market average values, the tax authority's page (the setting
// "HelpTAXVALURL"), which a click opens in the browser. A locked page shows the name and the cells read-only.
class TFrameTaxYear : public TFrameReport {
public:
  explicit TFrameTaxYear(QWidget* AOwner = nullptr);
  ~TFrameTaxYear() override;

  const TViewFrameClass& GetFrameClass() const override;
  static const TViewFrameClass& FrameTaxYearClass();

  void Refresh() override;
  // The inherited scaling, then the button panel as wide as the print button and the year panel.
  void RefreshScale() override;
  // Keeps a name typed but not yet confirmed.
  void TidyUp() override;
  void edtNameValidate();

  // The grid's after-edit and footnote rules, as the grid calls them.
  void DataAfterEdit(int ACol, int ARow, const std::string& AText);
  void FootNoteDraw(TReportCellDraw& ACell);
  void FootNoteClick();

  // The footnote's text before the address, and the address.
  static std::string FootNoteText();
  static std::string SourceAddress();

  TTaxYear* GetYear() const { return FYear; }
  int GetMaxRow() const { return FMaxRow; }

  TCustomPanel* pnlYear;
  TStringPanel* edtName;

private:
  TTaxYear* FYear = nullptr;         // the model's
  TFarmContext* FContext = nullptr;  // the model's
  int FMaxRow = 14;
};
