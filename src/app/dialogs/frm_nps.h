#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/survey/nps_data.h"
#include "app/survey/nps_status.h"
#include "controls/small/modal_form.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class TAppLog;
class TQuorReport;
class TSingleShotTimer;

// The feedback survey "TfrmNPS": a borderless 880 x 532 window, white in a one-pixel black frame, with four pages of
// which one shows at a time. The score page asks for a score from 1 to 10 on a grid of circles (the chosen one navy);
// 200 ms after a click the tag page offers the reasons of the list the score chose on a grid of boxes, selected ones
// in the list's colour; "OK" leads to the custom page when the custom tag is ticked (its memo becomes the comment),
// else to the thank-you page, which sends the answer and closes 2000 ms later as answered whatever the upload gave.
// "Ask me later" and "Don't ask me again" (which sends a deferral) close at once. Status tells how it ended.

class TfrmNPS : public TModalForm {
public:
  static constexpr int kClientWidth = 880;   // pixels
  static constexpr int kClientHeight = 532;  // pixels
  static constexpr int kButtonWidth = 121;   // pixels
  static constexpr int kButtonHeight = 41;   // pixels
  static constexpr int kBandHeight = 70;     // pixels
  static constexpr int kScoreDelay = 200;    // ms
  static constexpr int kThanksDelay = 2000;  // ms

  explicit TfrmNPS(QWidget* AParent = nullptr);
  ~TfrmNPS() override;

  // The automatic offer at a closing of the main window (common steps in app/survey/nps_offer.h) over the cloud
  // layer's survey connection; the survey's requests log to ALog. Answers the outcome when it was offered.
  static std::optional<TNPSStatus> Run(QWidget* AParent, TAppLog* ALog);
  // "Net Promoter Score...": the survey at any time; no setting is read or written and the outcome is ignored.
  static void RunDiagnostic(QWidget* AParent, TAppLog* ALog);

  // Centres the survey on the screen of its parent (or its own) and shows it.
  TModalResult ShowModal();

  TNPSData& Data() { return FData; }
  TNPSStatus Status() const { return FStatus; }
  // Loads the tags; npError when that fails. True when there are tags to offer.
  bool Initialise();

  // A click on the score grid's circle of AScore (1 to 10).
  void ScoreClick(int AScore);
  // The tag page, shown for the score's list.
  void ShowTagPage();
  // The tag of the tag grid's cell (ACol, ARow), or nullptr for a gap or an empty place.
  TNPSTag* TagAt(int ACol, int ARow);
  void TagClick(int ACol, int ARow);
  void btnTagsOKClick();
  void btnCustomOKClick();
  void btnLaterClick();
  void btnNeverClick();
  // The thank-you page's timer: answered, closed.
  void ThanksTimerFired();

  TSingleShotTimer& ScoreTimer() const { return *FScoreTimer; }
  TSingleShotTimer& ThanksTimer() const { return *FThanksTimer; }

  QWidget* pnlScore;  // the pages, owned by the form
  QWidget* pnlTags;
  QWidget* pnlCustom;
  QWidget* pnlThanks;
  TQuorReport* rptScore;
  TQuorReport* rptTags;
  QLabel* lblTagCaption;
  QPlainTextEdit* memCustom;
  QPushButton* btnLater;
  QPushButton* btnNever;
  QPushButton* btnTagsOK;
  QPushButton* btnCustomOK;
  QPushButton* btnThanksOK;

private:
  void ShowPage(QWidget* APage);
  // Shows the thank-you page, lets it paint, starts its timer and sends the answer.
  void ThankAndSend();
  void BuildScoreGrid();
  void BuildTagGrid();

  TNPSData FData;
  TNPSStatus FStatus = npError;
  std::unique_ptr<TSingleShotTimer> FScoreTimer;
  std::unique_ptr<TSingleShotTimer> FThanksTimer;
};
