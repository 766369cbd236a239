// The weaning stage frame and its editor: the weaning columns as the model gives them and as entered, the
// destination lists with the mobs they create and the fall-back to "<None>", the weaning numbers and weights dialogs
// with what closing and Cancel keep, the weaning event's editor and the editor registry's full table.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <string>
#include <vector>

#include "common/app/undo_log.h"
#include "controls/base/custom_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "frames/events/dialogs/frm_wean_num.h"
#include "frames/events/dialogs/frm_wean_wt.h"
#include "frames/events/mating/frame_wean_out.h"
#include "frames/events/mating/frame_wean_out_event.h"
#include "mating_fixture.h"
#include "model/core/general.h"
#include "model/core/plan.h"
#include "model/events/event_list.h"
#include "model/events/mate_birth.h"
#include "model/events/mate_wean.h"
#include "model/events/remote_mob.h"
#include "model/events/resolve_object.h"
#include "model/events/transfer_out.h"
#include "model/events/wean_out.h"
#include "model/stock/sheep.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_timer_factory.h"
#include "support/qt/pixel_count.h"
#include "support/qt/widget_grab.h"

namespace {

// Adds what the weaning tests share to the mating fixture: a weaning whose figures can be worked
// out by hand, and a count of change notices for showing that a refresh wrote nothing.
class FrameWeanOutTest : public MatingFixture {
protected:
  // A mating of 190 dams at weaning with a tailing percentage of 123.7 in force, not in compatibility mode.
  TMating& WeaningOf190(TSpecies ASpecies = spSheep) {
    TMating& mating = AddMating(ASpecies, EncodeDate(2021, 4, 16), 190);
    // Compatibility mode rounds the model's weaning percentage to a whole number, which would hide
    // the exact 119.989 that the first test expects.
    mating.SetCompatibilityMode(false);
    mating.GetBirth().SetTailPctUser(123.7f);
    return mating;
  }

  // The change notices that have reached the set of open farms: each one starts its change timer again.
  int Notices() {
    // The sum covers every timer and every start so far, so a single value means little. Tests
    // take it before a step and compare it afterwards.
    int starts = 0;
    for (const TFakeSingleShotTimer* timer : Env.Timers().Timers()) starts += timer->Starts();
    return starts;
  }
};

// Finds an open dialog by its type, since the code under test creates it and hands out no pointer.
// It gives null when none is open, so it is called from an OnShow callback, while the dialog
// exists.
template <typename TForm>
TForm* ShownWeanForm() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* form = dynamic_cast<TForm*>(widget)) return form;
  return nullptr;
}

// Picks an entry by its text and then runs the handler that carries the choice into the weaning.
// AFemale has to agree with AList, as it alone decides which handler runs. A text not in the list
// leaves the index as it was, and the handler still runs; of several equal texts the last one
// wins.
void Choose(TListPanel& AList, const std::string& AText, TFrameWeanOut& AFrame, bool AFemale) {
  const std::vector<std::string> items = AList.GetItems();
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i] == AText) AList.SetItemIndex(static_cast<int>(i));
  if (AFemale) {
    AFrame.edtFemaleMobValidate();
  } else {
    AFrame.edtMaleMobValidate();
  }
}

// The width of a field's caption as the field draws it.
int CaptionTextWidth(const TEditPanel& AField) {
  // The one-pixel image only gives the painter something to work on. Nothing is drawn: the canvas
  // is used to measure the text.
  QImage image(1, 1, QImage::Format_RGB32);
  QPainter painter(&image);
  TQtCanvas canvas(painter);
  // The field's own font has to be set first, as the measured width depends on it.
  canvas.SetFont(AField.GetFont());
  return canvas.TextWidth(AField.GetCaption());
}

}  // namespace

TEST_F(FrameWeanOutTest, LoadsTheWeaningColumnsAndWritesTheEntries) {
  TMating& mating = WeaningOf190();
  ASSERT_EQ(mating.GetNumbers().GetWean().GetMatedCount(), 190);
  TFrameWeanOut frame;
  frame.SetMating(&mating);
  frame.SetHighlight(true);
  frame.Refresh();
  // The tailing percentage less the 3% loss: 123.7 * 0.97 = 119.989, shown as 120. Of 190 dams
  // that makes 227.98 lambs, shown as 228.
  EXPECT_NEAR(mating.GetWean().GetWeanPctModel(), 119.989, 1e-3);
  EXPECT_EQ(frame.edtWeanLoss->GetText(), "3.0");
  EXPECT_EQ(frame.edtWeanPct->GetText(), "120");
  EXPECT_EQ(frame.edtWeanNum->GetText(), "228");
  EXPECT_EQ(frame.edtWeanNum->GetCaption(), "Lambs");
  EXPECT_EQ(frame.edtWeanWt->GetCaption(), "Lamb Weight");
  EXPECT_EQ(frame.edtWeanWt->GetDecimals(), 1);
  EXPECT_EQ(frame.edtMateNum->GetText(), "190");
  EXPECT_EQ(frame.edtUserWeanLoss->GetText(), "");

  // A typed loss of 10% replaces the model's 3% in the prediction: 123.7 * 0.9 = 111.33, and 190 *
  // 1.1133 = 211.5, shown as 212. The loss becomes the user field in force, which the bold marks.
  frame.edtUserWeanLoss->SetValue(10);
  frame.edtUserWeanLossValidate();
  EXPECT_EQ(mating.GetWean().GetUserField(), ufWeanLoss);
  EXPECT_NEAR(mating.GetWean().GetWeanPctPredicted(), 111.33, 1e-2);
  EXPECT_EQ(frame.edtUserWeanPct->GetText(), "111");
  EXPECT_EQ(frame.edtUserWeanNum->GetText(), "212");
  EXPECT_TRUE(frame.edtUserWeanLoss->GetFieldFont().Bold);

  // An actual count gives its percentage from the dams: 200 / 190 = 105.26, shown as 105.
  frame.edtActualWeanNum->SetValue(200);
  frame.edtActualWeanNumValidate();
  EXPECT_EQ(mating.GetWean().GetWeanNumActual(), 200);
  EXPECT_NEAR(mating.GetWean().GetWeanPctActual(), 105.26, 1e-2);
  EXPECT_EQ(frame.edtActualWeanPct->GetText(), "105");
  EXPECT_FALSE(frame.edtUserWeanLoss->GetFieldFont().Bold) << "an actual takes the bold";
  EXPECT_TRUE(frame.edtActualWeanNum->GetFieldFont().Bold);

  // An actual of none weaned is shown, not bold.
  frame.edtActualWeanNum->SetValue(0);
  frame.edtActualWeanNumValidate();
  EXPECT_EQ(frame.edtActualWeanNum->GetText(), "0");
  EXPECT_FALSE(frame.edtActualWeanNum->GetFieldFont().Bold);
  // A blank field is stored as -1, which keeps "not recorded" apart from a recorded 0.
  frame.edtActualWeanNum->SetIsMissing(true);
  frame.edtActualWeanNumValidate();
  EXPECT_EQ(mating.GetWean().GetWeanNumActual(), -1);

  // In compatibility mode the model's percentage is a whole number.
  mating.SetCompatibilityMode(true);
  // Clears the typed loss, leaving the model's own figure to be read: 119.989 rounded to 120.
  frame.edtUserWeanLoss->SetIsMissing(true);
  frame.edtUserWeanLossValidate();
  EXPECT_FLOAT_EQ(mating.GetWean().GetWeanPctModel(), 120);

  // The two-column form shows the prediction in the model's place.
  mating.GetWean().SetWeanNumUser(201);
  TFrameWeanOut simple;
  simple.SetMating(&mating);
  simple.SetSimpleMode(true);
  simple.Refresh();
  EXPECT_TRUE(simple.edtUserWeanNum->isHidden());
  EXPECT_EQ(simple.edtWeanNum->GetText(), std::to_string(mating.GetWean().GetWeanNumPredicted()));
  EXPECT_EQ(simple.edtWeanNum->GetText(), "201");
  EXPECT_EQ(simple.edtFemaleMob->x(), 20);
}

TEST_F(FrameWeanOutTest, OnALongTermFarmAnEarlierYearsWeaningIsInTheMobTheDamsAgedInto) {
  Farm.GetGeneral().SetLongTerm(true);
  // Young dams mated a year and two years on: shown that many years back, each weans within the run.
  TMating& nextYear = AddMating(spSheep, EncodeDate(2022, 4, 16), 190);
  TMob& lambs = *nextYear.GetAncestor<TMob>();
  TMating& inTwoYears = *lambs.GetMatings()->AddMating();
  inTwoYears.SetMateDate(EncodeDate(2023, 4, 16));
  // The cast to a reference throws std::bad_cast if the list is of another type, which ends the
  // test at once.
  TMobList& mobs = dynamic_cast<TMobList&>(*lambs.GetMobList());
  // Makes a mob that another one ages into: SetOtherMob names the mob it comes from and osAged
  // says how it was opened. GetAgesIntoMob then finds the new mob from the old one.
  const auto agedFrom = [&](TMob& AFrom, const char* AName) -> TMob& {
    TMob& mob = *mobs.AddSpeciesItem(spSheep);
    mob.GetNames().SetByCode(kStartCode, AName);
    mob.SetOtherMob(&AFrom);
    mob.SetOpenState(osAged);
    return mob;
  };
  // Builds the chain from the lambs to the hoggets and on to the two-tooths, so each year back can
  // be followed one mob further.
  TMob& hoggets = agedFrom(lambs, "Hoggets");
  TMob& twoTooths = agedFrom(hoggets, "Two-tooths");
  ASSERT_EQ(lambs.GetAgesIntoMob(), &hoggets);

  // Where the shifted weaning falls within the run, the mob is found by one step along the chain
  // for each year back. The 2022 mating one year back takes one step to the hoggets, and the 2023
  // mating two years back takes two to the two-tooths. A weaning before or after the run takes no
  // step and stays with the lambs.
  const struct {
    const char* Name;
    TMating* Mating;
    int YearsBack;
    TMob* Want;
  } kCases[] = {
      {"next year's, weaned after the run", &nextYear, 0, &lambs},
      {"next year's a year back", &nextYear, 1, &hoggets},
      {"next year's two years back, weaned before the run", &nextYear, 2, &lambs},
      {"in two years, two years back", &inTwoYears, 2, &twoTooths},
      {"in two years, a year back: weaned after the run", &inTwoYears, 1, &lambs},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Set before the frame gets the mating, so the mob is worked out for the shifted year.
    c.Mating->YearsBack = c.YearsBack;
    // As in an event editor, the stage frame is not told of the long-term farm: the farm decides.
    TFrameWeanOut frame;
    frame.SetMating(c.Mating);
    frame.Refresh();
    EXPECT_EQ(frame.GetMob(), c.Want);
    // The matings are shared by several rows, so the offset is cleared before the next one.
    c.Mating->YearsBack = 0;
  }
}

TEST_F(FrameWeanOutTest, WeightsShowOneDecimalForSheepAndNoneForCattle) {
  // Deer follow cattle in showing no decimals. The captions also change with the species, so both
  // come from the mating and not from the frame's defaults.
  const struct {
    TSpecies species;
    int decimals;
    const char* female;
    const char* weight;
  } kCases[] = {{spSheep, 1, "Ewe Lambs into", "Lamb Weight"},
                {spBeef, 0, "Heifer Calves into", "Calf Weight"},
                {spDeer, 0, "Hind Fawns into", "Fawn Weight"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.female);
    TMating& mating = WeaningOf190(c.species);
    TFrameWeanOut frame;
    frame.SetMating(&mating);
    frame.Refresh();
    // The model, override and actual weights all have to use the same number of decimals.
    for (TNumPanel* field : {frame.edtWeanWt, frame.edtUserWeanWt, frame.edtActualWeanWt})
      EXPECT_EQ(field->GetDecimals(), c.decimals);
    EXPECT_EQ(frame.edtFemaleMob->GetCaption(), c.female);
    EXPECT_EQ(frame.edtWeanWt->GetCaption(), c.weight);
    // Every caption of the model column is drawn whole.
    for (TNumPanel* field : {frame.edtWeanPct, frame.edtWeanNum, frame.edtWeanWt}) {
      SCOPED_TRACE(field->GetCaption());
      // The comparison is strict, so at least one pixel is left free beside the caption.
      EXPECT_LT(CaptionTextWidth(*field), field->GetCaptionWidth());
    }
  }
}

TEST_F(FrameWeanOutTest, ChoosingACreateEntryMakesTheMobAndSelectsIt) {
  TMating& mating = WeaningOf190();
  TMob& dams = *mating.GetAncestor<TMob>();
  TFrameWeanOut frame;
  frame.SetMating(&mating);
  frame.SetHighlight(true);
  frame.Refresh();
  const std::vector<std::string> male = frame.edtMaleMob->GetItems();
  // Four entries are needed at least: "<None>" and the three create entries. With fewer, end() - 3
  // below would overlap the front entry or leave the vector.
  ASSERT_GE(male.size(), 4u);
  EXPECT_EQ(male.front(), "<None>");
  EXPECT_EQ(std::vector<std::string>(male.end() - 3, male.end()),
            (std::vector<std::string>{"<Create Ram Lamb Mob>", "<Create Wether Lamb Mob>", "<Create Mixed Sex Mob>"}));

  // One choice does three things: it creates the mob, makes it the males' destination, and refills
  // the list with the new mob selected.
  Choose(*frame.edtMaleMob, "<Create Wether Lamb Mob>", frame, false);
  auto* wethers = dynamic_cast<TMob*>(mating.GetWean().GetMobMale());
  ASSERT_NE(wethers, nullptr);
  EXPECT_EQ(wethers->GetName(), "Wether Lambs");
  EXPECT_EQ(wethers->GetMobClass().GetSex().GetSex(), sxWether);
  EXPECT_FALSE(wethers->GetMixedAge());
  // The mob has to be a sheep to have this figure, and the cast to a reference throws if it is
  // not.
  EXPECT_FLOAT_EQ(dynamic_cast<TSheep&>(*wethers).GetAdjustWool(), 1.5f);
  EXPECT_EQ(wethers->GetMobList(), dams.GetMobList());
  EXPECT_EQ(frame.edtMaleMob->GetText(), "Wether Lambs");
  // The list has been refilled since the choice, so the index must now stand on the new mob's
  // entry and not on the create entry that was picked.
  EXPECT_EQ(frame.edtMaleMob->GetItems()[static_cast<size_t>(frame.edtMaleMob->GetItemIndex())], "Wether Lambs");
  // Wethers are no destination of the females.
  const std::vector<std::string> female = frame.edtFemaleMob->GetItems();
  EXPECT_EQ(std::count(female.begin(), female.end(), "Wether Lambs"), 0);

  // A second one is made unique.
  Choose(*frame.edtMaleMob, "<Create Wether Lamb Mob>", frame, false);
  auto* second = dynamic_cast<TMob*>(mating.GetWean().GetMobMale());
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, wethers);
  EXPECT_NE(second->GetName(), "Wether Lambs");

  // Choosing "<None>" clears the destination.
  Choose(*frame.edtMaleMob, "<None>", frame, false);
  EXPECT_EQ(mating.GetWean().GetMobMale(), nullptr);

  // The same path for cattle, where the entry, the mob's name and its sex follow the species.
  TMating& beef = WeaningOf190(spBeef);
  TFrameWeanOut cattle;
  cattle.SetMating(&beef);
  cattle.Refresh();
  Choose(*cattle.edtMaleMob, "<Create Bull Calf Mob>", cattle, false);
  auto* bulls = dynamic_cast<TMob*>(beef.GetWean().GetMobMale());
  ASSERT_NE(bulls, nullptr);
  EXPECT_EQ(bulls->GetName(), "Bull Calves");
  EXPECT_EQ(bulls->GetMobClass().GetSex().GetSex(), sxBull);
}

TEST_F(FrameWeanOutTest, ADestinationNoLongerListedFallsBackToNoneWithoutAnUndoEntry) {
  TMating& mating = WeaningOf190();
  TMob& dams = *mating.GetAncestor<TMob>();
  TFrameWeanOut frame;
  frame.SetMating(&mating);
  frame.Refresh();
  // The dams' own mob cannot take weaned young: the list does not hold it.
  mating.GetWean().SetMobFemale(&dams);
  ASSERT_EQ(mating.GetWean().GetMobFemale(), &dams);
  // Both counts are taken after the destination was set, so they leave out the notice for that
  // change.
  const int notices = Notices();
  const int logged = Env.UndoLog().GetCount();
  frame.Refresh();
  // Index 0 is "<None>", the first entry, so the list and the weaning agree that there is no
  // destination.
  EXPECT_EQ(frame.edtFemaleMob->GetItemIndex(), 0);
  EXPECT_EQ(frame.edtFemaleMob->GetText(), "<None>");
  EXPECT_EQ(mating.GetWean().GetMobFemale(), nullptr);
  EXPECT_EQ(Env.UndoLog().GetCount(), logged);
  EXPECT_EQ(Notices(), notices + 1) << "one notice for the cleared destination, when the farm's suspension ends";

  // A second refresh finds nothing to clear and changes nothing.
  frame.Refresh();
  EXPECT_EQ(Notices(), notices + 1);

  // The clearing is recorded like any change: an undo to a moment before it brings the destination back.
  mating.GetWean().SetMobFemale(&dams);
  Farm.SaveSnapshot();
  // Undo goes back to a time, so the steps must not share one. The destination is set and the
  // snapshot saved 10 seconds before the chosen moment, and the Refresh that clears it comes 1
  // second after.
  Clock.AdvanceSeconds(10);
  const double before = Clock.Now();
  Clock.AdvanceSeconds(1);
  frame.Refresh();
  ASSERT_EQ(mating.GetWean().GetMobFemale(), nullptr);
  Clock.AdvanceSeconds(10);
  Farm.Undo(before);
  EXPECT_EQ(mating.GetWean().GetMobFemale(), &dams);
}

TEST_F(FrameWeanOutTest, TheWeaningTransferIsNamedAfterItsDestinationWithoutANoticeWhenUnchanged) {
  TMating& mating = WeaningOf190();
  TMob& dams = *mating.GetAncestor<TMob>();
  TFrameWeanOut frame;
  frame.SetMating(&mating);
  frame.Refresh();
  Choose(*frame.edtFemaleMob, "<Create Ewe Lamb Mob>", frame, true);
  auto* lambs = dynamic_cast<TMob*>(mating.GetWean().GetMobFemale());
  ASSERT_NE(lambs, nullptr);
  // The transfer is a system event, made here from the chosen destination. Looking it up before
  // this call could find nothing.
  dams.GetEvents().UpdateSystemEvents();
  TTransferOut* out = dams.GetEvents().FindWeanFemale(mating.GetWeanDate());
  ASSERT_NE(out, nullptr);
  // The transfer exists only now, so it takes a further Refresh to write the destination's name
  // into it.
  frame.Refresh();
  EXPECT_EQ(out->GetDest().GetMobPart().GetName(), "Ewe Lambs");

  // Refreshing again writes nothing: the page would otherwise refresh itself on its own notice.
  const int notices = Notices();
  frame.Refresh();
  frame.Refresh();
  EXPECT_EQ(Notices(), notices);

  // The name in force at the weaning month follows a rename.
  lambs->GetNames().SetByCode(kStartCode, "Replacement Ewe Lambs");
  frame.Refresh();
  EXPECT_EQ(out->GetDest().GetMobPart().GetName(), "Replacement Ewe Lambs");
}

TEST_F(FrameWeanOutTest, TheNumbersDialogSplitsTheActualBySex) {
  TMating& mating = WeaningOf190();
  TFrameWeanOut frame;
  frame.SetMating(&mating);
  frame.Refresh();
  TFakeDialogRunner dialogs;
  // One entry typed into the dialog. A wantActual of -2 skips the checks after the step, because
  // only half of a new pair has been typed; -1 expects no recorded total. A negative wantPct skips
  // the percentage alone.
  struct TStep {
    bool female;
    bool blank;
    int value;
    int wantActual;
    double wantPct;
  };
  // Each pair adds up to the actual and sets the female share: 40 and 60 give 100 and 40%, 27 and
  // 30 give 57 and 27 / 57 = 47.3684%. Blanking either sex clears the actual to -1 and puts the
  // share back to 50%.
  const std::vector<TStep> steps = {{true, false, 40, -2, 0}, {false, false, 60, 100, 40},
                                    {true, false, 33, -2, 0}, {false, false, 50, 83, -1},
                                    {true, false, 27, -2, 0}, {false, false, 30, 57, 47.3684},
                                    {true, true, 0, -1, 50},  {true, false, 20, -2, 0},
                                    {false, false, 20, 40, 50}, {false, true, 0, -1, 50}};
  std::string close;
  bool cancelHidden = false;
  dialogs.OnShow("TfrmWeanNum", [&] {
    TfrmWeanNum* form = ShownWeanForm<TfrmWeanNum>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->edtFemale->GetCaption(), "Ewe Lambs");
    EXPECT_EQ(form->edtMale->GetCaption(), "Ram Lambs");
    // Copied out of the form, because the checks on it run after the dialog has gone.
    close = form->btnOK->text().toStdString();
    cancelHidden = form->btnCancel->isHidden();
    for (const TStep& s : steps) {
      // Gives every entry a time of its own, as changes are recorded by time.
      Clock.AdvanceSeconds(1);
      TNumPanel& field = s.female ? *form->edtFemale : *form->edtMale;
      if (s.blank) {
        field.SetIsMissing(true);
      } else {
        field.SetAsInteger(s.value);
      }
      if (s.female) {
        form->edtFemaleValidate();
      } else {
        form->edtMaleValidate();
      }
      if (s.wantActual != -2) {
        SCOPED_TRACE(std::to_string(s.value));
        EXPECT_EQ(mating.GetWean().GetWeanNumActual(), s.wantActual);
        if (s.wantPct >= 0) {
          EXPECT_NEAR(mating.GetWean().GetPctFemale(), s.wantPct, 1e-3);
        }
        // For 33 and 50 the count of females is checked in place of the percentage, showing that
        // the typed number comes back whole from the split.
        if (s.value == 50) {
          EXPECT_EQ(mating.GetWean().GetNumFemale(), 33);
        }
        if (s.wantActual > 0) {
          EXPECT_EQ(form->edtTotal->GetText(), std::to_string(s.wantActual));
        }
      }
      if (s.value == 60) GrabWidget(*form, form->width(), form->height(), "wean_numbers_dialog");
    }
    // The last step left the actual blank. This pair makes it 100, so there is something to find
    // after closing.
    form->edtFemale->SetAsInteger(40);
    form->edtFemaleValidate();
    form->edtMale->SetAsInteger(60);
    form->edtMaleValidate();
  });
  // The dialog is answered with Cancel on purpose: its Cancel button is hidden, and closing it
  // this way must keep the entries.
  dialogs.Answer("TfrmWeanNum", TModalResult::mrCancel);
  frame.edtWeanNumEllipsisClick();
  EXPECT_EQ(close, "Close");
  EXPECT_TRUE(cancelHidden);
  // Closing keeps what was typed.
  EXPECT_EQ(mating.GetWean().GetWeanNumActual(), 100);
  EXPECT_EQ(frame.edtActualWeanNum->GetText(), "100");

  // A locked plan: nothing can be typed.
  mating.GetAncestor<TPlan>()->SetLocked(true);
  // Starts as false, so the test also fails if the dialog is never shown and the callback does not
  // run.
  bool readOnly = false;
  dialogs.OnShow("TfrmWeanNum", [&] {
    TfrmWeanNum* form = ShownWeanForm<TfrmWeanNum>();
    readOnly = form->edtFemale->GetReadOnly() && form->edtMale->GetReadOnly();
  });
  dialogs.Answer("TfrmWeanNum", TModalResult::mrCancel);
  TfrmWeanNum::ShowFor(mating, 100, 100);
  EXPECT_TRUE(readOnly);
}

TEST_F(FrameWeanOutTest, TheWeightsDialogWritesOnlyChangedWeightsAndCancelTakesThemBack) {
  TMating& mating = WeaningOf190();
  TMateWean& wean = mating.GetWean();
  // Only the male weight is recorded, so the dialog opens with one actual weight and one still
  // missing.
  wean.SetWtMaleActual(33);
  TFrameWeanOut frame;
  frame.SetMating(&mating);
  frame.Refresh();
  // Separates the set-up from the moment the dialog is shown.
  Clock.AdvanceSeconds(5);
  TFakeDialogRunner dialogs;
  std::string shownMale;
  dialogs.OnShow("TfrmWeanWt", [&] {
    TfrmWeanWt* form = ShownWeanForm<TfrmWeanWt>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->GetActual());
    shownMale = form->edtMale->GetText();
    Clock.AdvanceSeconds(1);
    // A weight left as shown writes nothing: the female's stays unrecorded, the male's as it was.
    ASSERT_LT(wean.GetWtFemaleActual(), 0);
    // Validating without typing imitates leaving the field. The weight on show must not be stored
    // as if it had been entered.
    form->edtFemaleValidate();
    EXPECT_LT(wean.GetWtFemaleActual(), 0);
    form->edtMaleValidate();
    form->edtFemale->SetValue(29.5f);
    form->edtFemaleValidate();
    EXPECT_FLOAT_EQ(wean.GetWtFemaleActual(), 29.5f);
    GrabWidget(*form, form->width(), form->height(), "wean_weights_dialog");
    form->btnOKClick();
  });
  dialogs.Answer("TfrmWeanWt", TModalResult::mrOK);
  const float userFemale = wean.GetWtFemaleUser();
  // True opens the dialog on the actual weights and false on the overrides, which GetActual
  // confirms inside each callback.
  frame.edtWeanWtEllipsisClick(true);
  EXPECT_EQ(shownMale, "33.0");
  EXPECT_FLOAT_EQ(wean.GetWtFemaleActual(), 29.5f);
  EXPECT_FLOAT_EQ(wean.GetWtMaleActual(), 33);
  EXPECT_FLOAT_EQ(wean.GetWtFemaleUser(), userFemale) << "the actual dialog writes no override";

  // The override weights, cancelled: the weaning goes back to the moment of showing.
  Clock.AdvanceSeconds(5);
  const float maleUser = wean.GetWtMaleUser();
  dialogs.OnShow("TfrmWeanWt", [&] {
    TfrmWeanWt* form = ShownWeanForm<TfrmWeanWt>();
    EXPECT_FALSE(form->GetActual());
    EXPECT_FALSE(form->btnCancel->isHidden());
    // Without this second the edit would share its time with the showing, and going back to that
    // moment could not tell the two apart.
    Clock.AdvanceSeconds(1);
    const float femaleUser = wean.GetWtFemaleUser();
    form->edtFemaleValidate();
    EXPECT_FLOAT_EQ(wean.GetWtFemaleUser(), femaleUser) << "the override left as shown";
    form->edtMale->SetValue(41);
    form->edtMaleValidate();
    EXPECT_FLOAT_EQ(wean.GetWtMaleUser(), 41);
    form->btnCancelClick();
  });
  dialogs.Answer("TfrmWeanWt", TModalResult::mrCancel);
  frame.edtWeanWtEllipsisClick(false);
  EXPECT_FLOAT_EQ(wean.GetWtMaleUser(), maleUser);
  EXPECT_FLOAT_EQ(wean.GetWtFemaleActual(), 29.5f);
}

TEST_F(FrameWeanOutTest, TheDialogsOpenBesideTheOverrideColumnAndStayOnTheScreen) {
  TMating& mating = WeaningOf190();
  TFrameWeanOut frame;
  frame.SetMating(&mating);
  frame.Refresh();
  // Moved away from the screen's corner, so a position taken inside the frame and one on the
  // screen cannot agree by chance.
  frame.move(40, 30);
  frame.show();
  TFakeDialogRunner dialogs;
  QRect numbers, weights;
  // Read during the showing, since the form is there to be found only while the dialog is open.
  dialogs.OnShow("TfrmWeanNum", [&] { numbers = ShownWeanForm<TfrmWeanNum>()->geometry(); });
  dialogs.OnShow("TfrmWeanWt", [&] { weights = ShownWeanForm<TfrmWeanWt>()->geometry(); });
  // One answer for each showing below: two of the numbers dialog and three of the weights dialog.
  // A further showing needs another entry here.
  for (const char* form : {"TfrmWeanNum", "TfrmWeanWt", "TfrmWeanWt", "TfrmWeanNum", "TfrmWeanWt"})
    dialogs.Answer(form, TModalResult::mrOK);

  // The top-left corner at the override percentage's width into the override number or weight.
  const int across = frame.edtUserWeanPct->width();
  frame.edtWeanNumEllipsisClick();
  EXPECT_EQ(numbers.topLeft(), frame.edtUserWeanNum->mapToGlobal(QPoint(across, 0)));
  frame.edtWeanWtEllipsisClick(false);
  EXPECT_EQ(weights.topLeft(), frame.edtUserWeanWt->mapToGlobal(QPoint(across, 0)));
  // The same place is expected as for the overrides: the dialog is placed by the override weight
  // even when the actual one is edited.
  frame.edtWeanWtEllipsisClick(true);
  EXPECT_EQ(weights.topLeft(), frame.edtUserWeanWt->mapToGlobal(QPoint(across, 0))) << "from the actual weight too";

  // A dialog that would reach past the screen's right or bottom edge is pulled back onto it.
  const TFakeScreen small(800, 600);
  // From (790, 590) the dialog would pass both edges, so both coordinates are pulled back.
  TfrmWeanNum::ShowFor(mating, 790, 590);
  EXPECT_EQ(numbers.topLeft(), QPoint(800 - numbers.width(), 600 - numbers.height()));
  // From (700, 20) only the right edge is passed, so x moves and y stays at 20.
  TfrmWeanWt::ShowFor(mating, false, 700, 20);
  EXPECT_EQ(weights.topLeft(), QPoint(800 - weights.width(), 20));
}

TEST_F(FrameWeanOutTest, RendersFullAndTwoColumnForms) {
  TMating& mating = WeaningOf190();
  // Gives the override column a figure of its own, so the full form is drawn with an entry in
  // force.
  mating.GetWean().SetWeanPctUser(110);
  TFrameWeanOut full;
  full.SetMating(&mating);
  full.SetHighlight(true);
  full.Refresh();
  const QImage image = GrabWidget(full, 388, 173, "wean_stage_full");
  EXPECT_EQ(PixelAt(image, 120, 100), kHighlight);
  // Counting dark pixels within the list's rectangle shows that it was painted, without depending
  // on the exact shape of the text.
  EXPECT_GT(CountDarkPixels(image, full.edtFemaleMob->geometry(), 80), 20) << "the female list is drawn";
  EXPECT_FALSE(full.edtUserWeanPct->isHidden());
}

TEST_F(FrameWeanOutTest, TheWeaningEditorKeepsAValueTypedBeforeTheSelectionMoves) {
  TMating& mating = WeaningOf190();
  TMob& mob = *mating.GetAncestor<TMob>();
  // A weaning event of the event views, which the system events do not make.
  auto& wean = *static_cast<TWeanOut*>(mob.GetEvents().AddEvent(&TWeanOut::ClassInfo()));
  // The event was added by hand, so it has to be tied to its mating before the editor selects it
  // and shows that mating's weaning.
  wean.Mating = &mating;
  // Although this is false, the stage's date must still accept typing. The days to weaning are
  // read-only, as the checks below show.
  wean.CanEditDate = false;
  wean.SetEventDate(mating.GetWeanDate());
  TFrameWeanOutEvent editor;
  editor.SetSelObject(&wean);
  EXPECT_EQ(editor.PanelBack->height(), 224);
  EXPECT_EQ(editor.Stage().height(), 168);
  EXPECT_EQ(editor.Stage().y(), 50);
  EXPECT_EQ(editor.Stage().Bevel2->width(), 317);
  EXPECT_TRUE(editor.Stage().GetSimpleMode());
  EXPECT_FALSE(editor.Stage().edtDate->GetReadOnly()) << "the weaning date is typed here";
  EXPECT_TRUE(editor.Stage().edtWeanDays->GetReadOnly());
  editor.resize(400, 300);
  // The field can take the focus only in a shown and active window, and processEvents lets Qt
  // deliver the activation. The assertion stops the test if the focus did not arrive.
  editor.show();
  editor.activateWindow();
  TNumPanel& actual = *editor.Stage().edtActualWeanNum;
  actual.SetFocus();
  QApplication::processEvents();
  ASSERT_TRUE(actual.Focused());
  // Changes the text without leaving the field, so nothing has validated it yet. TidyUp has to
  // store the 187 before the selection moves on.
  actual.Edit().setText(QStringLiteral("187"));
  editor.TidyUp();
  EXPECT_EQ(mating.GetWean().GetWeanNumActual(), 187);
  GrabWidget(editor, 369, 300, "wean_event_editor");
  ExpectFieldsInsideTheStage(editor.Stage());
}

TEST(EventEditorRegistryTest, EveryEventKindWithAnEditorHasIt) {
  // Indexed by event type, so the order of the names is the order of the types, and nullptr means
  // the type has no editor. Several editors serve two types: TFrameBirthEvent stands at 9 and 14,
  // TFrameInitial at 16 and 31. A new type has to be entered at its own index.
  const char* const kWant[kMobEventTypeCount] = {
      "TFrameSale", "TFramePurchase", "TFrameShear", "TFrameDeath", nullptr, nullptr, "TFrameWeanIn",
      "TFrameWeanOutEvent", "TFrameMateEvent", "TFrameBirthEvent", "TFrameScanEvent", "TFrameTransferOut",
      "TFrameTransferIn", "TFrameWeight", "TFrameBirthEvent", "TFrameVelvet", "TFrameInitial", "TFrameFinal",
      "TFrameMgteEvent", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "TFrameAdjust", "TFrameLost",
      "TFrameFound", "TFrameBirth3", "TFrameBirth4", "TFrameTail", "TFrameInitial", "TFrameFinal", "TFrameShedMove",
      "TFrameUnitMove2", nullptr};
  for (int type = 0; type < kMobEventTypeCount; ++type) {
    SCOPED_TRACE(type);
    const TViewFrameClass* editor = GetEventEditors().Find(type);
    if (!kWant[type]) {
      // A type without an editor must give null. An editor registered for it by mistake fails
      // here.
      EXPECT_EQ(editor, nullptr);
    } else {
      // An assertion and not an expectation, as the next line reads through the pointer. A missing
      // editor therefore ends the test, and later types go unchecked.
      ASSERT_NE(editor, nullptr);
      // Wrapping the wanted name in std::string makes this a comparison of the text and not of two
      // pointers.
      EXPECT_EQ(editor->Name, std::string(kWant[type]));
    }
  }
}
