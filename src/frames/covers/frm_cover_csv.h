#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class QWidget;
class TCoverPoint;
class TCSVImporter;
class TPaddock;
class TPlan;
class TQuorReport;
class TReportCell;

// The two steps of the CSV import.
enum TCSVMode : uint8_t { cmFields = 0, cmPaddocks = 1 };

// "CSV File Import": pasture covers of a comma-separated file written as masses on the date of one measuring
// occasion. Step 1 (rptFields) shows the file's first three lines by column and lets the user mark the paddock-name
// column and the cover column; step 2 (rptRecords) lists every line whose cover reads as a number, matched to a
// paddock that the user may change. Nothing is written before OK in step 2, which writes the covers (a paddock already
// measured on the date keeps its mass, and the message counts the lines not used) and clears Cancelled. Every cover
// takes the occasion's date: the file's dates play no part. The plan and the occasion are borrowed.
class TfrmCoverCSV : public TModalForm {
public:
  explicit TfrmCoverCSV(QWidget* AParent = nullptr);
  ~TfrmCoverCSV() override;

  TPlan* GetPlan() const { return FPlan; }
  void SetPlan(TPlan* APlan) { FPlan = APlan; }
  TCoverPoint* GetEvent() const { return FEvent; }
  void SetEvent(TCoverPoint* AEvent) { FEvent = AEvent; }
  bool GetCancelled() const { return FCancelled; }
  TCSVMode GetMode() const { return FMode; }
  bool GetFixedDate() const { return FFixedDate; }
  // Step 1 with the file's columns across (false) or down (true).
  bool GetInColumns() const { return FInColumns; }
  TCSVImporter& Importer() const { return *FImporter; }

  // The file dialog ("Select a CSV file:"); a picked file's lines are loaded. False when none was picked. A file that
  // cannot be read raises its read error.
  bool LoadFile();
  // FormShow, then the dialog through the dialog runner.
  TModalResult ShowModal();
  // Step 1.
  void FormShow();
  void btnOKClick();
  void btnCancelClick();
  void btnFormatClick();

  // The user's choices in the grids' drop-downs: the kind of field AField by its caption; the paddock of record ARow
  // by its entry (0 "Select Paddock...", n the n-th paddock offered).
  void FieldKindPicked(int AField, const std::string& AText);
  void PaddockPicked(int ARow, int AItem);
  // The entries of record ARow's drop-down: "Select Paddock..." and the unique names of the paddocks offered.
  std::vector<std::string> PaddockEntries(int ARow) const;

  QWidget* pnlTop;
  QLabel* lblIntro;
  QLabel* lblSelect;
  TQuorReport* rptFields;
  TQuorReport* rptRecords;
  QPushButton* btnFormat;
  QPushButton* btnOK;
  QPushButton* btnCancel;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void ShowFields();
  void ShowPaddocks();
  void LayOutControls();
  // The walk-ordered paddocks of the occasion's logs with the occasion's date.
  void FillChoices();
  void GetFieldCell(TReportCell& ACell);
  void GetRecordCell(TReportCell& ACell);

  TPlan* FPlan = nullptr;         // not owned
  TCoverPoint* FEvent = nullptr;  // not owned
  bool FCancelled = true;
  TCSVMode FMode = cmFields;
  bool FFixedDate = true;
  bool FInColumns = false;
  std::unique_ptr<TCSVImporter> FImporter;
  std::vector<TPaddock*> FChoices;  // not owned
};
