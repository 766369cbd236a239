// The transfer-in editor on the counterpart of a transfer out between two open farms, and on a transfer in from off
// the farm: what is shared with the transfer out, what may be edited, and the source shown read-only.
#include "frames/events/editors/frame_transfer_in.h"

#include <gtest/gtest.h>

#include <QTextEdit>

#include <string>

#include "controls/fields/date_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "frames/events/list/event_editor_registry.h"
#include "model/events/acquire_age.h"
#include "model/events/dispose_age.h"
#include "model/events/transfer_in.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_screen.h"
#include "support/qt/widget_grab.h"
#include "support/transfer_farms.h"

namespace {

class FrameTransferInTest : public ::testing::Test, public TTransferFarms {
protected:
  // The destination is named before its event is asked for, because the name, written as "[farm]
  // enterprise: mob", is what says where the transfer in belongs. The tests then edit that
  // counterpart and look for the result on Out.
  FrameTransferInTest() {
    SetGlobalPalette(&Palette);
    RegisterEventEditors(GetEventEditors());
    Editor.resize(380, 373);
    Out.GetDest().SetName("[Farm B] Sheep: Ewe Hoggets");
    In = Out.FindOrCreateDestEvent();
  }
  ~FrameTransferInTest() override { SetGlobalPalette(nullptr); }

  // SetValue() fills the field and Validate() runs the handler that stores it, as when a user
  // leaves the field.
  static void Type(TNumPanel& AField, float AValue) {
    AField.SetValue(AValue);
    AField.Validate();
  }

  TFakeClock Clock{EncodeDate(2025, 11, 20) + 0.5};
  TTovrelPalette Palette;
  TFakeScreen Screen{1920, 1080};
  TFakeDialogRunner Dialogs;
  // TTransferFarms is a base class, so it is built before the members and Ewes can be used in this
  // initializer.
  TTransferOut& Out = TransferOut(*Ewes);
  TTransferIn* In = nullptr;
  TFrameTransferIn Editor;
};

}  // namespace

TEST_F(FrameTransferInTest, AnActualPriceIsStoredPerHeadOnBothSides) {
  ASSERT_NE(In, nullptr);
  Editor.SetSelObject(In);
  EXPECT_EQ(Editor.edtSource1->GetText(), "[Farm A] Sheep: Ewes");
  ASSERT_FALSE(Editor.edtActualPricePerHead->isHidden()) << "another farm's source is valued";
  // The price is typed only on the receiving side, yet both events must hold 95 and the same user
  // field, so the handler has to write through to the transfer out.
  Type(*Editor.edtActualPricePerHead, 95);
  EXPECT_TRUE(In->GetAdult().GetHasActualPrice());
  EXPECT_EQ(In->GetAdult().GetUserField(), 1);
  EXPECT_FLOAT_EQ(In->GetAdult().GetActualPricePerHead(), 95);
  EXPECT_TRUE(Out.GetAdult().GetHasActualPrice());
  EXPECT_EQ(Out.GetAdult().GetUserField(), 1);
  EXPECT_FLOAT_EQ(Out.GetAdult().GetActualPricePerHead(), 95);
  Editor.Refresh();
  // Bold marks the price that was typed. The total follows from it and stays plain.
  EXPECT_TRUE(Editor.edtActualPricePerHead->GetBold());
  EXPECT_FALSE(Editor.edtActualPriceTotal->GetBold());
  GrabWidget(Editor, 380, 373, "frame_transfer_in");

  // A field marked missing and then validated withdraws the price, and it has to go from both
  // events, not just the one being edited.
  Editor.edtActualPricePerHead->SetIsMissing(true);
  Editor.edtActualPricePerHead->Validate();
  EXPECT_FALSE(In->GetAdult().GetHasActualPrice());
  EXPECT_FALSE(Out.GetAdult().GetHasActualPrice());
}

TEST_F(FrameTransferInTest, TheLiveWeightAndTheCommentReachTheTransferOut) {
  Editor.SetSelObject(In);
  // In is the selected event but Out is checked, which shows the weight crossing the link.
  Type(*Editor.edtLiveWt, 61.5f);
  EXPECT_FLOAT_EQ(Out.GetAdult().GetActualLiveWt(), 61.5f);
  Editor.edtComment->setPlainText("Trucked Tuesday");
  Editor.edtCommentExit();
  EXPECT_EQ(In->GetComment(), "Trucked Tuesday");
  EXPECT_EQ(Out.GetComment(), "Trucked Tuesday");
}

TEST_F(FrameTransferInTest, AnInFarmTransferInTakesItsDateFromItsTransferOut) {
  Editor.SetSelObject(In);
  // The date belongs to the transfer out, so it cannot be changed here even though the frame is
  // not locked; the comment stays open because it is shared.
  EXPECT_TRUE(Editor.edtDate->GetReadOnly());
  EXPECT_TRUE(Editor.edtPregPct->GetReadOnly());
  EXPECT_TRUE(Editor.edtLactPct->GetReadOnly());
  EXPECT_FALSE(Editor.edtComment->isReadOnly()) << "linked to a resolved transfer out";

  // The cast is unchecked and relies on AddEvent() building the class it is passed. This event is
  // given no source, which makes it an off-farm one, with a date of its own to edit.
  auto& offFarm = *static_cast<TTransferIn*>(Hoggets->GetEvents().AddEvent(&TTransferIn::ClassInfo()));
  offFarm.SetEventDate(EncodeDate(2025, 9, 1));
  Hoggets->GetEvents().RefreshSets();
  Editor.SetSelObject(&offFarm);
  EXPECT_EQ(Editor.edtSource1->GetText(), "Off-Farm");
  EXPECT_FALSE(Editor.edtDate->GetReadOnly());
  EXPECT_TRUE(Editor.edtActualPricePerHead->isHidden()) << "off the farm is not valued";
  // The date was open a moment ago, so its read-only state now comes from the lock and not from a
  // link.
  Editor.SetLocked(true);
  EXPECT_TRUE(Editor.edtDate->GetReadOnly());
  EXPECT_TRUE(Editor.edtComment->isReadOnly());
}

TEST_F(FrameTransferInTest, TheSourceIsShownReadOnlyAndNothingIsWritten) {
  Editor.SetSelObject(In);
  // The dialog is answered with OK because a cancelled one would leave the names alone in any
  // case. Even a confirmed one must change neither the source nor the destination.
  Dialogs.Answer("TfrmTransferDest", TModalResult::mrOK);
  Editor.edtSource1EllipsisClick();
  EXPECT_EQ(Dialogs.Shown(), (std::vector<std::string>{"TfrmTransferDest"}));
  EXPECT_EQ(In->GetSourceEvent().GetName(), "[Farm A] Sheep: Ewes");
  EXPECT_EQ(Out.GetDest().GetName(), "[Farm B] Sheep: Ewe Hoggets");
}

TEST(EventEditorRegistryTest, TransfersHaveTheirEditors) {
  EXPECT_EQ(GetEventEditors().Find(etTransferIn), &TFrameTransferIn::FrameTransferInClass());
}
