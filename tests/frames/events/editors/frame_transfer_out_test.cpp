// The transfer-out editor between two open farms: the destination chosen through the dialog (a new mob, a resolved
// mob, off the farm), the sex warning, the internal-price block, the offspring numbers that reach the mating's
// weaning, the locked state and the unit-transfer mode.
#include "frames/events/editors/frame_transfer_out.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

#include <functional>
#include <string>
#include <vector>

#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/dialogs/frm_transfer_dest.h"
#include "frames/events/list/event_editor_registry.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/open_farm_list.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/event_set.h"
#include "model/events/mate_wean.h"
#include "model/events/mating.h"
#include "model/events/mating_list.h"
#include "model/events/purchase.h"
#include "model/events/sale_rule.h"
#include "model/events/transfer_in.h"
#include "model/stock/enterprise_list.h"
#include "model/stock/mob_list.h"
#include "support/fake_clock.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/qt/widget_grab.h"
#include "support/transfer_farms.h"

namespace {

// Shows no dialog: plays the user's part on the destination dialog (found among the top-level widgets) and answers.
class TDestDialogs : public TDialogRunner {
public:
  // Registers itself for as long as it lives, so dialogs opened meanwhile come here; the
  // destructor takes the registration away.
  TDestDialogs() { SetDialogRunner(this); }
  ~TDestDialogs() override { SetDialogRunner(nullptr); }
  // Copying is ruled out because a copy's destructor would clear the registration while the
  // original was still in use.
  TDestDialogs(const TDestDialogs&) = delete;
  TDestDialogs& operator=(const TDestDialogs&) = delete;

  // The third argument, which would run the dialog, is ignored, so nothing blocks. The class name
  // is recorded first, so a test can see that a dialog was asked for even when the answer is
  // cancel, as it is without a destination form or an OnShow.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    Shown.push_back(AClassName);
    // The form itself is not passed in, but it already exists as a top-level widget when this is
    // called, so it is searched for by type.
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<TfrmTransferDest*>(widget); form && OnShow) return OnShow(*form);
    return TModalResult::mrCancel;
  }

  std::function<TModalResult(TfrmTransferDest&)> OnShow;
  std::vector<std::string> Shown;
};

class FrameTransferOutTest : public ::testing::Test, public TTransferFarms {
protected:
  // Dialogs and Prompt are declared before Editor, so they are in place when the frame is built
  // and outlive it.
  FrameTransferOutTest() {
    SetGlobalPalette(&Palette);
    RegisterEventEditors(GetEventEditors());
    Editor.resize(380, 430);
  }
  ~FrameTransferOutTest() override { SetGlobalPalette(nullptr); }

  // The dialog's choice: farm, enterprise and mob as named (a mob not offered is set by name).
  void Choose(const std::string& AFarm, const std::string& AEnterprise, const std::string& AMob,
              const std::string& AFarmlet = "") {
    // The names are captured by value because the function runs later, when the editor opens the
    // dialog. By then the caller's temporary strings are gone.
    Dialogs.OnShow = [=](TfrmTransferDest& AForm) {
      TTransferDestState& state = AForm.State();
      state.ChooseFarm(AFarm);
      // The choices go from the outside in: farm, enterprise, mob, farmlet. An off-farm
      // destination has nothing below the farm, so it stops there.
      if (AFarm != "Off-Farm") {
        state.ChooseEnterprise(AEnterprise);
        state.ChooseMob(AMob);
        // ChooseMob() may leave the last mob as it was when the name is not on offer. The name is
        // then set directly, and UpdateOK() brings the dialog's OK state up to date, as no choice
        // did so.
        if (state.GetLastMob() != AMob) {
          state.SetLastMob(AMob);
          state.UpdateOK();
        }
        if (!AFarmlet.empty()) state.ChooseFarmlet(AFarmlet);
      }
      return TModalResult::mrOK;
    };
  }
  // Collects the mob's transfers in, in event order; events of other classes give a null cast and
  // are skipped.
  static std::vector<TTransferIn*> TransfersIn(const TMob& AMob) {
    std::vector<TTransferIn*> result;
    for (int i = 0; i < AMob.GetEvents().GetCount(); ++i)
      if (auto* in = dynamic_cast<TTransferIn*>(AMob.GetEvents().GetEvent(i))) result.push_back(in);
    return result;
  }

  TFakeClock Clock{EncodeDate(2025, 11, 20) + 0.5};
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFakeMessagePrompt Prompt;
  TDestDialogs Dialogs;
  TFrameTransferOut Editor;
};

}  // namespace

TEST_F(FrameTransferOutTest, AnOffFarmTransferConfirmedUnchangedMakesNoTransferIn) {
  TTransferOut& out = TransferOut(*Ewes);
  Editor.SetSelObject(&out);
  EXPECT_EQ(Editor.edtDest1->GetText(), "Off-Farm");
  EXPECT_EQ(Editor.edtSell->GetCaption(), "Move");
  EXPECT_EQ(Editor.lblCarcass->text().toStdString(), "Transfer");
  EXPECT_TRUE(Editor.edtActualIntPricePerHead->isHidden()) << "an unvalued destination hides the price block";
  EXPECT_TRUE(Editor.lblInternalPrice->isHidden());
  // Confirms what is already set. The destination must stay off the farm, and neither mob checked
  // below, one on each farm, may gain a transfer in.
  Choose("Off-Farm", "", "");
  Editor.edtDest1EllipsisClick();
  EXPECT_EQ(Dialogs.Shown, (std::vector<std::string>{"TfrmTransferDest"}));
  EXPECT_TRUE(out.GetDest().GetOffFarm());
  for (TMob* mob : {Hoggets, EweHoggetsB}) EXPECT_TRUE(TransfersIn(*mob).empty());
}

TEST_F(FrameTransferOutTest, ANewMobOnTheOtherFarmHoldsTheTransferIn) {
  TTransferOut& out = TransferOut(*Ewes);
  Editor.SetSelObject(&out);
  Choose("Farm B", "Sheep", "<Create New Mob>", "Flat");
  Editor.edtDest1EllipsisClick();
  // Sheep on Farm B had one mob, so the new one is second. The test stops on a wrong count before
  // it reaches for index 1.
  ASSERT_EQ(SheepB->GetMobs().GetCount(), 2);
  TMob& made = *SheepB->GetMobs().GetMob(1);
  EXPECT_EQ(made.GetNames().GetMostRecent1(202510), "Ewes");
  // Farmlets count from zero: 0 is Hill, 1 is Flat and 2 is River, as the unit-transfer test also
  // shows.
  EXPECT_EQ(made.GetInitialUnit(), 1) << "starts in Flat";
  const std::vector<TTransferIn*> in = TransfersIn(made);
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0]->GetEventDate(), out.GetEventDate());
  EXPECT_TRUE(Prompt.Shown().empty());
  // The destination is now on another farm and so is valued; the refresh is what brings out the
  // price block that the off-farm transfer hides.
  Editor.Refresh();
  EXPECT_FALSE(Editor.edtActualIntPricePerHead->isHidden()) << "another farm prices the transfer";
  EXPECT_FALSE(Editor.lblInternalPrice->isHidden());
}

TEST_F(FrameTransferOutTest, ReconfirmingAResolvedDestinationReplacesItsTransferIn) {
  TTransferOut& out = TransferOut(*Ewes);
  out.GetDest().SetName("[Farm B] Sheep: Ewe Hoggets");
  TTransferIn* first = out.FindOrCreateDestEvent();
  ASSERT_NE(first, nullptr);
  // The comment marks the old transfer in, so the replacement can be told apart by its empty one.
  // The pointer itself must not be used after the click, since the event it points to has been
  // replaced.
  first->SetComment("the old one");
  Editor.SetSelObject(&out);
  // Presses OK without touching the dialog's state, which therefore still holds the destination it
  // opened with.
  Dialogs.OnShow = [](TfrmTransferDest&) { return TModalResult::mrOK; };
  Editor.edtDest1EllipsisClick();
  const std::vector<TTransferIn*> in = TransfersIn(*EweHoggetsB);
  ASSERT_EQ(in.size(), 1u);
  EXPECT_EQ(in[0]->GetComment(), "") << "a new transfer in";
  EXPECT_EQ(in[0]->GetEventDate(), out.GetEventDate());
}

TEST_F(FrameTransferOutTest, AdultEwesIntoARamMobAreWarnedAboutAndOffspringAreNot) {
  TTransferOut& adults = TransferOut(*Ewes);
  Editor.SetSelObject(&adults);
  Choose("Farm A", "Sheep", "Rams");
  Editor.edtDest1EllipsisClick();
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text, "Sex mismatch - destination is a Ram mob.");
  EXPECT_EQ(Prompt.Shown()[0].Kind, TPromptKind::Warning);
  // The message only warns: the destination is written and the transfer in is made all the same.
  EXPECT_EQ(adults.GetDest().GetMobPart().GetName(), "Rams") << "the transfer stands";
  EXPECT_EQ(TransfersIn(*Rams).size(), 1u);

  // A second transfer from the same ewes to the same rams, on another date and with female
  // offspring as its source. The prompt keeps its history, so a count still at 1 means that no new
  // warning came.
  TTransferOut& young = TransferOut(*Ewes, EncodeDate(2025, 11, 2));
  young.SetSource(dpsOffspringFemale);
  Editor.SetSelObject(&young);
  EXPECT_EQ(Editor.lblCarcass->text().toStdString(), "Wean");
  Choose("Farm A", "Sheep", "Rams");
  Editor.edtDest1EllipsisClick();
  EXPECT_EQ(Prompt.Shown().size(), 1u) << "no warning for offspring";
}

TEST_F(FrameTransferOutTest, ALockedFrameOpensNoDialog) {
  TTransferOut& out = TransferOut(*Ewes);
  Editor.SetSelObject(&out);
  Editor.SetLocked(true);
  Editor.edtDest1EllipsisClick();
  // An empty list shows that the click stopped before asking for a dialog, not that a dialog was
  // cancelled.
  EXPECT_TRUE(Dialogs.Shown.empty());
  EXPECT_TRUE(Editor.edtActualIntPricePerHead->GetReadOnly());
  EXPECT_TRUE(Editor.edtActualWt->GetReadOnly());
}

TEST_F(FrameTransferOutTest, AnActualPricePerHeadIsStoredPerHeadAndShownBold) {
  TTransferOut& out = TransferOut(*Ewes);
  out.GetDest().SetName("[Farm B] Sheep: Ewe Hoggets");
  // The destination has to resolve to a mob on the other farm for the price block to appear, so
  // this is a condition of the test and not its subject.
  ASSERT_NE(out.FindOrCreateDestEvent(), nullptr);
  Editor.SetSelObject(&out);
  ASSERT_FALSE(Editor.edtActualIntPricePerHead->isHidden());
  Editor.edtActualIntPricePerHead->SetValue(120);
  Editor.edtActualIntPricePerHead->Validate();
  EXPECT_TRUE(out.GetAdult().GetHasActualPrice());
  EXPECT_EQ(out.GetAdult().GetUserField(), 1);
  EXPECT_FLOAT_EQ(out.GetAdult().GetActualPricePerHead(), 120);
  Editor.Refresh();
  // Only the price that was typed is bold; the price per kg next to it follows from it and stays
  // plain.
  EXPECT_TRUE(Editor.edtActualIntPricePerHead->GetBold());
  EXPECT_FALSE(Editor.edtActualIntPricePerKg->GetBold());
  GrabWidget(Editor, 380, 430, "frame_transfer_out_valued");

  // Emptying the field and validating it takes the actual price off the event again.
  Editor.edtActualIntPricePerHead->SetIsMissing(true);
  Editor.edtActualIntPricePerHead->Validate();
  EXPECT_FALSE(out.GetAdult().GetHasActualPrice());
}

TEST_F(FrameTransferOutTest, AnOffspringNumberSetsTheMatingsFinalWeanNumbers) {
  // One mating serves the three cases in turn. The blank case comes after one that stored 70, so
  // its -1 shows that a stored number is cleared and not merely absent.
  TMating& mating = *Ewes->GetMatings()->AddMating();
  const struct {
    const char* name;
    TSaleSource source;
    bool blank;
    int number;
    int weanNum;
  } kCases[] = {{"females given 40", dpsOffspringFemale, false, 40, 70},
                {"blank", dpsOffspringFemale, true, 0, -1},
                {"males given 25", dpsOffspringMale, false, 25, 60}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTransferOut& out = TransferOut(*Ewes);
    out.SetSource(c.source);
    // Links the transfer to the mating, which is how a number typed here reaches that mating's
    // weaning.
    out.Mating = &mating;
    Editor.SetSelObject(&out);
    ASSERT_FALSE(Editor.edtActualNum->isHidden());
    // None weaned before tailing or weaning; on the weaning day 35 females and 30 males.
    mating.GetTallies().Clear();
    // The typed number replaces the weaned count of its own sex and the other sex is added: 40
    // females + 30 males = 70, and 25 males + 35 females = 60. The tallies are set just before the
    // validate, so the sum uses these figures whatever selecting the event did.
    mating.GetTallies().WeanDay.Weaned.Male = 30;
    mating.GetTallies().WeanDay.Weaned.Female = 35;
    if (c.blank)
      Editor.edtActualNum->SetIsMissing(true);
    else
      Editor.edtActualNum->SetValue(static_cast<float>(c.number));
    Editor.edtActualNum->Validate();
    EXPECT_EQ(mating.GetWean().GetWeanNumActual(), c.weanNum);
    EXPECT_EQ(out.GetOffspring().GetHasActualNum(), !c.blank);
  }
  // Checked on what the last case left behind: 35 females among 60 weaned, or 58.33 %.
  EXPECT_NEAR(mating.GetWean().GetPctFemale(), 35.0 / 60 * 100, 0.01);
}

TEST_F(FrameTransferOutTest, TheEmptyDryBoxWritesTheEvent) {
  TTransferOut& out = TransferOut(*Ewes);
  out.ShowSellDry = true;
  Editor.SetSelObject(&out);
  ASSERT_FALSE(Editor.edtEmptyDry->isHidden());
  Editor.edtEmptyDry->setChecked(true);
  // setChecked() does not send the clicked signal, so the handler is called by hand.
  Editor.edtEmptyDryClick();
  EXPECT_TRUE(out.GetSellDry1());
}

TEST_F(FrameTransferOutTest, AUnitTransferShowsItsFarmletsAndWritesTheDestination) {
  TTransferOut& out = TransferOut(*EweHoggetsB);
  // The flag and the destination are set before the event is selected, since they decide which
  // rows the editor shows: two farmlet lists in place of the sell and source rows.
  out.UnitTransfer = true;
  out.DestUnit = 2;
  Editor.SetSelObject(&out);
  EXPECT_FALSE(Editor.edtSourceUnit->isHidden());
  EXPECT_TRUE(Editor.edtSell->isHidden());
  EXPECT_TRUE(Editor.edtSource->isHidden());
  EXPECT_EQ(Editor.edtSourceUnit->GetText(), "Flat");
  EXPECT_EQ(Editor.edtDestUnit->GetText(), "River");
  // The farmlet is typed by name and stored by its number, so moving from River to Hill takes
  // DestUnit from 2 to 0.
  Editor.edtDestUnit->SetText("Hill");
  Editor.edtDestUnit->Validate();
  EXPECT_EQ(out.DestUnit, 0);
  Editor.SetLocked(true);
  EXPECT_TRUE(Editor.edtDestUnit->GetReadOnly());
}

TEST_F(FrameTransferOutTest, AValuedOffspringTransferShowsTheNumberRowAboveThePrices) {
  TTransferOut& out = TransferOut(*Ewes);
  out.SetSource(dpsOffspringFemale);
  out.GetDest().SetName("[Farm B] Sheep: Ewe Hoggets");
  ASSERT_NE(out.FindOrCreateDestEvent(), nullptr);
  Editor.SetSelObject(&out);
  EXPECT_EQ(Editor.lblCarcass->text().toStdString(), "Wean");
  EXPECT_FALSE(Editor.edtModelNum->isHidden());
  EXPECT_FALSE(Editor.edtActualIntPricePerHead->isHidden());
  EXPECT_TRUE(Editor.lblInternalPrice->isHidden()) << "no heading for offspring";
  // The price fields are shown together with the number row for offspring, so they have to sit
  // lower; y grows downwards.
  EXPECT_GT(Editor.edtIntPricePerKg->y(), Editor.edtModelNum->y());
  const QImage image = GrabWidget(Editor, 380, 430, "frame_transfer_out_offspring");
  // Maps a point inside the field to the grabbed editor. A white pixel there means the field is
  // drawn as one that can be typed in.
  const QPoint number = Editor.edtActualNum->mapTo(&Editor, QPoint(20, 10));
  EXPECT_EQ(PixelAt(image, number.x(), number.y()), QColor(Qt::white)) << "the actual number is open";
}

// What the editor made is the farms': 100 of 150 ewes moved to a new mob on the other farm, priced at 120 a head, come
// back from both farms' files as one pair, resolved both ways, with the same date, number and prices.
TEST_F(FrameTransferOutTest, ATransferToANewMobComesBackPairedWhenBothFarmsAreSavedAndReopened) {
  // The mob needs a known opening number and weight: 150 head lets the rule take its full 100, and
  // the model then has something to transfer and price.
  TAcquireAge& opening = Ewes->GetEvents().GetInitialEvent().GetAdult();
  opening.SetNumber(150);
  opening.SetLiveWt(60);
  TTransferOut& out = TransferOut(*Ewes);
  out.GetSell().SetVerb(svNumber);
  out.GetSell().SetNumber(100);
  Editor.SetSelObject(&out);
  Choose("Farm B", "Sheep", "<Create New Mob>", "Flat");
  Editor.edtDest1EllipsisClick();
  Editor.Refresh();
  Editor.edtActualIntPricePerHead->SetValue(120);
  Editor.edtActualIntPricePerHead->Validate();
  // Lets go of the event before its farm is closed below, so the editor is not left holding a
  // pointer into it.
  Editor.SetSelObject(nullptr);
  Env.Set().ResolveAllTransfers();
  ASSERT_EQ(SheepB->GetMobs().GetCount(), 2);
  const std::vector<TTransferIn*> before = TransfersIn(*SheepB->GetMobs().GetMob(1));
  ASSERT_EQ(before.size(), 1u);
  // The number and price are copied out because the events in the list belong to the farms that
  // CloseAll() closes. Ewes, out, SheepB, A and B must not be used after that either.
  const int number = before[0]->GetAdult().GetNumber();
  const float price = before[0]->GetUpdatedPricePerHead();
  EXPECT_EQ(number, 100);

  const std::string pathA = Env.Root() + "/Farm A.tvx";
  const std::string pathB = Env.Root() + "/Farm B.tvx";
  A.SaveToFile(pathA);
  B.SaveToFile(pathB);
  Env.Set().CloseAll();
  // The farms are added in the order A, B, which the lookups by index below rely on.
  for (const std::string& path : {pathA, pathB}) Env.Set().AddFarm().LoadFromFile(path);
  // Must wait until both files are loaded: the transfer out is in one farm and its mob in the
  // other, so neither end can be found from its own file alone.
  Env.Set().ResolveAllTransfers();

  TOpenFarmList& farms = Env.Set().GetFarms();
  ASSERT_EQ(farms.GetCount(), 2);
  TFarm& farmA = *farms.GetFarm(0);
  TFarm& farmB = *farms.GetFarm(1);
  EXPECT_EQ(farmB.GetName(), "Farm B");
  TMob* ewesA = farmA.GetPlan()->GetEnterprises().FindMobByName("Ewes");
  ASSERT_NE(ewesA, nullptr);
  TTransferOut* reopened = nullptr;
  for (int i = 0; i < ewesA->GetEvents().GetCount(); ++i)
    if (auto* found = dynamic_cast<TTransferOut*>(ewesA->GetEvents().GetEvent(i))) reopened = found;
  ASSERT_NE(reopened, nullptr);
  // The destination was chosen as a mob to be created. What is saved has to be the name that mob
  // was given, or the link could not be found again.
  EXPECT_EQ(reopened->GetDest().GetName(), "[Farm B] Sheep: Ewes");
  EXPECT_EQ(reopened->GetDest().GetStatus(), rsFound);
  TMob* made = farmB.GetPlan()->GetEnterprises().FindMobByName("Ewes");
  ASSERT_NE(made, nullptr);
  // Compares addresses, so the link must lead to the very mob in the reopened farm. The transfer
  // in is checked the same way in the other direction, back to the reopened transfer out.
  EXPECT_EQ(reopened->GetDest().GetMob(), made);
  EXPECT_EQ(made->GetInitialUnit(), 1) << "starts in Flat";
  const std::vector<TTransferIn*> after = TransfersIn(*made);
  ASSERT_EQ(after.size(), 1u);
  const TTransferIn& in = *after[0];
  EXPECT_EQ(in.GetSourceEvent().GetStatus(), rsFound);
  EXPECT_EQ(in.GetSourceEvent().GetEvent().GetTarget(), reopened);
  EXPECT_EQ(in.GetEventDate(), EncodeDate(2025, 10, 15));
  EXPECT_EQ(in.GetAdult().GetNumber(), number);
  // The updated price is compared with its value before saving, while the actual price must still
  // be the 120 typed, on both events.
  EXPECT_FLOAT_EQ(in.GetUpdatedPricePerHead(), price);
  EXPECT_FLOAT_EQ(in.GetAdult().GetActualPricePerHead(), 120);
  EXPECT_FLOAT_EQ(reopened->GetAdult().GetActualPricePerHead(), 120);
}
