#pragma once

#include <memory>
#include <string>

#include "app/import/crs/crs_import_stage.h"
#include "controls/small/modal_form.h"
#include "import/crs/crs_import.h"

class QLabel;
class QProgressBar;
class QPushButton;
class TCustomPanel;
class TFarm;
class TFrameCRSImportEvents;
class TFrameCRSImportRecords;

// "Import from Cashmanager RURAL": imports one CSV export into the farm in two steps. Step 1 shows the incoming
// transactions and the farm's other imported events and has the user give every transaction a mob; step 2 reviews,
// per mob, what was added and what will be deleted, with the sale and purchase editors. While it reads or applies
// the window shrinks to a small progress window. "Finish" (or the close box in step 2) keeps the changes; "Cancel",
// an error or closing in step 1 undoes the farm back to the moment the window opened; "Back" in step 2 undoes the
// apply and shows step 1 again with the choices kept. Always on top, modal through the dialog runner as
// "TfrmCRSImport"; its place and size in step 1 are kept under "CRSImport1".
class TfrmCRSImport : public TModalForm {
public:
  explicit TfrmCRSImport(QWidget* AParent = nullptr);
  ~TfrmCRSImport() override;

  TFarm* Farm = nullptr;
  std::string FileName;

  // The first activation: the undo point, the farm's snapshot, the progress, then the records read.
  void FormActivate();
  void btnNextClick();
  void btnBackClick();
  // In step 2: the review follows the farm.
  void Refresh();
  // Buttons, hint and caption for the stage; then pending paints are let through.
  void RefreshControls();

  TImportStage Stage() const { return FStage; }
  bool Expanded() const { return FExpanded; }
  bool OK() const { return FOK; }
  bool Closed() const { return FClosed; }
  // The hint as the program words it ("\r" a line break); shown only while "Next" is disabled.
  const std::string& Hint() const { return FHint; }
  TCRSImport& Import() { return FImport; }
  TFrameCRSImportRecords* RecordsFrame() const { return FRecordsFrame; }
  TFrameCRSImportEvents* EventsFrame() const { return FEventsFrame; }

  TCustomPanel* pnlClient;
  TCustomPanel* pnlBottom;
  QLabel* lblHint;
  QLabel* lblProgress;
  QProgressBar* ProgressBar1;
  QPushButton* btnBack;
  QPushButton* btnNext;

protected:
  void showEvent(QShowEvent* AEvent) override;
  void closeEvent(QCloseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  // Escape: the back button's click while it shows.
  void reject() override;

private:
  void LoadRecords();
  void ShowRecords();
  void ApplyRecords();
  void Collapse();
  void Expand();
  void SetProgressText(const std::string& AText);
  void SetHint(const std::string& AHint);
  void SetStage(TImportStage AStage) { FStage = AStage; }
  // OK as it stands, the close handling, then the window ends.
  void CloseWindow();
  // What closing does: in step 2 or with nothing to import the import stays; without OK the farm is undone.
  void FormClose();
  void PlaceBottom();
  void UndoImport();

  TCRSImport FImport;
  TFrameCRSImportRecords* FRecordsFrame = nullptr;  // a child of pnlClient while shown
  TFrameCRSImportEvents* FEventsFrame = nullptr;
  TImportStage FStage = isBusy;
  bool FExpanded = true;
  bool FStarted = false;
  bool FClosed = false;
  double FStartTime = 0;
  bool FOK = false;
  std::string FHint;
};
