#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/small/modal_form.h"

class QLabel;
class QPushButton;
class QToolButton;
class TCDAXRecordList;
class TCoverPoint;
class TDatePanel;
class TListPanel;
class TMeterReading;
class TNumPanel;
class TPastureMeterSource;
class TPeriodicTimer;
class TPlan;
class TQuorReport;
class TReportCell;

// Where the meter dialog is: ready ("Go"), reading the meter ("Busy"), read (the records listed, "OK").
enum TCDaxStage : uint8_t { cdReady, cdReading, cdRead };

// "C-Dax Pasture Meter Import": reads the session summary of a pasture meter on a COM port through the meter source,
// on a worker thread of its own, lists its paddock records matched to paddocks the user may change, and on OK writes
// their heights into the paddocks' points on the occasion's date with the meter's calibration on the day's cover
// event. While the meter is read the dialog polls the reading every 500 ms on its own event loop (a periodic timer of
// the timer factory) and switches "Importing..." and "Importing ..."; the worker's end reaches the main thread as a
// queued call that marks the reading done. Cancel lets go of a reading still running, which then finishes into a
// reading nobody holds. The port ("CDaxPort") and the records included ("CDaxFresh": only those new since the last
// download) are read from the settings when the dialog is made and written back when it goes. The plan and the
// occasion are borrowed; the source is shared with a worker that may outlive the dialog.
class TfrmCoverCDax : public TModalForm {
public:
  explicit TfrmCoverCDax(QWidget* AParent = nullptr);
  ~TfrmCoverCDax() override;

  TPlan* GetPlan() const { return FPlan; }
  void SetPlan(TPlan* APlan) { FPlan = APlan; }
  TCoverPoint* GetEvent() const { return FEvent; }
  void SetEvent(TCoverPoint* AEvent) { FEvent = AEvent; }
  bool GetCancelled() const { return FCancelled; }
  TCDaxStage GetStage() const { return FStage; }
  // The program's source unless set otherwise before "Go".
  void SetSource(std::shared_ptr<TPastureMeterSource> ASource) { FSource = std::move(ASource); }
  // The records read (empty while none are).
  TCDAXRecordList& Records() const;

  // FormShow, then the dialog through the dialog runner.
  TModalResult ShowModal();
  void FormShow();
  // "Go": reads the meter; "OK" once read: writes the covers and closes.
  void btnOKClick();
  void btnCancelClick();
  // The sample records instead of the meter's.
  void pnlTestClick();
  void UpDown1Click(bool AUp);
  // The user's choice in record ARow's drop-down: 0 "Select Paddock...", n the n-th paddock offered.
  void PaddockPicked(int ARow, int AItem);
  std::vector<std::string> PaddockEntries(int ARow) const;

  TDatePanel* edtDate;
  TNumPanel* edtPort;
  QWidget* UpDown1;
  TListPanel* edtFresh;
  QLabel* Label1;
  QLabel* lblFootNote;
  QLabel* imgMeter;
  TQuorReport* rptRecords;
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* pnlTest;

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  void LayOutControls();
  // The control changes of a reading's start.
  void ShowBusy();
  // Each tick of the 500 ms poll.
  void PollMeter();
  // The reading has ended: the dialog grows to show the records.
  void ShowComplete();
  // The records matched and listed, OK enabled with a paddock.
  void ShowRecords(const std::string& AEmptyText);
  void GetRecordCell(TReportCell& ACell);

  TPlan* FPlan = nullptr;         // not owned
  TCoverPoint* FEvent = nullptr;  // not owned
  bool FCancelled = true;
  TCDaxStage FStage = cdReady;
  std::shared_ptr<TMeterReading> FReading;
  std::shared_ptr<TPastureMeterSource> FSource;
  std::unique_ptr<TPeriodicTimer> FTimer;
  QToolButton* FUp;
  QToolButton* FDown;
};

// The meter import of a measuring occasion with ASource for the meter: the undo-log entry ("Add", "CDAX Cover Event")
// and a snapshot of the plan, then the dialog; Cancel undoes the plan back to the start, OK counts activity 105.
// True when OK wrote the heights.
bool ImportCoverCDaxFrom(TCoverPoint& AOccasion, QWidget* AParent, std::shared_ptr<TPastureMeterSource> ASource);

// The height the dialog loses while its records are hidden, and grows by when they show (pixels).
inline constexpr int kCDaxGridHeight = 360;
