// The scale dialog and the farm tree's mob-names dialog, run without their modal loops.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/fields/num_panel.h"
#include "controls/grid/cell_frame.h"
#include "controls/grid/quor_report.h"
#include "controls/grid/report_cell.h"
#include "frames/navigation/frm_rename_mob.h"
#include "frames/planning/frm_rename_mob.h"
#include "frames/navigation/frm_scale.h"
#include "frames/navigation/navigator_scene.h"
#include "model/events/acquire_age.h"
#include "model/events/death.h"
#include "model/events/sale_rule.h"
#include "model/events/dispose_event.h"
#include "model/events/event_list.h"
#include "model/events/event_set.h"
#include "model/events/mate_mate.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_in.h"
#include "model/events/transfer_out.h"
#include "common/day_number.h"
#include "support/fake_clock.h"
#include "support/fake_message_prompt.h"
#include "support/open_farms.h"
#include "support/scripted_dialogs.h"
#include "support/qt/widget_grab.h"

namespace {

// The navigator's farm "Home": Flock with Ewes (100 head at the start) and Hoggets, Cattle with Cows.
class TreeDialogsTest : public ::testing::Test {
protected:
  // The members below are built before this body runs, so Ewes already refers to the scene's first
  // mob. The sets are refreshed after the opening number is changed, as the helpers below also do
  // after they add or edit events.
  TreeDialogsTest() {
    Ewes.GetEvents().GetInitialEvent().GetAdult().SetNumber(100);
    Ewes.GetEvents().RefreshSets();
  }
  // Refreshes the sets before counting, so a number changed just before by scaling or undo is read
  // from current sets. dpsAll asks for the deaths of all sources together.
  int Deaths() {
    Ewes.GetEvents().RefreshSets();
    return Ewes.GetEvents().GetAll().DeathsBySource(dpsAll);
  }
  int Opening() const { return Ewes.GetEvents().GetInitialEvent().GetAdult().GetNumber(); }
  // Joins the newest entry's action, element and operand with bars, as in "Scale|by 50%|Sheep", so
  // one comparison checks all three. The log must hold at least one entry, because the index is
  // the count less one.
  std::string LastUndo() {
    const TUndoLogItem& item = *Env.UndoLog().GetItem(Env.UndoLog().GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }
  // Deaths of the whole group, on one day.
  void SetDeaths(int32_t ANumber) {
    // AddEvent hands back a general event. The cast holds because the class info passed in asks
    // for a TDeath.
    auto& death = *static_cast<TDeath*>(Ewes.GetEvents().AddEvent(&TDeath::ClassInfo()));
    death.SetEventDate(EncodeDate(2025, 9, 16));
    death.GetSell().SetNumber(ANumber);
    Ewes.GetEvents().RefreshSets();
  }
  // Adds a transfer out of Ewes on 1 October 2025. The destination is written "[Farm] Enterprise:
  // Mob", or without the bracketed farm when the mob is in the same farm. The event is returned so
  // that a test can go on to make or inspect its partner.
  TTransferOut& TransferOut(const std::string& ADest) {
    auto& out = *static_cast<TTransferOut*>(Ewes.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
    out.SetEventDate(EncodeDate(2025, 10, 1));
    out.GetDest().SetName(ADest);
    Ewes.GetEvents().RefreshSets();
    return out;
  }

  // Declaration order is construction order: Farm is added to the set in Env, Flock is read from
  // Farm and Ewes from Flock, so these must stay in this order and below Env.
  TFarmSetEnv Env;
  TFakeClock Clock;
  TFakeMessagePrompt Prompt;
  TScriptedDialogs Dialogs;
  TFarm& Farm = navigator_farm::AddFarm(Env.Set(), "Home");
  TEnterprise& Flock = *Farm.GetPlan()->GetEnterprises().GetEnterprise(0);
  TMob& Ewes = *Flock.GetMobs().GetMob(0);
};

}  // namespace

// Scale.

TEST_F(TreeDialogsTest, ScaleCaptionsAndTheOKButton) {
  Flock.SetName("Sheep");
  TfrmScale form;
  form.SetSelObject(&Flock);
  form.FormShow();
  EXPECT_EQ(form.windowTitle().toStdString(), "Scale Sheep");
  EXPECT_EQ(form.edtScale->GetCaption(), "Adjust numbers by:");
  EXPECT_FALSE(form.btnOK->isEnabled()) << "at first";
  // OK is enabled for a value that is neither negative nor 100. 99 and 101 lie on each side of the
  // value that changes nothing, and 0 is still accepted while -1 is not.
  const struct {
    float value;
    bool enabled;
  } kCases[] = {{100, false}, {-1, false}, {99, true}, {101, true}, {0, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    form.edtScale->SetValue(c.value);
    // The change handler is called by hand, so the check does not depend on whether setting a
    // value from code signals a change.
    form.edtScaleChange();
    EXPECT_EQ(form.btnOK->isEnabled(), c.enabled);
  }
  GrabWidget(form, 327, 119, "tree_scale_dialog");

  // A mob gets its own caption, "Scale by:", where the enterprise above had "Adjust numbers by:".
  TfrmScale mob;
  mob.SetSelObject(&Ewes);
  mob.FormShow();
  EXPECT_EQ(mob.windowTitle().toStdString(), "Scale Ewes");
  EXPECT_EQ(mob.edtScale->GetCaption(), "Scale by:");
}

TEST_F(TreeDialogsTest, ScalingByASinglePrecisionFactor) {
  Flock.SetName("Sheep");
  // Three deaths halved give 1.5, a tie, so the result shows that the number is rounded and not
  // cut off to 1.
  SetDeaths(3);
  ASSERT_EQ(Deaths(), 3);
  TMateMate& mate = Ewes.GetMatings()->AddMating()->GetMate();
  mate.SetUserField(ufPregNum);
  mate.SetUserAmount(40);
  Clock.AdvanceSeconds(10);
  // The count before scaling is also the index of the entry that scaling will add, which is how
  // the undo below finds it.
  const int entries = Env.UndoLog().GetCount();
  TfrmScale form;
  form.SetSelObject(&Flock);
  form.FormShow();
  form.edtScale->SetValue(50);
  form.edtScaleChange();
  form.btnOKClick();
  EXPECT_EQ(Opening(), 50);
  EXPECT_EQ(mate.GetUserAmount(), 20) << "the matings scale too";
  EXPECT_EQ(Deaths(), 2) << "1.5 rounded to even";
  EXPECT_EQ(Env.UndoLog().GetCount(), entries + 1);
  EXPECT_EQ(LastUndo(), "Scale|by 50%|Sheep");
  Env.Set().Undo(Env.UndoLog().GetItem(entries)->Began());
  EXPECT_EQ(Opening(), 100) << "the snapshot undoes it";

  // The undo brought the earlier numbers back, so the deaths are set to 50 for the next case. In
  // exact decimals 59% of 50 is 29.5, which rounds to 30. The nearest single-precision factor is
  // slightly smaller and gives 29, so computing in double precision would fail here.
  Ewes.GetEvents().GetAll().SetDeathsBySource(dpsAll, 50);
  ASSERT_EQ(Deaths(), 50);
  TfrmScale mob;
  mob.SetSelObject(&Ewes);
  mob.FormShow();
  mob.edtScale->SetValue(59);
  mob.edtScaleChange();
  mob.btnOKClick();
  EXPECT_EQ(Deaths(), 29) << "0.58999997 × 50 = 29.4999987";
  EXPECT_EQ(LastUndo(), "Scale|by 59%|Ewes");

  const int before = Env.UndoLog().GetCount();
  TfrmScale unchanged;
  unchanged.SetSelObject(&Ewes);
  unchanged.edtScale->SetValue(100);
  // The click handler is called directly, although the button is disabled at 100 in normal use.
  // This checks that the handler itself leaves the mob and the undo log alone.
  unchanged.btnOKClick();
  EXPECT_EQ(Env.UndoLog().GetCount(), before) << "a factor of 1 does nothing";
}

// Mob names.

TEST_F(TreeDialogsTest, TheMobNamesGrid) {
  // Names are kept by a year and month code, so 202509 is September 2025. The run starts in July,
  // which puts this name in data row 2.
  Ewes.GetNames().SetByCode(202509, "Old Ewes");
  navigation::TfrmRenameMob form;
  form.SetMob(&Ewes);
  EXPECT_EQ(form.windowTitle().toStdString(), "Mob Name(s)");
  EXPECT_EQ(form.size(), QSize(338, 641));
  form.FormShow();
  TQuorReportGroup& group = form.Report->GetGroups(0);
  EXPECT_EQ(group.ColHeader().RowCount(), 2);
  EXPECT_EQ(group.ColHeader().ColCount(), 3);
  EXPECT_EQ(group.Data().RowCount(), 12) << "one row per run month";
  // Holds copies of what the report answered for one cell, because the cell object itself ends
  // with the lambda call.
  struct TSeen {
    std::string Text;
    int RowSpan;
    double Width;
    bool Shaded;
    bool Editable;
    bool Top;
    bool Bottom;
  };
  // Asks the form's cell handler directly, without painting. Rows count within their band, so row
  // 0 of btData is the first month and not the first header row.
  const auto cell = [&form](TBandType ABand, int ACol, int ARow) {
    TReportCell c(form.Report);
    c.SetBandType(ABand);
    c.SetCol(ACol);
    c.SetRow(ARow);
    form.Report->Events().OnGetCell(*form.Report, c);
    return TSeen{c.Text(), c.RowSpan(), c.ColWidth(), c.Shaded(), c.State() == csEditable, c.Frame().Top().Visible(),
                 c.Frame().Bottom().Visible()};
  };
  EXPECT_EQ(cell(btColHeader, 0, 0).Text, "Month");
  EXPECT_EQ(cell(btColHeader, 0, 0).RowSpan, 2);
  EXPECT_EQ(cell(btColHeader, 1, 0).Text, "Age");
  // Age and (months) are two separate header cells with the line between them hidden on both
  // sides, so they look like one box. Month gets the same look by spanning both rows.
  EXPECT_FALSE(cell(btColHeader, 1, 0).Bottom);
  EXPECT_EQ(cell(btColHeader, 1, 1).Text, "(months)");
  EXPECT_FALSE(cell(btColHeader, 1, 1).Top);
  EXPECT_EQ(cell(btColHeader, 2, 0).Text, "Name");
  EXPECT_DOUBLE_EQ(cell(btColHeader, 2, 0).Width, 1.0);
  EXPECT_DOUBLE_EQ(cell(btData, 0, 0).Width, 0.5);
  EXPECT_EQ(cell(btData, 0, 0).Text, "Jul 25");
  EXPECT_TRUE(cell(btData, 0, 0).Shaded);
  EXPECT_EQ(cell(btData, 2, 0).Text, "Ewes");
  EXPECT_TRUE(cell(btData, 2, 0).Editable);
  EXPECT_EQ(cell(btData, 2, 1).Text, "\"") << "a month without a name of its own";
  EXPECT_EQ(cell(btData, 2, 2).Text, "Old Ewes");
  Ewes.SetMixedAge(true);
  EXPECT_EQ(cell(btData, 1, 3).Text, "MA");
  // Mixed age has to be off again before the next check, since the Age column shows MA instead of
  // a number while it is on.
  Ewes.SetMixedAge(false);
  Ewes.SetStartAge(10);
  EXPECT_EQ(cell(btData, 1, 0).Text, std::to_string(Ewes.GetAge1(202507)));

  // The first argument is the data row, so row 1 is 202508. The spaces around the typed name are
  // dropped and its first letter is raised.
  form.NameEdited(1, " ewes ");
  EXPECT_EQ(Ewes.GetNames().GetByCode(202508), "Ewes");
  // Row 2 held "Old Ewes" until now. Typing the ditto mark removes the month's own name and does
  // not store the mark as a name.
  form.NameEdited(2, "\"");
  EXPECT_EQ(Ewes.GetNames().GetByCode(202509), "") << "a lone ditto mark";
  form.NameEdited(3, "eWE lambs");
  EXPECT_EQ(Ewes.GetNames().GetByCode(202510), "EWE lambs") << "only the first letter";
  GrabWidget(form, 338, 641, "tree_mob_names");
}

TEST_F(TreeDialogsTest, UnloadedPartnerFarmsAreWarnedOf) {
  // North is not in the open set, so the farm in brackets cannot be found and is reported as
  // unloaded.
  TransferOut("[North] Sheep: Rams");
  navigation::TfrmRenameMob form;
  form.SetMob(&Ewes);
  EXPECT_EQ(form.UnloadedFarms(), (std::vector<std::string>{"North"}));
  Prompt.Answer(TPromptButton::Cancel);
  EXPECT_EQ(form.ShowModal(), TModalResult::mrCancel);
  ASSERT_EQ(Prompt.Shown().size(), 1U);
  EXPECT_EQ(Prompt.Shown()[0].Text,
            "Renaming this mob may break existing transfers between it and North. To avoid this, click Cancel and "
            "load North before renaming this mob.");
  EXPECT_EQ(Prompt.Shown()[0].Kind, TPromptKind::Warning);
  EXPECT_TRUE(Dialogs.Shown.empty()) << "Cancel shows no grid";
  // Leaving at the warning must also take the farm out of suspension, or its notices would stay
  // off after the dialog.
  EXPECT_FALSE(Farm.GetSuspended()) << "notices resumed";

  // North is named a second time to show that each farm is listed once, in the order first met.
  // This dialog's list puts no space after the comma and quotes a name that contains a space.
  TransferOut("[Hill Farm] Sheep: Rams");
  TransferOut("[North] Sheep: Rams");
  EXPECT_EQ(navigation::TfrmRenameMob::UnloadedFarmsWarning(form.UnloadedFarms()),
            "Renaming this mob may break existing transfers between it and the following unloaded farms: "
            "North,\"Hill Farm\". To avoid this, click Cancel and load the other farms before renaming this mob.");
  // The Cancel was used up by the first warning. No answer is scripted for this one, and the
  // fakes' own answers carry the dialog through to the grid.
  EXPECT_EQ(form.ShowModal(), TModalResult::mrOK) << "OK to the warning shows the grid";
  EXPECT_EQ(Dialogs.Shown, (std::vector<std::string>{"navigation::TfrmRenameMob"}));
  EXPECT_FALSE(Farm.GetSuspended());
}

TEST_F(TreeDialogsTest, PartnersFollowTheNewName) {
  TMob& hoggets = *Flock.GetMobs().GetMob(1);
  TTransferOut& out = TransferOut("Flock: Hoggets");
  // Makes the matching transfer in on the Hoggets side. TransferOut refreshed only the sets of
  // Ewes, so those of Hoggets are refreshed below.
  TTransferIn* partner = out.FindOrCreateDestEvent();
  ASSERT_NE(partner, nullptr);
  hoggets.GetEvents().RefreshSets();
  navigation::TfrmRenameMob form;
  form.SetMob(&Ewes);
  // OnShow stands in for the modal loop: it makes the edit while the dialog counts as open, and
  // its return value becomes the modal result.
  Dialogs.OnShow = [&form, this] {
    EXPECT_TRUE(Farm.GetSuspended()) << "while the grid shows";
    form.NameEdited(0, "wethers");
    return TModalResult::mrOK;
  };
  form.ShowModal();
  EXPECT_EQ(Ewes.GetNames().GetByCode(202507), "Wethers");
  // The name is typed for July and the transfer is in October. It still applies, because a name
  // holds for later months until another one replaces it.
  EXPECT_EQ(partner->GetSourceEvent().GetMobPart().GetName(), "Wethers");
  // The partner must keep pointing at the same mob and not merely show the new text.
  EXPECT_EQ(partner->GetSourceEvent().GetMobPart().GetCachedTarget(), &Ewes);
  EXPECT_FALSE(Farm.GetSuspended());
}

// The planning view's mob-names dialog: the same grid, the farms not open joined by ", ", and Cancel at the warning
// leaves every name as it was.
TEST_F(TreeDialogsTest, ThePlanningViewsMobNamesDialog) {
  TransferOut("[Hill Farm] Sheep: Rams");
  TransferOut("[North] Sheep: Rams");
  const std::string before = Ewes.GetNames().GetByCode(202507);
  planning::TfrmRenameMob form;
  form.SetMob(&Ewes);
  Prompt.Answer(TPromptButton::Cancel);
  EXPECT_EQ(form.ShowModal(), TModalResult::mrCancel);
  ASSERT_EQ(Prompt.Shown().size(), 1U);
  EXPECT_EQ(Prompt.Shown()[0].Text,
            "Renaming this mob may break existing transfers between it and the following unloaded farms: Hill Farm, "
            "North. To avoid this, click Cancel and load the other farms before renaming this mob.");
  EXPECT_TRUE(Dialogs.Shown.empty()) << "Cancel shows no grid";
  EXPECT_EQ(Ewes.GetNames().GetByCode(202507), before);
  EXPECT_FALSE(Farm.GetSuspended());
}

TEST_F(TreeDialogsTest, ThePlanningViewsDialogPointsPartnersAtTheNewName) {
  TMob& hoggets = *Flock.GetMobs().GetMob(1);
  TTransferOut& out = TransferOut("Flock: Hoggets");
  TTransferIn* partner = out.FindOrCreateDestEvent();
  ASSERT_NE(partner, nullptr);
  hoggets.GetEvents().RefreshSets();
  planning::TfrmRenameMob form;
  form.SetMob(&Ewes);
  // July's name is stored with its first letter raised and August is left without a name of its
  // own. The October partner then carries the July name.
  Dialogs.OnShow = [&form] {
    form.NameEdited(0, "ewes");
    form.NameEdited(1, "\"");
    return TModalResult::mrOK;
  };
  form.ShowModal();
  EXPECT_EQ(Dialogs.Shown, (std::vector<std::string>{"planning::TfrmRenameMob"}));
  EXPECT_EQ(Ewes.GetNames().GetByCode(202507), "Ewes");
  EXPECT_EQ(Ewes.GetNames().GetByCode(202508), "");
  EXPECT_EQ(partner->GetSourceEvent().GetMobPart().GetName(), "Ewes");
  EXPECT_EQ(partner->GetSourceEvent().GetMobPart().GetCachedTarget(), &Ewes);
}

// A partner in another open farm follows the new name, and the transfers of the open farms are linked again after
// the dialog: a transfer in that no transfer out of the open farms claims any more is gone.
TEST_F(TreeDialogsTest, ThePlanningViewsDialogRenamesAPartnerInAnotherOpenFarm) {
  // North is opened in the same set with a Sheep enterprise and a mob called Rams, so "[North]
  // Sheep: Rams" can be resolved and no warning is due.
  TFarm& north = AddOpenFarm(Env.Set(), "North", 202507, 12);
  TMob& rams = *AddFarmEnterprise(north, spSheep, "Sheep").GetMobs().AddSpeciesItem(spSheep);
  rams.GetNames().SetByCode(202507, "Rams");
  TTransferOut& out = TransferOut("[North] Sheep: Rams");
  TTransferIn* partner = out.FindOrCreateDestEvent();
  ASSERT_NE(partner, nullptr);
  // The cast turns the mob's address into the type GetMob returns, so that both sides compare as
  // the same kind of pointer.
  ASSERT_EQ(partner->GetMob(), static_cast<TMobOwnerQuery*>(&rams));
  // This transfer in names Ewes as its source on 1 December, but the only transfer out is on 1
  // October, so nothing claims it.
  auto& stale = *static_cast<TTransferIn*>(rams.GetEvents().AddEvent(&TTransferIn::ClassInfo()));
  stale.SetEventDate(EncodeDate(2025, 12, 1));
  stale.GetSourceEvent().SetName("[Home] Flock: Ewes");
  rams.GetEvents().RefreshSets();

  planning::TfrmRenameMob form;
  form.SetMob(&Ewes);
  Dialogs.OnShow = [&form] {
    form.NameEdited(0, "ewe flock");
    return TModalResult::mrOK;
  };
  EXPECT_EQ(form.ShowModal(), TModalResult::mrOK);
  EXPECT_TRUE(Prompt.Shown().empty()) << "every partner farm is open";
  EXPECT_EQ(Ewes.GetNames().GetByCode(202507), "Ewe flock");
  // The transfers in are collected afresh and not read through partner, because linking again can
  // delete such events.
  std::vector<TTransferIn*> in;
  for (int i = 0; i < rams.GetEvents().GetCount(); ++i)
    if (auto* found = dynamic_cast<TTransferIn*>(rams.GetEvents().GetEvent(i))) in.push_back(found);
  ASSERT_EQ(in.size(), 1U) << "the unclaimed transfer in went when the transfers were linked again";
  EXPECT_EQ(in[0]->GetSourceEvent().GetName(), "[Home] Flock: Ewe flock");
  EXPECT_EQ(in[0]->GetSourceEvent().GetMobPart().GetTarget(), &Ewes);
  // The October date shows that the survivor belongs to the real transfer out and is not the
  // December one.
  EXPECT_EQ(in[0]->GetEventDate(), EncodeDate(2025, 10, 1));
  EXPECT_EQ(out.GetDest().GetStatus(), rsFound);
}

// The weaned young another mob sends into this one: the planning view's dialog points the sending transfer at the
// new name, the farm tree's leaves it.
TEST_F(TreeDialogsTest, OnlyThePlanningViewsDialogRenamesAWeanInPartner) {
  TMob& hoggets = *Flock.GetMobs().GetMob(1);
  const struct {
    const char* name;
    bool planning;
    const char* typed;
    // Both cases run on the same mob in this order. The first leaves it named "Ewe flock" while
    // its partner keeps "Ewes"; in the second the partner takes the new name.
    const char* partnerName;
  } kCases[] = {{"farm tree", false, "ewe flock", "Ewes"}, {"planning view", true, "main ewes", "Main ewes"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    auto& weaning = *static_cast<TTransferOut*>(hoggets.GetEvents().AddEvent(&TTransferOut::ClassInfo()));
    weaning.SetEventDate(EncodeDate(2025, 11, 1));
    // Female offspring as the source is what makes the partner a wean-in event and not a plain
    // transfer in.
    weaning.SetSource(dpsOffspringFemale);
    // The destination is built from the name in force in November 2025, since the case before may
    // have renamed the mob.
    weaning.GetDest().SetName("Flock: " + Ewes.GetNames().GetMostRecent1(202511));
    hoggets.GetEvents().RefreshSets();
    TTransferIn* weanIn = weaning.FindOrCreateDestEvent();
    ASSERT_NE(weanIn, nullptr);
    ASSERT_EQ(weanIn->GetEventType(), etWeanIn);
    Ewes.GetEvents().RefreshSets();

    // The planning dialog derives from the farm tree's, so one pointer to the base serves both
    // cases.
    std::unique_ptr<navigation::TfrmRenameMob> form;
    if (c.planning)
      form = std::make_unique<planning::TfrmRenameMob>();
    else
      form = std::make_unique<navigation::TfrmRenameMob>();
    form->SetMob(&Ewes);
    // Set anew in each pass, because the lambda refers to that pass's form and case, which end
    // with it.
    Dialogs.OnShow = [&form, &c] {
      form->NameEdited(0, c.typed);
      return TModalResult::mrOK;
    };
    form->ShowModal();
    EXPECT_EQ(weaning.GetDest().GetMobPart().GetName(), c.partnerName);
    // Removes this pass's transfer so that the next one starts without it. The reference weaning
    // must not be used after this.
    hoggets.GetEvents().DeleteItem(hoggets.GetEvents().IndexOf(&weaning));
  }
}
