#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/small/modal_form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TCustomPanel;
class TExtendData;
class TFarm;
class TFarmData;
class TPlan;
class TQuorReport;
class TReportCell;
class TStringPanel;

// The Extend One Year wizard. The select page chooses where the templates come from: this farm, or another farm file
// read into the wizard's own set of open farms (which lives as long as the wizard). The define page lists one row per
// block name and per mob name with stock at the close of the run, with the template each continues from and the
// name a mob takes from the first new month. "Go" hands the rows to the farm (borrowed) and extends its run by Months
// (12 unless set), with an undo entry and a snapshot first; "Cancel" and closing change nothing but the default
// templates already chosen for the farm's mobs.
class TfrmExtend : public TModalForm {
public:
  explicit TfrmExtend(QWidget* AParent = nullptr);
  ~TfrmExtend() override;

  TFarm* GetFarm() const { return FFarm; }
  void SetFarm(TFarm* AFarm) { FFarm = AFarm; }
  int GetMonths() const { return FMonths; }
  void SetMonths(int AMonths) { FMonths = AMonths; }
  // The extension was made.
  bool GetOK() const { return FOK; }

  // The select page set up for the farm, then the wizard shown through the dialog runner.
  TModalResult ShowModal();
  void FormShow();
  // The buttons placed from the bottom panel's right edge; the select page's layout keeps its group centred.
  void FormResize();
  // Either radio button: "Select..." and "Next >" enabled by the source chosen.
  void RadioButtonClick();
  // The file field's ellipsis: the open dialog, the file read into the wizard's own farm.
  void edtFileNameEllipsisClick();
  // "Select...": the cloud file dialog in its select mode; the chosen model's current file read into the wizard's
  // own farm under the cloud farm's name, the file field showing the model ("Hill | Plan B").
  void btnSelectClick();
  // "Cancel" on the select page, "< Back" on the define page.
  void btnBackClick();
  // "Next >" on the select page, "Go" on the define page.
  void btnNextClick();
  void btnNext1Click();
  void btnBack2Click();
  void btnNext2Click();
  // A cell of the template grid edited: the template by name (column 2) or the new name (column 3) of row ARow.
  void DataAfterEdit(int ACol, int ARow, const std::string& AText);
  // The rows, the source plan and whether the define page shows.
  TExtendData& Data() const { return *FData; }
  TPlan* GetSrcPlan() const { return FSrcPlan; }
  bool OnDefinePage() const;
  // The wizard's own set of open farms; none until another file was chosen.
  TFarmData* ExtFarms() const { return FExtFarms.get(); }

  TCustomPanel* pnlTop;
  QStackedWidget* pnlPages;
  QWidget* pnlSelect;
  QGroupBox* grpSource;
  QRadioButton* btnSourcePlan;
  QRadioButton* btnSourceExternal;
  QPushButton* btnSelect;
  TStringPanel* edtFileName;
  QWidget* pnlDefine;
  TQuorReport* QuorReport;
  TCustomPanel* pnlHelpBlock;
  QWidget* pnlBottom;
  QPushButton* btnBack;
  QPushButton* btnNext;

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  // Reads a source farm with ALoad into a farm of its own, captioned ACaption; an unreadable file is reported.
  void LoadSourceFarm(const std::function<void(TFarm&)>& ALoad, const std::string& ACaption);
  void GetHeaderCell(TReportCell& ACell);
  void GetDataCell(TReportCell& ACell);
  // The farm read from the file named in the file field; none while it names none.
  TFarm* ExternalFarm() const;

  std::unique_ptr<TFarmData> FExtFarms;
  std::unique_ptr<TExtendData> FData;
  TFarm* FExtFarm = nullptr;  // not owned: the farm of the file named in the file field, in FExtFarms
  TFarm* FFarm = nullptr;    // not owned
  TPlan* FSrcPlan = nullptr;  // not owned: the farm's plan or the other file's
  bool FOK = false;
  int FMonths = 12;
};
