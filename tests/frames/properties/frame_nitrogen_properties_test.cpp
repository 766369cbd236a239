// The nitrogen sheet: the fields of an application, the total amount that sets the rate, the fertiliser list, the
// date range, the edits that mark an application actual, the comment, the locked sheet and the paddock dialog.
#include "frames/properties/frame_nitrogen_properties.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "common/day_number.h"
#include "platform/canvas/system_colors.h"
#include "common/series/missing_single.h"
#include "controls/base/bevel_panel.h"
#include "controls/fields/date_panel.h"
#include "controls/fields/edit_panel.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "frames/paddocks/frm_paddock_select.h"
#include "frames/paddocks/paddock_select.h"
#include "frames/title/frame_title.h"
#include "model/calendar/calendar.h"
#include "model/core/farm_data.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_pointer_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/dialog/dialog_runner.h"
#include "platform/window/qt/qt_form_window.h"
#include "support/qt/widget_grab.h"
#include "frames/properties/property_scene.h"

namespace {

// Dates are compared with EXPECT_EQ throughout. Whole-day numbers are exact in a double, so no
// tolerance is needed.
double NDay(int AYear, int AMonth, int ADay) { return EncodeDate(AYear, AMonth, ADay); }

// Plays the user's part in the paddock dialog (found among the top-level widgets): OnShow acts on it and answers.
class TNitrogenPaddockRunner : public TDialogRunner {
public:
  // Registers this object as the dialog runner for as long as it lives. The destructor clears the
  // registration, so a copy going out of scope would unregister the runner still in use; hence the
  // deleted copy operations.
  TNitrogenPaddockRunner() { SetDialogRunner(this); }
  ~TNitrogenPaddockRunner() override { SetDialogRunner(nullptr); }
  TNitrogenPaddockRunner(const TNitrogenPaddockRunner&) = delete;
  TNitrogenPaddockRunner& operator=(const TNitrogenPaddockRunner&) = delete;

  // The function passed as second argument is left uncalled, so no modal loop waits for a user and
  // the answer comes from OnShow. The form must already exist as a top-level widget when this
  // runs.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    // Recorded before the search, so a dialog is noted even if no form is found or OnShow is
    // empty.
    Shown.push_back(AClassName);
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* form = dynamic_cast<TfrmPaddockSelect*>(widget); form && OnShow) return OnShow(*form);
    // Reached when no paddock form exists or OnShow is unset: a test that prepared no answer gets
    // a cancelled dialog.
    return TModalResult::mrCancel;
  }

  // Stays set after a showing, so a later dialog replays the same actions until a test assigns
  // another function.
  std::function<TModalResult(TfrmPaddockSelect&)> OnShow;
  std::vector<std::string> Shown;
};

// The property pages' Hill Farm (run July 2025 to June 2026) whose block "River Flats" (60 ha) holds the urea
// application "N 1": 20 ha at 30 kgN/ha from 1 September 2025 for 42 days, 10 kgDM/kgN.
class FrameNitrogenPropertiesTest : public ::testing::Test {
protected:
  // Block is a reference and must be bound in the initialiser list, which works because S is
  // declared, and so built, before it. The body then fills the application before Show() puts it
  // on the sheet.
  FrameNitrogenPropertiesTest() : Block(*S.Plan().GetPastoralBlocks().GetBlock(0)) {
    Nitrogen = static_cast<TNitrogen*>(Block.GetNitrogen().AddItem());
    Nitrogen->SetName("N 1");
    Nitrogen->SetDate1(NDay(2025, 9, 1));
    Nitrogen->SetDays(42);
    Nitrogen->SetArea(20);
    Nitrogen->SetRate(30);
    Nitrogen->SetResponse(10);
    Nitrogen->SetFertType(ftUrea);
    Nitrogen->ResolvePaddocks();
    Show();
  }
  // The fertiliser test turns diagnostic mode on for one of its rows. The destructor body runs
  // before the members are destroyed, so S can still be used to turn it off.
  ~FrameNitrogenPropertiesTest() override { S.Env.Set().GetFeatures().Diagnostic().SetActive(false); }

  // Fills the fields again from the application. Tests that change the model, the lock or
  // diagnostic mode directly call this before they read the sheet.
  void Show() {
    Sheet.SetSelObject(Nitrogen);
    Sheet.Refresh();
  }
  // The areas give every choice of paddocks its own total: B and C make 7.5 ha, A and B 6 ha, A
  // and C 5.5 ha. The order of adding is also the order of the tile indexes, so 0 is A and 2 is C.
  void AddPaddocks() {
    const struct {
      const char* name;
      float area;
    } kPaddocks[] = {{"A", 2}, {"B", 4}, {"C", 3.5f}};
    for (const auto& p : kPaddocks) {
      auto& paddock = *static_cast<TPaddock*>(Block.GetPaddocks().AddItem());
      paddock.SetName(p.name);
      paddock.SetArea(p.area);
    }
  }
  // Selects the tiles of these indexes (and no other) and presses OK.
  void ChooseOK(std::vector<int> ATiles) {
    // The tiles are captured by value because the function is stored in Runner and outlives this
    // call. Deselecting first is needed because the dialog opens with the application's present
    // paddocks already selected.
    Runner.OnShow = [ATiles](TfrmPaddockSelect& AForm) {
      AForm.Map().DeselectAll();
      for (int i : ATiles) AForm.Map().GetItem(i).SetSelected(true);
      AForm.btnOKClick();
      return TModalResult::mrOK;
    };
    // The runner answers within this call, so when it returns the choice has been applied and can
    // be checked.
    Sheet.edtAreaEllipsisClick();
  }
  // Names come in the list's own order, so a comparison with the result checks the order as well
  // as the membership.
  std::vector<std::string> Paddocks() const {
    std::vector<std::string> names;
    const TPaddockPointerList& list = Nitrogen->GetPaddockList();
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetPaddock(i)->GetName());
    return names;
  }
  // Joins the newest entry as "action|element|operand". The log must hold at least one entry,
  // since an empty one would ask for index -1.
  std::string LastUndo() {
    const TUndoLogItem& item = *S.Env.UndoLog().GetItem(S.Env.UndoLog().GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }

  // The order of these members matters: Block refers into S, and Sheet comes last so that it is
  // destroyed first, while the runner and the farm it shows still exist.
  TPropertyScene S;
  TPastoralBlock& Block;
  TNitrogen* Nitrogen = nullptr;
  TNitrogenPaddockRunner Runner;
  TFrameNitrogenProperties Sheet;
};

}  // namespace

TEST_F(FrameNitrogenPropertiesTest, FieldsReadTheApplication) {
  EXPECT_EQ(Sheet.Title().GetPageName(), "Nitrogen Properties");
  EXPECT_EQ(Sheet.Title().UID, 327);
  EXPECT_TRUE(Sheet.GetMiniature());
  EXPECT_FALSE(Sheet.GetPaddockMode());
  // isHidden() reports an explicit hide even though the sheet itself is not on screen. isVisible()
  // would be false for every child here and prove nothing.
  EXPECT_TRUE(Sheet.FPaddockSelect1->isHidden());
  EXPECT_TRUE(Sheet.cbxActual->isHidden());
  EXPECT_TRUE(Sheet.pnlHeader->isHidden());
  EXPECT_EQ(Sheet.lblEventHeader->text().toStdString(), Nitrogen->GetDisplayName());
  EXPECT_EQ(Sheet.lblEventBlock->text().toStdString(), Block.GetDisplayName());
  EXPECT_EQ(Sheet.edtName->GetText(), "N 1");
  EXPECT_EQ(Sheet.edtDate->GetDate(), NDay(2025, 9, 1));
  EXPECT_EQ(Sheet.edtRate->GetText(), "30.0");
  EXPECT_EQ(Sheet.edtRate->GetSuffix(), "kgN/ha");
  EXPECT_EQ(Sheet.edtResponse->GetText(), "10");
  EXPECT_EQ(Sheet.edtDuration->GetAsInteger(), 42);
  EXPECT_EQ(Sheet.cbxFertType->GetCaption(), "Fertiliser ");
  EXPECT_EQ(Sheet.edtArea->GetText(), "20.0");
  EXPECT_EQ(Sheet.edtBlockArea->GetText(), "60.0");
  EXPECT_TRUE(Sheet.edtBlockArea->GetReadOnly());
  // 20 ha at 30 kgN/ha is 600 kg, shown without decimals, while rate and area show one.
  EXPECT_EQ(Sheet.edtAmount->GetText(), "600");
  EXPECT_TRUE(Sheet.cbxCostApplies->isChecked()) << "dated within the run";
  EXPECT_FALSE(Sheet.cbxCostApplies->isEnabled());
  EXPECT_EQ(Sheet.edtModelCost->GetCaption(), "Total Cost $");
  EXPECT_TRUE(Sheet.edtModelCost->GetReadOnly());
  EXPECT_EQ(Sheet.lblModel->text().toStdString(), "Model");
  EXPECT_EQ(Sheet.lblActual->text().toStdString(), "Actual");
  EXPECT_TRUE(Sheet.edtActualCost->GetText().empty());
  // The normal colour is checked first, so the red below is known to come from the noughts.
  EXPECT_EQ(Sheet.edtRate->GetFieldFont().Color, clWindowText);

  // A nought rate or area shows in red.
  Nitrogen->SetRate(0);
  Nitrogen->SetArea(0);
  Show();
  EXPECT_EQ(Sheet.edtRate->GetFieldFont().Color, clRed);
  EXPECT_EQ(Sheet.edtArea->GetFieldFont().Color, clRed);

  const QImage image = GrabWidget(Sheet, 400, 280, "nitrogen_properties");
  // QRect::bottom() is the last row inside the rectangle, so the probes below hit the header's
  // face, its light top row and its dark bottom row.
  const QRect header(Sheet.pnlEventHeader->mapTo(&Sheet, QPoint(0, 0)), Sheet.pnlEventHeader->size());
  EXPECT_EQ(PixelAt(image, header.left() + 2, header.top() + 2), QColor(224, 224, 224));
  EXPECT_EQ(PixelAt(image, header.left() + 60, header.top()), QColor(233, 233, 233));
  EXPECT_EQ(PixelAt(image, header.left() + 60, header.bottom()), QColor(157, 157, 157));
  const QPoint name = Sheet.edtName->mapTo(&Sheet, QPoint(Sheet.edtName->width() - 10, 10));
  EXPECT_EQ(PixelAt(image, name.x(), name.y()), QColor(Qt::white)) << "an open field";
}

// The earliest date is the earlier of two: six months before the run, 1 January 2025 for a July
// 2025 start, and the application's own date. The latest is the run's last day.
TEST_F(FrameNitrogenPropertiesTest, TheDateRangeReachesBackToTheApplication) {
  EXPECT_EQ(Sheet.edtDate->GetMin(), NDay(2025, 1, 1)) << "six months before the run";
  EXPECT_EQ(Sheet.edtDate->GetMax(), NDay(2026, 6, 30));
  // This lies before 1 January 2025, so the minimum has to move back for the field to hold the
  // date unchanged.
  Nitrogen->SetDate1(NDay(2024, 11, 1));
  Show();
  EXPECT_EQ(Sheet.edtDate->GetMin(), NDay(2024, 11, 1));
  EXPECT_EQ(Sheet.edtDate->GetDate(), NDay(2024, 11, 1));
  EXPECT_EQ(Nitrogen->GetDate1(), NDay(2024, 11, 1)) << "filling the field writes nothing";
  EXPECT_FALSE(Sheet.cbxCostApplies->isChecked()) << "before the run";
  EXPECT_FLOAT_EQ(Sheet.edtModelCost->GetValue(), 0) << "no cost before the run";

  // An edit takes two steps here: the setter puts the value in the field, and Validate() passes it
  // on to the application.
  Sheet.edtDate->SetDate(NDay(2025, 10, 5));
  Sheet.edtDate->Validate();
  EXPECT_EQ(Nitrogen->GetDate1(), NDay(2025, 10, 5));
}

// Over 5 ha, 200 kg gives 200 / 5 = 40 kgN/ha. With no area there is nothing to divide by, so the
// rate stays at 30.
TEST_F(FrameNitrogenPropertiesTest, ATotalAmountSetsTheRateOnlyOverAnArea) {
  const struct {
    const char* name;
    float area;
    float rate;
  } kCases[] = {{"on 5 ha", 5, 40}, {"on no area", 0, 30}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Set in each row because the first one leaves the rate at 40, which would hide whether the
    // second row kept it.
    Nitrogen->SetRate(30);
    Nitrogen->SetArea(c.area);
    Show();
    Sheet.edtAmount->SetValue(200);
    Sheet.edtAmount->Validate();
    EXPECT_FLOAT_EQ(Nitrogen->GetRate(), c.rate);
    // Read without another Show(): the sheet updates its rate field itself after the amount is
    // validated.
    EXPECT_FLOAT_EQ(Sheet.edtRate->GetValue(), c.rate);
  }
}

TEST_F(FrameNitrogenPropertiesTest, TheFertiliserListHasAnEmptyItemOnlyWhenUnassignedOrDiagnostic) {
  using TItems = std::vector<std::string>;
  // "choose" is an index into the list as shown, so the empty item shifts it by one: 0 is Urea in
  // the short list but unassigned in the long one. The last row picks index 2 of a two-item list,
  // which must leave the stored type alone.
  const struct {
    const char* name;
    TFertType type;
    bool diagnostic;
    TItems items;
    std::string shown;
    int choose;
    TFertType stored;
  } kCases[] = {
      {"urea", ftUrea, false, {"Urea", "Other"}, "Urea", 1, ftOther},
      {"other", ftOther, false, {"Urea", "Other"}, "Other", 0, ftUrea},
      {"unassigned", ftUnassigned, false, {"", "Urea", "Other"}, "", 2, ftOther},
      {"urea, diagnostic", ftUrea, true, {"", "Urea", "Other"}, "Urea", 0, ftUnassigned},
      {"outside the list", ftUrea, false, {"Urea", "Other"}, "Urea", 2, ftUrea},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Set before Show(), which fills the list, and set in every row so that none inherits the mode
    // of the one before.
    S.Env.Set().GetFeatures().Diagnostic().SetActive(c.diagnostic);
    Nitrogen->SetFertType(c.type);
    Show();
    EXPECT_EQ(Sheet.cbxFertType->GetItems(), c.items);
    EXPECT_EQ(Sheet.cbxFertType->GetText(), c.shown);
    Sheet.cbxFertType->SetItemIndex(c.choose);
    Sheet.cbxFertTypeValidate();
    EXPECT_EQ(Nitrogen->GetFertType(), c.stored);
  }
}

TEST_F(FrameNitrogenPropertiesTest, ValueEditsMarkAPastApplicationActualAndOtherEditsDoNot) {
  S.Farm.GetCalendar().SetMonitoring(true);
  // With November 2025 current, the application is past: 42 days from 1 September end in
  // mid-October. The later start and the 50 days set below still end before November.
  S.Farm.GetCalendar().SetCurrent1Code(202511);
  // The rows run in order on one application and their edits add up; the loop resets just the
  // actual flag. Reordering them changes the values checked after the loop.
  const struct {
    const char* name;
    std::function<void(TFrameNitrogenProperties&)> edit;
    bool actual;
  } kCases[] = {
      {"name", [](TFrameNitrogenProperties& A) { A.edtName->SetText("Spring N"); A.edtName->Validate(); }, false},
      {"date", [](TFrameNitrogenProperties& A) { A.edtDate->SetDate(NDay(2025, 9, 3)); A.edtDate->Validate(); },
       false},
      {"area", [](TFrameNitrogenProperties& A) { A.edtArea->SetValue(25); A.edtArea->Validate(); }, false},
      {"fertiliser", [](TFrameNitrogenProperties& A) { A.cbxFertType->SetItemIndex(1); A.cbxFertTypeValidate(); },
       false},
      {"rate", [](TFrameNitrogenProperties& A) { A.edtRate->SetValue(35); A.edtRate->Validate(); }, true},
      {"response", [](TFrameNitrogenProperties& A) { A.edtResponse->SetValue(12); A.edtResponse->Validate(); },
       true},
      {"duration", [](TFrameNitrogenProperties& A) { A.edtDuration->SetValue(50); A.edtDuration->Validate(); },
       true},
      {"amount", [](TFrameNitrogenProperties& A) { A.edtAmount->SetValue(700); A.edtAmount->Validate(); }, true},
      {"actual cost", [](TFrameNitrogenProperties& A) { A.edtActualCost->SetValue(900); A.edtActualCost->Validate(); },
       true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Cleared each time, otherwise a row that expects false would fail after one that set the
    // flag.
    Nitrogen->SetActual(false);
    Show();
    c.edit(Sheet);
    EXPECT_EQ(Nitrogen->GetActual(), c.actual);
  }
  EXPECT_EQ(Nitrogen->GetName(), "Spring N");
  EXPECT_FLOAT_EQ(Nitrogen->GetResponse(), 12);
  EXPECT_EQ(Nitrogen->GetDays(), 50);
  EXPECT_FLOAT_EQ(Nitrogen->GetArea(), 25);
  // The amount row comes after the area and rate rows: 700 kg over the 25 ha set earlier gives 28,
  // which replaces the 35 typed as a rate.
  EXPECT_FLOAT_EQ(Nitrogen->GetRate(), 28);
  EXPECT_FALSE(Nitrogen->GetActualCost().GetMissing());
  EXPECT_FLOAT_EQ(Nitrogen->GetActualCost().GetValue(), 900);

  // Emptied, the actual cost is missing again.
  Sheet.edtActualCost->SetIsMissing(true);
  Sheet.edtActualCost->Validate();
  EXPECT_TRUE(Nitrogen->GetActualCost().GetMissing());
  EXPECT_TRUE(Sheet.edtActualCost->GetText().empty());
}

TEST_F(FrameNitrogenPropertiesTest, TheCommentIsWrittenWhenLeftOrTidiedUpOnlyWhenTyped) {
  Nitrogen->SetComment("old");
  Show();
  EXPECT_EQ(Sheet.edtComment->toPlainText().toStdString(), "old");
  // The model changes without a Show(), so the editor still holds "old". A tidy-up that wrote
  // regardless would put "old" back; filling the editor must therefore not count as typing.
  Nitrogen->SetComment("elsewhere");
  Sheet.TidyUp();
  EXPECT_EQ(Nitrogen->GetComment(), "elsewhere") << "not typed into";

  Show();
  // Stands in for typing: setPlainText() emits textChanged as a key press would. The text stays in
  // the editor until the exit below.
  Sheet.edtComment->setPlainText("split dressing");
  EXPECT_EQ(Nitrogen->GetComment(), "elsewhere");
  Sheet.edtCommentExit();
  EXPECT_EQ(Nitrogen->GetComment(), "split dressing");
  // Written once: a second exit or a tidy-up after it writes nothing over a later change.
  Nitrogen->SetComment("later");
  Sheet.edtCommentExit();
  Sheet.TidyUp();
  EXPECT_EQ(Nitrogen->GetComment(), "later");

  // New typing after a write counts again, and this time the tidy-up alone has to store it, with
  // no exit before it.
  Sheet.edtComment->setPlainText("second dressing");
  Sheet.TidyUp();
  EXPECT_EQ(Nitrogen->GetComment(), "second dressing");
}

TEST_F(FrameNitrogenPropertiesTest, ALockedSheetTakesNoInput) {
  Sheet.SetLocked(true);
  Show();
  // The list type is spelled out because the fields are of different classes and a bare braced
  // list could not deduce one. Block area and model cost are left out, being read-only on an
  // unlocked sheet too.
  for (TEditPanel* field : std::initializer_list<TEditPanel*>{Sheet.edtName, Sheet.edtDate, Sheet.edtRate,
                                                              Sheet.edtResponse, Sheet.edtDuration, Sheet.edtArea,
                                                              Sheet.edtAmount, Sheet.edtActualCost})
    EXPECT_TRUE(field->GetReadOnly()) << field->GetCaption();
  EXPECT_FALSE(Sheet.cbxFertType->GetEnabled());
  EXPECT_TRUE(Sheet.edtComment->isReadOnly());
  const QImage image = GrabWidget(Sheet, 400, 280, "nitrogen_properties_locked");
  // The same spot is white on the unlocked sheet, so the colour here shows the lock and not the
  // field's usual look.
  const QPoint name = Sheet.edtName->mapTo(&Sheet, QPoint(Sheet.edtName->width() - 10, 10));
  EXPECT_EQ(PixelAt(image, name.x(), name.y()), QColor(255, 255, 224)) << "a read-only field";
  const QPoint comment = Sheet.edtComment->mapTo(&Sheet, QPoint(20, 17));
  EXPECT_NE(PixelAt(image, comment.x(), comment.y()), QColor(Qt::white)) << "the button face";
}

TEST_F(FrameNitrogenPropertiesTest, ThePaddockDialogSetsThePaddocksAreaAndPlace) {
  EXPECT_FALSE(Sheet.edtArea->GetEllipsis()) << "a block without paddocks";
  AddPaddocks();
  Show();
  EXPECT_TRUE(Sheet.edtArea->GetEllipsis());
  // Having paddocks in the block is not enough to close the field: until some are chosen, the area
  // can still be typed.
  EXPECT_FALSE(Sheet.edtArea->GetReadOnly());

  // Both rows make the same choice and expect the same result on the application; they differ in
  // the activity list, which stays empty without a cloud model.
  const struct {
    const char* name;
    bool cloudModel;
    std::vector<int32_t> activities;
  } kCases[] = {{"no cloud model", false, {}}, {"a cloud model", true, {113}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Undoes what the previous row chose. Otherwise the second row would start with B and C in
    // place and would pass even if the dialog changed nothing.
    Nitrogen->GetPaddockList().Clear();
    Nitrogen->SetMapPos1(0);
    Nitrogen->SetArea(20);
    Show();
    S.Cloud.HasModel = c.cloudModel;
    // Cleared after Show() and just before the dialog, so the list compared below holds what the
    // dialog caused.
    S.Cloud.Activities.clear();
    const int entries = S.Env.UndoLog().GetCount();
    ChooseOK({1, 2});
    EXPECT_EQ(Runner.Shown.back(), "TfrmPaddockSelect");
    EXPECT_EQ(S.Env.UndoLog().GetCount(), entries + 1);
    EXPECT_EQ(LastUndo(), "Edit|Paddocks|N 1");
    EXPECT_EQ(Paddocks(), (std::vector<std::string>{"B", "C"}));
    EXPECT_FLOAT_EQ(Nitrogen->GetMapPos1(), Nitrogen->GetPaddockList().GetYPos());
    // The line above compares the place with the paddock list's own answer; this one pins the
    // number. B and C start 2 ha down, which matches the area of A, and 4 + 3.5 ha give the 7.5
    // below.
    EXPECT_FLOAT_EQ(Nitrogen->GetMapPos1(), 2);
    EXPECT_FLOAT_EQ(Nitrogen->GetArea(), 7.5f);
    EXPECT_EQ(S.Cloud.Activities, c.activities);
    EXPECT_EQ(Sheet.edtArea->GetText(), "7.5");
    EXPECT_TRUE(Sheet.edtArea->GetReadOnly()) << "the paddocks give the area";
  }

  // Cancel: the tiles chosen in the dialog change nothing and leave no undo entry.
  const int entries = S.Env.UndoLog().GetCount();
  std::vector<bool> preselected;
  std::string title;
  // Captures by reference, which holds because the dialog runs inside this test while the locals
  // live. It notes the selection before touching it, then adds A, which would make 9.5 ha if a
  // cancelled choice leaked through.
  Runner.OnShow = [&](TfrmPaddockSelect& AForm) {
    title = AForm.windowTitle().toStdString();
    for (int i = 0; i < AForm.Map().Count(); ++i) preselected.push_back(AForm.Map().GetItem(i).GetSelected());
    // Gives the form a size of its own, to be looked for in the stored settings at the end.
    AForm.setGeometry(120, 90, 520, 410);
    AForm.Map().GetItem(0).SetSelected(true);
    AForm.btnCancelClick();
    return TModalResult::mrCancel;
  };
  Sheet.edtAreaEllipsisClick();
  EXPECT_EQ(title, "Paddocks for N 1");
  EXPECT_EQ(preselected, (std::vector<bool>{false, true, true}));
  EXPECT_EQ(Paddocks(), (std::vector<std::string>{"B", "C"}));
  EXPECT_FLOAT_EQ(Nitrogen->GetArea(), 7.5f);
  EXPECT_EQ(S.Env.UndoLog().GetCount(), entries);

  // The dialog's size is kept under "PaddockMap".
  QWidget other;
  TQtFormWindow window(other);
  // Loaded into an unrelated widget, so the size can come from the stored settings alone and not
  // from the dialog. It also shows that cancelling keeps the size.
  GetPersist().LoadForm(window, "PaddockMap");
  EXPECT_EQ(window.Bounds().Width, 520);
  EXPECT_EQ(window.Bounds().Height, 410);
}
