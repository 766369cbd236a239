/*
 * Tests the picker that lists the paddocks of a crop or nitrogen application and opens the dialog
 * to change them. Picker.Click reaches the dialog runner, whose OnShow callback plays the user: it
 * marks tiles, ends the form and returns the modal result. After OK the picker writes the choice
 * to the event, adds an undo entry, logs a cloud activity and updates its captions; after a cancel
 * it leaves all of these alone.
 */
#include "frames/paddocks/paddock_select.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/menu_panel/menu_panel.h"
#include "frames/paddocks/frm_paddock_select.h"
#include "model/core/plan.h"
#include "model/feed/crop.h"
#include "model/feed/crop_list.h"
#include "model/land/nitrogen.h"
#include "model/land/nitrogen_list.h"
#include "model/land/paddock.h"
#include "model/land/paddock_list.h"
#include "model/land/paddock_pointer_list.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/window/qt/qt_form_window.h"
#include "support/fake_farm_cloud_link.h"
#include "support/navigator_farm.h"
#include "support/qt/widget_grab.h"
#include "../pages/page_scene.h"

namespace {

// Plays the user's part in the paddock dialog: AOnShow acts on it and answers.
class TPaddockDialogRunner : public TDialogRunner {
public:
  // The runner registers itself for its own lifetime. A copy would clear the registration when
  // destroyed while the first was still in use, so copying is deleted.
  TPaddockDialogRunner() { SetDialogRunner(this); }
  ~TPaddockDialogRunner() override { SetDialogRunner(nullptr); }
  TPaddockDialogRunner(const TPaddockDialogRunner&) = delete;
  TPaddockDialogRunner& operator=(const TPaddockDialogRunner&) = delete;

  // The second argument is left unused, so no modal loop runs and the answer comes back at once.
  // Without an OnShow the dialog counts as cancelled.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    EXPECT_EQ(AClassName, "TfrmPaddockSelect");
    return OnShow ? OnShow() : TModalResult::mrCancel;
  }

  std::function<TModalResult()> OnShow;
};

// The farm "Home" of a cloud-linked set whose block "Flats" (30 ha) holds the paddocks A (2 ha), B (4), C (3.5) and D (5),
// a crop "Kale 1" and a nitrogen application "N 1", with a picker on the crop.
class PaddockSelectTest : public ::testing::Test {
protected:
  PaddockSelectTest()
      : Farm(navigator_farm::AddFarm(Scene.Env.Set(), "Home")),
        Block(*static_cast<TPastoralBlock*>(Farm.GetPlan()->GetPastoralBlocks().GetItem(0))) {
    const struct {
      const char* name;
      float area;
    } kPaddocks[] = {{"A", 2}, {"B", 4}, {"C", 3.5f}, {"D", 5}};
    Block.SetArea(30);
    for (const auto& p : kPaddocks) {
      auto& paddock = *static_cast<TPaddock*>(Block.GetPaddocks().AddItem());
      paddock.SetName(p.name);
      paddock.SetArea(p.area);
    }
    Crop = static_cast<TCrop*>(Block.GetCrops().AddItem());
    Crop->SetName("Kale 1");
    Crop->ResolvePaddocks();
    Nitrogen = static_cast<TNitrogen*>(Block.GetNitrogen().AddItem());
    Nitrogen->SetName("N 1");
    Nitrogen->ResolvePaddocks();
    Link.HasModel = true;
    Point(*Crop);
  }
  // Turns the picker to another event of the same block. Refresh comes last, so that the captions
  // are built from the new event and its list.
  void Point(TLandEvent& AEvent) {
    Picker.SetBlock(&Block);
    Picker.SetSelObject(&AEvent);
    Picker.SetSelPaddocks(static_cast<TPaddockPointerList*>(AEvent.GetPaddocks()));
    Picker.SetAllowNone(true);
    Picker.Refresh();
  }
  // Selects the tiles of these indexes (and no other) and presses OK.
  void ChooseOK(std::vector<int> ATiles) {
    // The tiles are captured by value because the callback stays in the runner after ChooseOK has
    // returned.
    Runner.OnShow = [this, ATiles] {
      TfrmPaddockSelect& form = *Picker.Dialog();
      // The dialog opens with the event's present paddocks selected; without this they would be
      // added to the choice.
      form.Map().DeselectAll();
      for (int i : ATiles) form.Map().GetItem(i).SetSelected(true);
      // The form's own OK flag and the returned modal result are separate, so both are given as a
      // real OK would give them.
      form.btnOKClick();
      return TModalResult::mrOK;
    };
    Picker.Click();
  }
  std::vector<std::string> Names(const TLandEvent& AEvent) const {
    std::vector<std::string> names;
    const auto& list = *static_cast<TPaddockPointerList*>(AEvent.GetPaddocks());
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.GetPaddock(i)->GetName());
    return names;
  }
  // The newest undo entry as "action|element|operand"; the log must hold at least one entry.
  std::string LastUndo() {
    const TUndoLogItem& item = *Scene.Env.UndoLog().GetItem(Scene.Env.UndoLog().GetCount() - 1);
    return item.GetAction() + "|" + item.Element() + "|" + item.Operand();
  }

  // The order matters: Farm and Block are references into the scene's set and are bound after it.
  // Picker comes last and so is destroyed first, while its block, events and runner still exist.
  TPageScene Scene;
  TFakeFarmCloudLink Link;
  TPaddockDialogRunner Runner;
  TFarm& Farm;
  TPastoralBlock& Block;
  TCrop* Crop = nullptr;
  TNitrogen* Nitrogen = nullptr;
  TPaddockSelect Picker;
};

TEST_F(PaddockSelectTest, OKTakesTheChoiceOver) {
  EXPECT_EQ(Picker.FTop->GetCaption(), "Paddocks (click to edit)");
  EXPECT_EQ(Picker.FBottom->GetCaption(), "0 Paddocks, 0.0 ha");
  // Given out of order on purpose: the crop's list comes out in map order, B, C, D, with 4 + 3.5 +
  // 5 = 12.5 ha.
  ChooseOK({3, 1, 2});
  // The dialog outlives the click, so its title and settings can still be read here.
  TfrmPaddockSelect& form = *Picker.Dialog();
  EXPECT_EQ(form.windowTitle().toStdString(), "Paddocks for Kale 1");
  EXPECT_TRUE(form.GetAllowNone());
  // An entry without an action reads as an edit.
  EXPECT_EQ(LastUndo(), "Edit|Paddocks|Kale 1");
  EXPECT_EQ(Names(*Crop), (std::vector<std::string>{"B", "C", "D"}));
  EXPECT_FLOAT_EQ(Crop->GetMapPos1(), 2);
  EXPECT_FLOAT_EQ(Crop->GetArea(), 12.5f);
  EXPECT_EQ(Link.Activities, (std::vector<int32_t>{114}));
  EXPECT_EQ(Picker.FBottom->GetCaption(), "3 Paddocks, 12.5 ha");
  ASSERT_EQ(Picker.FList->Count(), 3);
  EXPECT_EQ(Picker.FList->Items(0)->GetCaption(), "B");
  Picker.resize(165, 87);
  GrabWidget(Picker, 165, 87, "paddock_picker");

  // The next click shows the crop's paddocks selected.
  std::vector<bool> shown;
  // Capturing by reference is enough here, as Picker.Click below runs the callback while shown is
  // in scope.
  Runner.OnShow = [&] {
    for (int i = 0; i < Picker.Dialog()->Map().Count(); ++i)
      shown.push_back(Picker.Dialog()->Map().GetItem(i).GetSelected());
    return TModalResult::mrCancel;
  };
  Picker.Click();
  EXPECT_EQ(shown, (std::vector<bool>{false, true, true, true}));
}

// The same path as for the crop, but the kind of event decides the activity number: 113 here, 114
// for a crop.
TEST_F(PaddockSelectTest, NitrogenLogsItsOwnActivity) {
  Point(*Nitrogen);
  ChooseOK({0});
  EXPECT_EQ(Names(*Nitrogen), (std::vector<std::string>{"A"}));
  EXPECT_EQ(Link.Activities, (std::vector<int32_t>{113}));
  EXPECT_EQ(Picker.FBottom->GetCaption(), "1 Paddocks, 2.0 ha");
}

TEST_F(PaddockSelectTest, AnEmptyChoiceStillSetsThePlaceAndArea) {
  // Leaves 4 + 3.5 = 7.5 ha on the crop first, so that the zero area below must come from the
  // empty choice.
  ChooseOK({1, 2});
  ChooseOK({});
  EXPECT_TRUE(Names(*Crop).empty());
  EXPECT_FLOAT_EQ(Crop->GetMapPos1(), 0);
  EXPECT_FLOAT_EQ(Crop->GetArea(), 0);
}

TEST_F(PaddockSelectTest, CancelAndTheCloseBoxChangeNothing) {
  ChooseOK({1});
  // Counted after one accepted choice, which also logged the single activity checked below.
  const int entries = Scene.Env.UndoLog().GetCount();
  const std::function<void(TfrmPaddockSelect&)> kEnds[] = {
      [](TfrmPaddockSelect& AForm) { AForm.btnCancelClick(); },
      [](TfrmPaddockSelect& AForm) {
        AForm.show();
        QApplication::processEvents();
        AForm.close();
      },
  };
  for (const auto& end : kEnds) {
    Runner.OnShow = [&] {
      // Marks D before ending the dialog; if a cancelled choice were taken over, D would show up
      // in the crop's names.
      Picker.Dialog()->Map().GetItem(3).SetSelected(true);
      end(*Picker.Dialog());
      return TModalResult::mrCancel;
    };
    Picker.Click();
    EXPECT_EQ(Names(*Crop), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Scene.Env.UndoLog().GetCount(), entries);
    EXPECT_EQ(Link.Activities.size(), 1u);
  }
}

TEST_F(PaddockSelectTest, TheDialogKeepsItsPlaceAndANewBlockClosesIt) {
  Runner.OnShow = [this] {
    // Resized while the dialog is open, then cancelled: the place is stored whichever way the
    // dialog ends.
    Picker.Dialog()->setGeometry(100, 80, 500, 400);
    return TModalResult::mrCancel;
  };
  Picker.Click();
  // A separate widget takes the stored bounds, so the check reads what was saved and not the
  // dialog's own size.
  QWidget other;
  TQtFormWindow window(other);
  GetPersist().LoadForm(window, "PaddockMap");
  EXPECT_EQ(window.Bounds().Width, 500);
  EXPECT_EQ(window.Bounds().Height, 400);

  // The stored size comes back on the next click.
  TWindowBounds shown;
  Runner.OnShow = [&] {
    // Read inside the callback, when the stored bounds have already been applied to the dialog.
    shown = TQtFormWindow(*Picker.Dialog()).Bounds();
    return TModalResult::mrCancel;
  };
  Picker.Click();
  EXPECT_EQ(shown.Width, 500);
  EXPECT_EQ(shown.Height, 400);

  ASSERT_NE(Picker.Dialog(), nullptr);
  // The dialog's tiles point to the old block's paddocks, so another block discards the form and
  // Dialog() returns nullptr. A reference taken from Dialog() must not be kept across this call.
  Picker.SetBlock(static_cast<TPastoralBlock*>(Farm.GetPlan()->GetPastoralBlocks().GetItem(1)));
  EXPECT_EQ(Picker.Dialog(), nullptr);
}

}  // namespace
