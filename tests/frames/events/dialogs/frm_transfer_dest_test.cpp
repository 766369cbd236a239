// The transfer destination dialog over its state: the lists it shows, the choices made on its fields, what OK and
// Cancel write, and the read-only form that shows a transfer in's source.
#include "frames/events/dialogs/frm_transfer_dest.h"

#include <gtest/gtest.h>

#include <QPushButton>

#include <string>
#include <vector>

#include "controls/fields/list_panel.h"
#include "model/events/resolve_object.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/widget_grab.h"
#include "support/transfer_farms.h"

namespace {

using TStrings = std::vector<std::string>;

class TransferDestDialogTest : public ::testing::Test, public TTransferFarms {
protected:
  // The dialog of a transfer out of Ewes, set up as the transfer-out editor sets it up.
  void Open(TfrmTransferDest& AForm, TTransferOut& AOut) {
    // The form gets the address of the transfer's own destination, so what OK writes can be read
    // straight from AOut. The direction, date and offspring flag are set before the remote they
    // apply to.
    AForm.SetIncoming(false);
    AForm.SetDate(AOut.GetEventDate());
    AForm.SetOffspring(false);
    AForm.SetRemote(&AOut.GetDest());
    AForm.SetEvent(&AOut);
  }
  // Setting the text only fills the field. Validate then commits it as leaving the field would,
  // and lets the form update the other fields and the OK button.
  static void Choose(TListPanel& AField, const std::string& AText) {
    AField.SetText(AText);
    AField.Validate();
  }
  static TStrings Names(const TRemoteMob& ARemote) {
    return {ARemote.GetFarm().GetName(), ARemote.GetEnterprise().GetName(), ARemote.GetMobPart().GetName()};
  }

  TFakeClock Clock{EncodeDate(2025, 11, 20) + 0.5};
  // Holds the answers that ShowModal returns, by the class name of the form, so that no dialog
  // waits for a user.
  TFakeDialogRunner Dialogs;
};

}  // namespace

TEST_F(TransferDestDialogTest, ANewMobChosenOnTheFieldsIsWrittenOnOK) {
  TTransferOut& out = TransferOut(*Ewes);
  TfrmTransferDest form;
  Open(form, out);
  EXPECT_EQ(form.windowTitle().toStdString(), "Transfer Into:");
  // Off-Farm is a complete destination in itself: OK is enabled at once, and there is no
  // enterprise or mob to pick.
  EXPECT_EQ(form.edtFarm->GetText(), "Off-Farm");
  EXPECT_FALSE(form.edtEnterprise->GetEnabled());
  EXPECT_FALSE(form.edtMob->GetEnabled());
  EXPECT_TRUE(form.btnOK->isEnabled());

  Choose(*form.edtFarm, "Farm B");
  EXPECT_FALSE(form.btnOK->isEnabled());
  Choose(*form.edtEnterprise, "Sheep");
  // A mob still to be created needs a farmlet to be created in, so this choice shows the farmlet
  // field and OK stays disabled until one is picked.
  Choose(*form.edtMob, "<Create New Mob>");
  EXPECT_FALSE(form.edtUnit->isHidden());
  EXPECT_FALSE(form.edtUnit->GetReadOnly());
  EXPECT_FALSE(form.btnOK->isEnabled());
  Choose(*form.edtUnit, "Hill");
  // The second farmlet replaces the first. The mob's text must be built afresh and not added to,
  // or it would still mention Hill.
  Choose(*form.edtUnit, "Flat");
  EXPECT_EQ(form.edtMob->GetText(), "<Create New Mob> (Create in Flat)");
  EXPECT_TRUE(form.btnOK->isEnabled());

  const TColour flat = B.GetPlan()->GetFarmlets().GetUnit(1)->TreeColor();
  const QImage image = GrabWidget(form, 280, 143, "transfer_dest_new_mob");
  // The rows are 24 pixels high and start at 8, so the farmlet field, the fourth row, is sampled
  // at 8 + 3 x 24 + 10 = 90, and the farm field, the first row, at 18.
  EXPECT_EQ(PixelAt(image, 150, 8 + 3 * 24 + 10), ToQColor(flat)) << "the farmlet field in the farmlet's colour";
  EXPECT_EQ(PixelAt(image, 150, 8 + 10), QColor(Qt::white)) << "the farm field";

  Dialogs.Answer("TfrmTransferDest", TModalResult::mrOK);
  form.ShowModal();
  EXPECT_TRUE(form.GetOK());
  EXPECT_EQ(Names(out.GetDest()), (TStrings{"Farm B", "Sheep", "<Create New Mob> (Create in Flat)"}));
}

TEST_F(TransferDestDialogTest, CancelOrAnIncompleteChoiceWritesNothing) {
  const struct {
    const char* name;
    TModalResult answer;
  } kCases[] = {{"cancel", TModalResult::mrCancel}, {"OK while disabled", TModalResult::mrOK}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TTransferOut& out = TransferOut(*Ewes);
    TfrmTransferDest form;
    Open(form, out);
    Choose(*form.edtFarm, "Farm B");
    if (c.answer == TModalResult::mrCancel) {
      Choose(*form.edtEnterprise, "Sheep");
      Choose(*form.edtMob, "Ewe Hoggets");
    }
    Dialogs.Answer("TfrmTransferDest", c.answer);
    form.ShowModal();
    EXPECT_FALSE(form.GetOK());
    EXPECT_TRUE(out.GetDest().GetOffFarm());
  }
}

TEST_F(TransferDestDialogTest, AnIncomingSourceIsShownReadOnlyWithOKInCancelsPlace) {
  TTransferOut& out = TransferOut(*Ewes);
  // The name carries the farm in brackets, then the enterprise and the mob. The farmlet is not
  // part of it, so the form has to find that from the mob and the date.
  out.GetDest().SetName("[Farm B] Sheep: Ewe Hoggets");
  TfrmTransferDest form;
  form.SetIncoming(true);
  form.SetDate(out.GetEventDate());
  form.SetOffspring(false);
  form.SetRemote(&out.GetDest());
  EXPECT_TRUE(form.btnCancel->isHidden());
  EXPECT_EQ(form.btnOK->geometry(), form.btnCancel->geometry());
  for (TListPanel* field : {form.edtFarm, form.edtEnterprise, form.edtMob, form.edtUnit})
    EXPECT_TRUE(field->GetReadOnly());
  EXPECT_EQ(form.edtFarm->GetText(), "Farm B");
  EXPECT_EQ(form.edtMob->GetText(), "Ewe Hoggets");
  EXPECT_EQ(form.edtUnit->GetText(), "Flat") << "the mob's farmlet on the date";
  const QImage image = GrabWidget(form, 280, 143, "transfer_dest_incoming");
  EXPECT_EQ(PixelAt(image, 150, 8 + 3 * 24 + 10),
            ToQColor(B.GetPlan()->GetFarmlets().GetUnit(1)->TreeColor()));

  Dialogs.Answer("TfrmTransferDest", TModalResult::mrOK);
  // OK on the read-only form must leave the source as it was, so the three names are compared
  // again afterwards.
  form.ShowModal();
  EXPECT_EQ(Names(out.GetDest()), (TStrings{"Farm B", "Sheep", "Ewe Hoggets"}));
}
