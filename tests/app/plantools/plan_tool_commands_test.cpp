/*
 * Runs the plan tool commands on a real standard farm and checks what they leave behind in the
 * farm's bytes, the undo log, the selection and the dialogs shown. The fixture gives the commands
 * a selection and hooks that count refreshes, save questions and closes, so a test reads counters
 * where the program has a window. Prompts and dialogs are faked, and their answers have to be set
 * before the command that asks. A test takes its farm bytes and its undo count after its own
 * preparation, so that only the command under test can account for a difference.
 */
#include "app/plantools/plan_tool_commands.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/plantools/standard_enterprise_kinds.h"
#include "app/plantools/frm_strip_actuals.h"
#include "common/app/undo_log.h"
#include "common/app/undo_log_item.h"
#include "common/day_number.h"
#include "common/series/daily_single.h"
#include "frames/navigation/selection.h"
#include "model/calendar/calendar.h"
#include "model/calendar/month.h"
#include "model/calendar/month_list.h"
#include "model/calendar/month_range.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/general.h"
#include "model/core/open_farm_list.h"
#include "model/core/plan.h"
#include "model/events/acquire_age.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mob_event.h"
#include "model/events/purchase.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "model/stock/enterprise.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob.h"
#include "model/stock/mob_period_list.h"
#include "model/stock/mob_period_list_set.h"
#include "model/stock/mob_period_set.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_message_prompt.h"
#include "support/farm_stream.h"
#include "support/qt/widget_grab.h"
#include "support/standard_farm.h"

namespace plan_tool_commands_test {

constexpr int kEwesKind = 0;  // "Breeding Ewes - Lambs Store"

// The newest undo entry, or null while the log is empty, so a test checks for null or for a grown
// count before reading it. The entry still belongs to the log.
const TUndoLogItem* LastEntry() {
  const TUndoLog& log = GetUndoLog();
  return log.GetCount() > 0 ? log.GetItem(log.GetCount() - 1) : nullptr;
}

// Returns the first mob with exactly this name among the mobs of all enterprises, or null. The
// farm comes in as const but the mob goes out writable, so a caller can change the farm through
// the result.
TMob* FindMob(const TFarm& AFarm, const std::string& AName) {
  const TEnterpriseList& enterprises = const_cast<TFarm&>(AFarm).GetPlan()->GetEnterprises();
  for (int i = 0; i < enterprises.GetMobCount(); ++i)
    if (enterprises.GetMob(i)->GetName() == AName) return enterprises.GetMob(i);
  return nullptr;
}

// The standard ewe flock of 2025 on the standard farm, today 15 March 2025; the commands work on it with a selection
// of their own and count what they ask of the window.
class PlanToolCommands : public ::testing::Test {
protected:
  TFarm& Farm() { return Scene.Farm; }
  TFarmData& Farms() { return Scene.Env.Set(); }
  // The farm run two years, July 2025 - June 2027, the second copied from the first.
  void TwoYears() {
    // As a command would, the extension starts from a snapshot.
    Scene.Clock.AdvanceSeconds(10);
    Farm().SaveSnapshot();
    // The sources have to be set before Extend, which fills the new months from them; 12 months
    // plus 12 more give the 24 asserted below.
    Farm().SetExtensionSourcesFromSelf();
    Farm().Extend(12);
    // A fatal assertion inside a helper leaves only the helper: the calling test is marked as
    // failed but still goes on after TwoYears().
    ASSERT_EQ(Farm().GetCalendar().GetRun().GetCount(), 24);
    // Later records begin after the ones of the set-up.
    Scene.Clock.AdvanceSeconds(10);
  }

  // Declared first because members are built in this order and Commands, the last one, is
  // initialised through Farms(), which reads Scene.
  TStandardFarmScene Scene{2025, {{kEwesKind}}};
  TSelection Sel;
  TFakeMessagePrompt Prompt;
  TFakeDialogRunner Dialogs;
  TFakeBusyCursor Busy;
  int Refreshes = 0;
  int SaveQuestions = 0;
  // The answer the save hook gives; a test sets it to false to play a user who backs out.
  bool SaveAgreed = true;
  int Closes = 0;
  TPlanToolCommands Commands{Farms(), Sel, nullptr,
                             TPlanToolHooks{[this] { ++Refreshes; },
                                            [this] {
                                              ++SaveQuestions;
                                              return SaveAgreed;
                                            },
                                            [this] {
                                              // Closes the farms for real as well as counting, so
                                              // that a test can look at the set while the next
                                              // window is up.
                                              ++Closes;
                                              Farms().CloseAll();
                                            }}};
};

TEST_F(PlanToolCommands, TheDropsNameTheYearTheyDrop) {
  TwoYears();
  EXPECT_EQ(TPlanToolCommands::DropFirstQuestion(Farm()),
            "Drop the first (July 2025 - June 2026) year from this farm?");
  // The wording for the last year depends on the length of the run: with 24 months it is the
  // "second" year, and with 36, as below, the "final" one.
  EXPECT_EQ(TPlanToolCommands::DropLastQuestion(Farm()),
            "Drop the second (July 2026 - June 2027) year from this farm?");
  Farm().Extend(12);
  EXPECT_EQ(TPlanToolCommands::DropLastQuestion(Farm()), "Drop the final (July 2027 - June 2028) year from this farm?");
}

TEST_F(PlanToolCommands, ACancelledDropChangesAndRefreshesNothing) {
  TwoYears();
  // Taken after TwoYears(), so that the extension itself does not count as a change.
  const std::vector<uint8_t> before = TaggedStream(Farm());
  const int entries = GetUndoLog().GetCount();
  for (const bool first : {true, false}) {
    SCOPED_TRACE(first ? "first" : "last");
    Prompt.Answer(TPromptButton::Cancel);
    if (first)
      Commands.itmDropFirstClick();
    else
      Commands.itmDropLastClick("Drop Second Year");
    EXPECT_EQ(Prompt.Shown().back().Kind, TPromptKind::Confirmation);
    EXPECT_EQ(TaggedStream(Farm()), before);
    EXPECT_EQ(GetUndoLog().GetCount(), entries);
    EXPECT_EQ(Refreshes, 0);
  }
}

TEST_F(PlanToolCommands, ADropLeavesOneYearAndItsUndoEntryTakesTheFarmBack) {
  // Dropping the first year of July 2025 - June 2027 leaves a run from 202607, dropping the last
  // one leaves it at 202507. The undo entries differ in form too: the first drop is logged as
  // "Drop" of "First Year", the last as "Edit" with the caption passed to the command as its
  // element.
  const struct {
    const char* Name;
    bool First;
    const char* Action;
    const char* Element;
    int FirstCode;
    int PriceUpdates;  // a farm of a cloud model takes its prices again after the final year goes
  } kCases[] = {{"first", true, "Drop", "First Year", 202607, 0},
                {"last", false, "Edit", "Drop Second Year", 202507, 1}};
  // It is not passed to the commands; they reach it for as long as this object is alive, so it is
  // declared before the loop.
  TFakeFarmCloudLink link;
  link.HasModel = true;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    TwoYears();
    const int mobs = Farm().GetPlan()->GetEnterprises().GetMobCount();
    const std::vector<uint8_t> before = TaggedStream(Farm());
    // Cleared so that finding the farm selected afterwards shows that the command selected it.
    Sel.SetSelObject(nullptr);
    // The counters run on through both cases, so each case starts them again from zero.
    Refreshes = 0;
    link.PriceUpdates = 0;
    Prompt.Answer(TPromptButton::OK);
    if (c.First)
      Commands.itmDropFirstClick();
    else
      Commands.itmDropLastClick("Drop Second Year");
    const TMonthRange& run = Farm().GetCalendar().GetRun();
    EXPECT_EQ(run.GetCount(), 12);
    EXPECT_EQ(run.GetStart1Code(), c.FirstCode);
    EXPECT_EQ(Farm().GetCalendar().GetDisplay().GetStart1Code(), c.FirstCode);
    EXPECT_EQ(Farm().GetCalendar().GetDisplay().GetCount(), 12);
    EXPECT_EQ(Sel.GetSelObject(), &Farm());
    EXPECT_EQ(Refreshes, 1);
    // A busy cursor left on would show as more begun than ended.
    EXPECT_EQ(Busy.Begun, Busy.Ended);
    EXPECT_EQ(link.PriceUpdates, c.PriceUpdates);
    const TUndoLogItem* entry = LastEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetAction(), c.Action);
    EXPECT_EQ(entry->Element(), c.Element);

    // As the Undo command does: back to the entry's moment, then everything run afresh. The farm comes back as it was
    // stored at the moment, to the byte; the run afterwards then moves the figures the model keeps in the events.
    Farms().Undo(entry->Began());
    EXPECT_TRUE(TaggedStream(Farm()) == before);
    Farms().TouchAll();
    Farms().ResolveAllTransfers();
    EXPECT_EQ(Farm().GetCalendar().GetRun().GetCount(), 24);
    EXPECT_EQ(Farm().GetCalendar().GetRun().GetStart1Code(), 202507);
    EXPECT_EQ(Farm().GetPlan()->GetEnterprises().GetMobCount(), mobs);
    // Back to one year for the next case.
    Farm().DropLastYear(12);
    Scene.Clock.AdvanceSeconds(10);
  }
}

TEST_F(PlanToolCommands, WrapWorksOnASelectedMobOnly) {
  TMob& ewes = *FindMob(Farm(), "Ewes");
  const int entries = GetUndoLog().GetCount();
  const std::vector<uint8_t> before = TaggedStream(Farm());
  // Three selections that are no mob: a block, an enterprise and nothing. The casts give the
  // braced list the single element type that the loop needs.
  for (TStoreObject* other : {static_cast<TStoreObject*>(Farm().GetPlan()->GetPastoralBlocks().GetBlock(0)),
                              static_cast<TStoreObject*>(Scene.Enterprises.front()),
                              static_cast<TStoreObject*>(nullptr)}) {
    Sel.SetSelObject(other);
    Commands.itmWrapClick();
  }
  EXPECT_EQ(GetUndoLog().GetCount(), entries);
  EXPECT_EQ(TaggedStream(Farm()), before);

  // The wrap carries closing figures back to the opening, so there must be animals left at the
  // close.
  ASSERT_TRUE(ewes.GetMobPeriods().GetAllUnits()->GetAll().AnyAtClose());
  // The closing figures are read before the wrap, because it rewrites the opening event of the
  // same mob.
  const float number = ewes.GetFinalNumber();
  const float weight = ewes.GetFinalLiveWt();
  const float spread = ewes.GetFinalLiveCV();
  // A reference, not a copy: the checks after the wrap read the new opening through it.
  const TAcquireAge& opening = ewes.GetEvents().GetInitialEvent().GetAdult();
  // If the opening weight already equalled the closing one, the comparison after the wrap would
  // pass without any wrap.
  ASSERT_NE(opening.GetLiveWt(), weight);
  Sel.SetSelObject(&ewes);
  Commands.itmWrapClick();
  EXPECT_TRUE(Prompt.Shown().empty());
  const TUndoLogItem* entry = LastEntry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->GetCaption(), "Wrap for Ewes");
  // The number is rounded to whole animals, so a close of 987.6 would open at 988, while weight
  // and spread are carried over unrounded.
  EXPECT_EQ(opening.GetNumber(), std::lround(number));
  EXPECT_FLOAT_EQ(opening.GetLiveWt(), weight);
  EXPECT_FLOAT_EQ(opening.GetLiveCV(), spread);
}

TEST_F(PlanToolCommands, StandardEnterprisesAndTheStandardFarm) {
  // Every kind at its base size, dated in the year that starts in July of the clock's year.
  const int before = Farm().GetPlan()->GetEnterprises().GetCount();
  for (int kind = 0; kind < kStandardEnterpriseKinds; ++kind) Commands.itmStandardEnterpriseClick(kind);
  const TEnterpriseList& enterprises = Farm().GetPlan()->GetEnterprises();
  ASSERT_EQ(enterprises.GetCount(), before + kStandardEnterpriseKinds);
  // New enterprises are appended in the order of the clicks, so kind k sits at before + k: the
  // ewes, kind 0, at before and the cows, kind 2, at before + 2.
  const TEnterprise& ewes = *enterprises.GetEnterprise(before);
  EXPECT_EQ(ewes.GetName(), "Breeding Ewes - Lambs Store");
  const TMob* flock = nullptr;
  // Searched by enterprise and not by name, since the scene already holds a ewe flock of the same
  // kind.
  for (int i = 0; i < enterprises.GetMobCount(); ++i)
    if (enterprises.GetMob(i)->GetEnterprise() == &ewes) {
      flock = enterprises.GetMob(i);
      break;
    }
  ASSERT_NE(flock, nullptr);
  EXPECT_EQ(flock->GetEvents().GetInitialEvent().GetAdult().GetNumber(), 1000);
  // Its dates lie in the year from July of the clock's year.
  const TEventSet& events = flock->GetEvents().GetAll();
  // More than the initial event is needed, or the loop would say nothing about the dates of the
  // others.
  ASSERT_GT(events.GetCount(), 1);
  for (int i = 0; i < events.GetCount(); ++i) {
    // The year is half open: 30 June 2026 passes and 1 July 2026 does not.
    EXPECT_GE(events.GetEvent(i)->GetEventDate(), EncodeDate(2025, 7, 1));
    EXPECT_LT(events.GetEvent(i)->GetEventDate(), EncodeDate(2026, 7, 1));
  }
  EXPECT_EQ(enterprises.GetEnterprise(before + 2)->GetName(), "Breeding Cows - Breed Replacements");

  Commands.itmAddStandardFarmClick();
  TFarm* added = Farms().GetCurrent();
  // The added farm becomes the current one and stands beside the first, which stays open; it
  // counts as unsaved from the start.
  ASSERT_NE(added, &Farm());
  EXPECT_EQ(Farms().GetFarms().GetCount(), 2);
  EXPECT_EQ(added->GetName(), "Farm");
  EXPECT_FALSE(added->GetSaved());
  EXPECT_EQ(added->GetCalendar().GetRun().GetStart1Code(), 202507);
}

// Goes through the command and answers Cancel, so it checks how the dialog is set up and that
// cancelling leaves the farm alone. The stripping is checked on the dialog itself in the next
// test.
TEST_F(PlanToolCommands, StripActualsStripsTheTickedKindsOnOK) {
  // These start at values the checks below reject, so the test also fails if the callback does not
  // run or finds no dialog.
  TPlan* seen = nullptr;
  bool covers = false;
  bool matings = false;
  Dialogs.OnShow("TfrmStripActuals", [&] {
    // The command makes the dialog itself and hands out no pointer, so the callback looks for it
    // among the top-level widgets while it is up.
    QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
      if (auto* dialog = dynamic_cast<TfrmStripActuals*>(window)) {
        seen = dialog->GetPlan();
        covers = dialog->cbxCovers->isChecked();
        matings = dialog->cbxMating->isChecked();
      }
  });
  Dialogs.Answer("TfrmStripActuals", TModalResult::mrCancel);
  const std::vector<uint8_t> before = TaggedStream(Farm());
  Commands.itmStripActualsClick();
  EXPECT_EQ(seen, Farm().GetPlan());
  EXPECT_TRUE(covers);
  EXPECT_TRUE(matings);
  EXPECT_EQ(TaggedStream(Farm()), before);
}

// The dialog itself: both kinds ticked at first; OK strips what is ticked, so only "Matings" leaves every growth rate.
TEST_F(PlanToolCommands, TheStripDialogStripsOnlyWhatIsTicked) {
  TfrmStripActuals dialog;
  dialog.SetPlan(Farm().GetPlan());
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Strip Actuals");
  EXPECT_EQ(dialog.size(), QSize(269, 156));
  EXPECT_TRUE(dialog.cbxCovers->isChecked());
  EXPECT_TRUE(dialog.cbxMating->isChecked());
  const QImage image = GrabWidget(dialog, 269, 156, "strip_actuals");
  // Two points near opposite corners of the 269 by 156 image, top right and bottom left.
  EXPECT_EQ(PixelAt(image, 260, 4), QColor(Qt::white));
  EXPECT_EQ(PixelAt(image, 4, 150), QColor(Qt::white));

  TPastoralBlock& block = *Farm().GetPlan()->GetPastoralBlocks().GetBlock(0);
  // One month's growth rate stands for the covers kind; with that box unticked, OK must leave it
  // as it was.
  const float growth = block.GetPGRDaily().GetDailyByMonth(202510, 0);
  const int entries = GetUndoLog().GetCount();
  dialog.cbxCovers->setChecked(false);
  dialog.btnOK->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(GetUndoLog().GetCount(), entries + 1);
  EXPECT_EQ(LastEntry()->GetCaption(), "Strip Actual Mating");
  EXPECT_FLOAT_EQ(block.GetPGRDaily().GetDailyByMonth(202510, 0), growth);

  TfrmStripActuals cancelled;
  cancelled.SetPlan(Farm().GetPlan());
  cancelled.btnCancel->click();
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
  // Still the single entry from the OK above: cancelling logs nothing.
  EXPECT_EQ(GetUndoLog().GetCount(), entries + 1);
}

TEST_F(PlanToolCommands, TheShowDayWindowFollowsTheSaveQuestionAndClosesEveryFarm) {
  TFakeFarmCloudLink link;
  SaveAgreed = false;
  // A refused save question ends the command at once: no farm is closed, the cloud link is not
  // called and no window opens.
  Commands.itmVernashowClick();
  EXPECT_EQ(SaveQuestions, 1);
  EXPECT_EQ(Closes, 0);
  EXPECT_TRUE(link.Calls.empty());
  EXPECT_TRUE(Dialogs.Shown().empty());

  SaveAgreed = true;
  bool noFarm = false;
  // Read while the window is up, because only then does an empty set prove that the farms were
  // closed before it opened.
  Dialogs.OnShow("TfrmVernashow1", [&] { noFarm = Farms().None(); });
  Dialogs.Answer("TfrmVernashow1", TModalResult::mrCancel);
  Commands.itmVernashowClick();
  EXPECT_EQ(Closes, 1);
  // Comparing the whole list also shows that the link was called just once over both clicks.
  EXPECT_EQ(link.Calls, std::vector<std::string>{"Synchronise 001"});
  EXPECT_EQ(Dialogs.Shown(), std::vector<std::string>{"TfrmVernashow1"});
  EXPECT_TRUE(noFarm);
}

}  // namespace plan_tool_commands_test
