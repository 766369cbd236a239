/*
 * Drives the C-Dax meter import dialog on a small test farm, with fake timers, a fake clock and a
 * source that holds its answer back until the test lets it go. A press on Go starts the reading on
 * a worker thread, and the dialog notices its end at a half-second tick. The tests therefore press
 * the button, let the reading finish and then advance the timers, in that order. The records then
 * wait in a grid for their paddocks, and a second press of the same button writes the covers. Some
 * tests open the form directly; those that check what OK or Cancel leaves in the plan run the
 * whole import command and reach the form while the fake runner shows it.
 */
#include "frames/covers/frm_cover_cdax.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/persist/undo_dictionary.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/grid/quor_report.h"
#include "frames/covers/cover_dialogs.h"
#include "frames/pages/page_cells.h"
#include "import/covers/cdax_record_list.h"
#include "import/covers/meter_reading.h"
#include "import/covers/pasture_meter_source.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/paddock.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_timer_factory.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

using cover_farm::Paddock;

// A meter summary of one record, farm 2, paddock 5 (the first paddock whose name's first digits are 5: none on the
// cover farm until the test names one so), height 80 mm, intercept 600, slope 20 per mm.
const char* const kOneRecord = "SESSION,FARM,PADDOCK,COUNT,HEIGHT,INTERCEPT,SLOPE,DOWNLOADS|1,2,5,7,80,600,200,0";

// A source that answers its text once the test lets it.
class TGatedSource : public TPastureMeterSource {
public:
  explicit TGatedSource(std::string AText) : FText(std::move(AText)) {}
  // Called on the worker, which is why the gate and the port are atomic. It looks at the gate
  // every millisecond and has no time limit, so a test must open the gate before it waits for the
  // reading, or the wait never ends.
  std::string GetSummary(int APort) override {
    while (!Open.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Port = APort;
    return FText;
  }
  std::atomic<bool> Open{false};
  // Stays -1 until the gate has opened and a reading has passed it.
  std::atomic<int> Port{-1};

private:
  std::string FText;
};

class CoverCDaxDialogTest : public ::testing::Test {
protected:
  // The members are built before this body runs, so the farm already belongs to the environment's
  // set when it is filled.
  CoverCDaxDialogTest() {
    cover_farm::Build(Farm);
    Paddock(Farm, 1, 1).SetName("Pdk 5");  // "7 Acre" becomes the meter's paddock 5
    // Puts the building of the farm a minute before anything a test does, so that undoing to a
    // command's start doesn't take the farm's own data with it.
    Clock.AdvanceSeconds(60);
    Link.HasModel = true;
  }
  // Waits for the workers while the fixture's members still exist, so no reading runs on into the
  // next test.
  ~CoverCDaxDialogTest() override { TMeterReading::JoinAll(); }

  TCoverPoint& Occasion() { return cover_farm::FarmOccasion(Farm); }
  int Date() { return Occasion().GetDate(); }
  TFakeTimerFactory& Timers() { return Env.Timers(); }
  // The reading's end, passed to the main thread as the program's event loop would pass it.
  static void Finish() {
    // The join comes first: once the worker has ended, what it posted is in the queue, and sending
    // the events delivers it. The other way round the end could be posted too late to be seen.
    TMeterReading::JoinAll();
    QCoreApplication::sendPostedEvents();
  }
  // The dialog on the farm occasion, reading from ASource.
  void Open(TfrmCoverCDax& AForm, std::shared_ptr<TPastureMeterSource> ASource) {
    // The plan, the occasion and the source are all in place before FormShow, as the form fills
    // itself from them.
    AForm.SetPlan(Farm.GetPlan());
    AForm.SetEvent(&Occasion());
    AForm.SetSource(std::move(ASource));
    AForm.FormShow();
  }
  std::string Label(const TfrmCoverCDax& AForm) const { return AForm.Label1->text().toStdString(); }

  // Half a day past the date is noon of the occasion's day.
  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFakeFarmCloudLink Link;
  // A reference into the environment's set, so Env has to be declared above it.
  TFarm& Farm = Env.Set().AddFarm();
  TFakeDialogRunner Dialogs;
  QWidget Parent;
};

}  // namespace

TEST_F(CoverCDaxDialogTest, ThePortAndTheRecordsIncludedComeFromTheSettingsAndGoBack) {
  GetPersist().SetAsInt("CDaxPort", 4);
  GetPersist().SetAsBool("CDaxFresh", true);
  {
    // The inner block ends the form's life before the settings are read back, so the port of 5
    // found below is what remains once the dialog has gone.
    TfrmCoverCDax form;
    Open(form, std::make_shared<TUnavailableMeterSource>());
    EXPECT_EQ(form.windowTitle().toStdString(), "C-Dax Pasture Meter Import");
    EXPECT_EQ(form.edtPort->GetAsInteger(), 4);
    EXPECT_EQ(form.edtFresh->GetText(), "New since last download");
    EXPECT_EQ(form.btnOK->text().toStdString(), "Go");
    EXPECT_EQ(Label(form), "Turn the Pasture Meter on, and click \"Go\"...");
    EXPECT_TRUE(form.edtDate->GetReadOnly());
    EXPECT_EQ(form.edtDate->GetText(), "15 Mar 26");
    EXPECT_TRUE(form.rptRecords->isHidden());
    EXPECT_TRUE(form.pnlTest->isHidden());
    // The dialog opens without the grid's height, since there are no records to show yet.
    EXPECT_EQ(form.height(), 560 - kCDaxGridHeight);
    form.UpDown1Click(true);
    EXPECT_EQ(form.edtPort->GetAsInteger(), 5);
    const QImage image = GrabWidget(form, 440, 200, "cover_cdax_ready");
    EXPECT_EQ(PixelAt(image, 300, 22), QColor(254, 247, 214));  // the read-only date
  }
  EXPECT_EQ(GetPersist().GetAsInt("CDaxPort"), 5);
  EXPECT_TRUE(GetPersist().GetAsBool("CDaxFresh"));
}

TEST_F(CoverCDaxDialogTest, GoReadsOnTheWorkerWhileTheDialogPollsEveryHalfSecond) {
  GetPersist().SetAsInt("CDaxPort", 3);
  auto source = std::make_shared<TGatedSource>(kOneRecord);
  TfrmCoverCDax form;
  Open(form, source);
  form.move(200, 400);
  // Taken after the move, because the growth checked later is measured from it.
  const QRect before = form.geometry();
  form.btnOKClick();
  EXPECT_EQ(form.GetStage(), cdReading);
  EXPECT_EQ(form.btnOK->text().toStdString(), "Busy");
  EXPECT_FALSE(form.btnOK->isEnabled());
  EXPECT_FALSE(form.UpDown1->isEnabled());
  EXPECT_TRUE(form.edtPort->GetReadOnly());
  EXPECT_TRUE(form.edtFresh->GetReadOnly());
  EXPECT_TRUE(form.lblFootNote->isHidden());
  EXPECT_EQ(Label(form), "Importing...");
  // Each tick flips the label between two spellings, with and without a space before the dots, so
  // a change of label shows that a poll took place.
  Timers().AdvanceAll(500);
  EXPECT_EQ(Label(form), "Importing ...");
  Timers().AdvanceAll(500);
  EXPECT_EQ(Label(form), "Importing...");
  // Pressed again while busy, nothing more starts.
  form.btnOKClick();

  // The gate must open before Finish, which waits for the worker.
  source->Open = true;
  Finish();
  EXPECT_EQ(source->Port.load(), 3);
  EXPECT_EQ(form.GetStage(), cdReading);  // seen at the next tick
  Timers().AdvanceAll(500);
  EXPECT_EQ(form.GetStage(), cdRead);
  // The window grows by 360 for the grid and moves up by half of that, from 400 to 220, so its
  // middle stays where it was.
  EXPECT_EQ(form.geometry().height(), before.height() + 360);
  EXPECT_EQ(form.pos().y(), 400 - 180);
  EXPECT_EQ(form.btnOK->text().toStdString(), "OK");
  EXPECT_TRUE(form.btnOK->isEnabled());
  EXPECT_EQ(Label(form), "Select a Tovrel paddock for each record, then click OK.");
  EXPECT_FALSE(form.rptRecords->isHidden());
  TQuorReport& grid = *form.rptRecords;
  ASSERT_EQ(grid.GetGroups(0).Data().RowCount(), 1);
  EXPECT_EQ(page_cells::Ask(grid, 0, btData, 0, 0)->Text(), "2");
  EXPECT_EQ(page_cells::Ask(grid, 0, btData, 1, 0)->Text(), "5");
  EXPECT_EQ(page_cells::Ask(grid, 0, btData, 2, 0)->Text(), "80");
  EXPECT_EQ(page_cells::Ask(grid, 0, btData, 3, 0)->Text(), "Pdk 5");
  EXPECT_EQ(page_cells::Ask(grid, 0, btColHeader, 2, 0)->Text(), "Height (mm)");
  // The timer stopped: more time changes nothing.
  Timers().AdvanceAll(500);
  EXPECT_EQ(Label(form), "Select a Tovrel paddock for each record, then click OK.");
  GrabWidget(form, 440, 560, "cover_cdax_read");

  // Another paddock chosen in the drop-down, then none.
  EXPECT_EQ(form.PaddockEntries(0).size(), 7u);
  EXPECT_EQ(form.PaddockEntries(0)[0], "Select Paddock...");
  // The only record has no paddock now, so there is nothing OK could write and the button is
  // disabled until one is chosen.
  ASSERT_TRUE(page_cells::Edit(grid, 0, 3, 0, "Select Paddock...", 0));
  EXPECT_FALSE(form.btnOK->isEnabled());
  ASSERT_TRUE(page_cells::Edit(grid, 0, 3, 0, "North (2)", 4));
  // The record holds the paddock itself, so the choice is checked by address. The farm has two
  // paddocks named North, and a name alone would not tell them apart.
  EXPECT_EQ(form.Records().GetRecord(0).Paddock, &Paddock(Farm, 1, 0));
  EXPECT_TRUE(form.btnOK->isEnabled());
}

TEST_F(CoverCDaxDialogTest, OKWritesTheHeightsWithTheMetersCalibrationAndASecondImportReplacesThem) {
  // Minor version 10 is accepted here; the same summary with 01 is refused in a later test.
  const std::string summary = "MAJOR = 03|MINOR = 10|" + std::string(kOneRecord);
  for (int import = 0; import < 2; ++import) {
    SCOPED_TRACE(import);
    auto source = std::make_shared<TGatedSource>(summary);
    // Opened ahead of time, as Finish is called inside the dialog and would otherwise wait for
    // ever.
    source->Open = true;
    Dialogs.Answer("TfrmCoverCDax", TModalResult::mrOK);
    // The command creates the form itself, so it is looked up as a child of the parent while it is
    // shown. The first press reads the meter; after the tick that sees the end, the second press
    // accepts the records.
    Dialogs.OnShow("TfrmCoverCDax", [this] {
      auto* form = Parent.findChild<TfrmCoverCDax*>();
      ASSERT_NE(form, nullptr);
      form->btnOKClick();
      Finish();
      Timers().AdvanceAll(500);
      form->btnOKClick();
    });
    EXPECT_TRUE(ImportCoverCDaxFrom(Occasion(), &Parent, source));
  }
  const TCoverLog& log = Paddock(Farm, 1, 1).GetCovers();
  EXPECT_FLOAT_EQ(log.GetHeightOn(Date()), 80);
  // The mass comes from the meter's own calibration: 80 mm x 20 + 600 = 2200. The summary's 200 is
  // taken as a slope of 20.
  EXPECT_FLOAT_EQ(log.GetMassOn(Date()), 2200);
  int onDate = 0;
  // Adds 1 for each point on the occasion's date. Two imports must leave one point, so the second
  // replaced the first and didn't add to it.
  for (int i = 0; i < log.GetCount(); ++i) onDate += log.GetPoint(i)->GetDate() == Date();
  EXPECT_EQ(onDate, 1);
  const TCoverEvent& event = Occasion().GetEvent();
  EXPECT_FLOAT_EQ(event.GetSlope(), 20);
  EXPECT_FLOAT_EQ(event.GetIntercept(), 600);
  EXPECT_EQ(event.GetMethod(), cmCDAX);
  // The meter's number is kept on the paddock as farm x 1000 + paddock: 2 x 1000 + 5 = 2005.
  EXPECT_EQ(Paddock(Farm, 1, 1).GetIDs().GetValueFor("CX"), "2005");
  // Each run of the command records its own activity and its own undo entry, so two imports leave
  // two of both, even though the cover is only replaced.
  EXPECT_EQ(Link.Activities, (std::vector<int32_t>{105, 105}));
  ASSERT_EQ(Env.UndoLog().GetCount(), 2);
  EXPECT_EQ(Env.UndoLog().GetItem(0)->GetAction(), "Add");
  EXPECT_EQ(Env.UndoLog().GetItem(0)->Element(), "CDAX Cover Event");
}

TEST_F(CoverCDaxDialogTest, CancelWhileBusyClosesAtOnceAndTheLateAnswerChangesNothing) {
  auto source = std::make_shared<TGatedSource>(kOneRecord);
  Dialogs.Answer("TfrmCoverCDax", TModalResult::mrCancel);
  Dialogs.OnShow("TfrmCoverCDax", [this] {
    auto* form = Parent.findChild<TfrmCoverCDax*>();
    ASSERT_NE(form, nullptr);
    form->btnOKClick();
    Timers().AdvanceAll(500);
    form->btnCancel->click();
    EXPECT_TRUE(form->GetCancelled());
  });
  Paddock(Farm, 0, 0).GetCovers().SetMassOn(Date(), 1500);  // made before the command: kept
  // Sets the cover just made apart from the command's start, the point to which Cancel undoes the
  // plan.
  Clock.AdvanceSeconds(60);
  // The gate is still shut here, so the command returning at all shows that Cancel doesn't wait
  // for the worker.
  EXPECT_FALSE(ImportCoverCDaxFrom(Occasion(), &Parent, source));
  source->Open = true;
  Finish();
  // Time for two more polls after the late answer, in case a timer of the closed dialog were still
  // running.
  Timers().AdvanceAll(1000);
  // No point at all may exist on the date, which is stricter than a mass of 0.
  EXPECT_EQ(Paddock(Farm, 1, 1).GetCovers().GetByDate(Date()), nullptr);
  EXPECT_EQ(Paddock(Farm, 0, 0).GetCovers().GetMassOn(Date()), 1500);
  EXPECT_TRUE(Link.Activities.empty());
}

TEST_F(CoverCDaxDialogTest, CancelAfterReadingUndoesThePlanToTheStart) {
  auto source = std::make_shared<TGatedSource>(kOneRecord);
  source->Open = true;
  Dialogs.Answer("TfrmCoverCDax", TModalResult::mrCancel);
  Dialogs.OnShow("TfrmCoverCDax", [this] {
    auto* form = Parent.findChild<TfrmCoverCDax*>();
    ASSERT_NE(form, nullptr);
    form->btnOKClick();
    Finish();
    Timers().AdvanceAll(500);
    // Something the dialog's host might have changed meanwhile goes with the cancel.
    Paddock(Farm, 0, 0).GetCovers().SetMassOn(Date(), 1900);
    form->btnCancelClick();
  });
  EXPECT_FALSE(ImportCoverCDaxFrom(Occasion(), &Parent, source));
  // The 1900 was written by the test and not by the import, so its loss shows that Cancel takes
  // the whole plan back and not just the dialog's own changes.
  EXPECT_EQ(Paddock(Farm, 0, 0).GetCovers().GetMassOn(Date()), 0);
}

TEST_F(CoverCDaxDialogTest, AMeterThatCannotBeReadOrIsRefusedShowsWhy) {
  const struct {
    const char* name;
    std::shared_ptr<TPastureMeterSource> source;
    const char* label;
  } kCases[] = {
      {"unavailable", std::make_shared<TUnavailableMeterSource>(), "No records found."},
      {"refused version", std::make_shared<TGatedSource>("MAJOR = 03|MINOR = 01|" + std::string(kOneRecord)),
       "Tovrel cannot read from XP1 device"},
      {"only old records", std::make_shared<TGatedSource>("1,2,5,7,80,600,200,1"), "No records found."},
  };
  // Needed for the last case: its record ends in a download count of 1, so it is left out when
  // only new records are wanted.
  GetPersist().SetAsBool("CDaxFresh", true);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Only the gated sources have something to open; for the unavailable one the cast gives null
    // and the step is skipped.
    if (auto* gated = dynamic_cast<TGatedSource*>(c.source.get())) gated->Open = true;
    TfrmCoverCDax form;
    Open(form, c.source);
    form.btnOKClick();
    Finish();
    Timers().AdvanceAll(500);
    // A failed reading ends in the same stage as a good one. What tells them apart is the label,
    // the empty grid and the disabled OK.
    EXPECT_EQ(form.GetStage(), cdRead);
    EXPECT_EQ(Label(form), c.label);
    EXPECT_FALSE(form.btnOK->isEnabled());
    EXPECT_EQ(form.rptRecords->GetGroups(0).Data().RowCount(), 0);
  }
}

TEST_F(CoverCDaxDialogTest, TheTestPanelShowsWithDiagnosticReportsAndListsTheSamples) {
  Env.Set().GetFeatures().DgnReports().SetActive(true);
  GetPersist().SetAsBool("CDaxFresh", true);
  TfrmCoverCDax form;
  Open(form, std::make_shared<TUnavailableMeterSource>());
  ASSERT_FALSE(form.pnlTest->isHidden());
  // The click lists its samples without the worker or a tick, so the stage is already the final
  // one on the next lines, although this source can't be read.
  form.pnlTestClick();
  EXPECT_TRUE(form.pnlTest->isHidden());
  EXPECT_EQ(form.GetStage(), cdRead);
  ASSERT_EQ(form.Records().GetCount(), 8);
  EXPECT_EQ(form.Records().GetRecord(0).GetCDaxID(), 1);
  EXPECT_EQ(form.Records().GetRecord(7).GetCDaxID(), 2110);
  // 1003 goes to the first paddock whose first digits are 3.
  EXPECT_EQ(form.Records().GetRecord(2).GetCDaxID(), 1001);
  EXPECT_EQ(form.Records().GetRecord(4).Paddock, &Paddock(Farm, 0, 0));
  EXPECT_EQ(Label(form), "Select a Tovrel paddock for each record, then click OK.");
  EXPECT_TRUE(form.btnOK->isEnabled());
}

// Either condition is enough, so the summary file and the diagnostic feature are tried one after
// the other, following a check with neither.
TEST_F(CoverCDaxDialogTest, TheMenuEntryShowsWithDiagnosticReportsOrASummaryFile) {
  EXPECT_FALSE(CoverCDaxImportShown());
  GetPersist().SetAsString("CDaxSummaryFile", "/tmp/summary.txt");
  EXPECT_TRUE(CoverCDaxImportShown());
  GetPersist().SetAsString("CDaxSummaryFile", "");
  Env.Set().GetFeatures().DgnReports().SetActive(true);
  EXPECT_TRUE(CoverCDaxImportShown());
}
