/*
 * Checks the cloud error dialog in three states: an ordinary error with a fold-out detail text, an
 * error at start-up with a way to leave the program, and plain offline work. A test sets the
 * form's public fields and then calls Prepare, which turns them into captions, button layout and
 * detail text. Button handlers are called directly, so no modal loop runs. A field changed
 * afterwards needs a further Prepare before the widgets are read.
 */
#include "app/online/dialogs/frm_cloud_error.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <string>

#include "common/app/helpdesk.h"
#include "common/app/version_info.h"
#include "controls/buttons/panel_button.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"

namespace {

class CloudErrorFormTest : public ::testing::Test {
protected:
  // A member of the fixture, so it is built before the test body and destroyed after the form
  // declared there.
  TFarmSetEnv FEnv;
};

TEST_F(CloudErrorFormTest, TheNormalFormShowsItsTextsAndTogglesItsDetails) {
  TfrmCloudError form;
  form.URL = "P: farms";
  form.Code = "404";
  form.ID = "42";
  form.Error = "EHTTPErrorHTTP/1.1 404 Not Found";
  form.Prepare();
  EXPECT_EQ(form.windowTitle().toStdString(), "Tovrel Cloud");
  EXPECT_EQ(form.lblText1->text().toStdString().substr(0, 59), "There has been a problem connecting with our cloud server. ");
  EXPECT_EQ(form.lblText2->text().toStdString().substr(0, 40), "You can still access all your cloud file");
  EXPECT_EQ(form.pnlHelp1->text().toStdString(), kHelpdeskName);
  EXPECT_EQ(form.pnlHelp2->text().toStdString(), kHelpdeskTelephone);
  EXPECT_EQ(form.pnlHelp3->text().toStdString(), kHelpdeskHours);
  EXPECT_EQ(form.width(), 440);
  EXPECT_EQ(form.height(), 172);
  EXPECT_EQ(form.btnDetails->GetArrowDir(), adDown);
  // isVisibleTo answers as if the form were on screen; plain isVisible would be false for a child
  // of a form not yet shown.
  EXPECT_FALSE(form.mmoDetail->isVisibleTo(&form));
  EXPECT_TRUE(form.btnOK->GetFont().Bold);
  EXPECT_EQ(form.btnOK->GetCaption(), "OK");
  EXPECT_FALSE(form.btnExit->isVisibleTo(&form));
  const QImage closed = GrabWidget(form, 440, 172, "cloud_error_closed");
  EXPECT_EQ(PixelAt(closed, 300, 100), QColor(Qt::white)) << "a white body";

  form.btnDetailsClick();
  EXPECT_EQ(form.height(), 300);
  EXPECT_EQ(form.btnDetails->GetArrowDir(), adUp);
  EXPECT_TRUE(form.mmoDetail->isVisibleTo(&form));
  EXPECT_TRUE(form.mmoDetail->isReadOnly());
  EXPECT_EQ(form.mmoDetail->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_EQ(form.mmoDetail->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The labels are padded to five characters so that the equals signs line up.
  EXPECT_EQ(form.mmoDetail->toPlainText().toStdString(),
            GetNameAndVersion() + "\nURL   = P: farms\nCode  = 404\nID    = 42\nError = EHTTPErrorHTTP/1.1 404 Not Found");
  GrabWidget(form, 440, 300, "cloud_error_details");
  form.btnOKClick();
  EXPECT_FALSE(form.ExitApp);

  // Prepare runs again on a form whose details are open: it must rebuild the text and fold the
  // form from 300 back to 172.
  form.Code.clear();
  form.Prepare();
  EXPECT_EQ(form.mmoDetail->toPlainText().toStdString().find("Code"), std::string::npos) << "an empty value's line";
  EXPECT_EQ(form.height(), 172) << "opens with the details hidden";
}

TEST_F(CloudErrorFormTest, TheStartUpFormOffersContinueAndExit) {
  TfrmCloudError form;
  form.Startup = true;
  form.Error = "ESocketErrorSocket Error # 10061 Connection refused.";
  form.Prepare();
  EXPECT_EQ(form.btnOK->GetCaption(), "Continue");
  EXPECT_EQ(form.btnOK->width(), 100);
  EXPECT_FALSE(form.btnOK->GetFont().Bold);
  EXPECT_LT(form.btnDetails->GetFont().Size, 8);
  EXPECT_TRUE(form.btnExit->isVisibleTo(&form));
  // The buttons stand from left to right as Details, Continue, Exit.
  EXPECT_LT(form.btnDetails->x(), form.btnOK->x());
  EXPECT_LT(form.btnOK->x(), form.btnExit->x());
  GrabWidget(form, 440, 172, "cloud_error_startup");
  form.btnExitClick();
  EXPECT_TRUE(form.ExitApp);
}

TEST_F(CloudErrorFormTest, NotAnErrorSaysOnlyThatTheSessionIsOffline) {
  TfrmCloudError form;
  form.NotAnError = true;
  form.Prepare();
  EXPECT_EQ(form.lblText1->text().toStdString(), "You are now working offline.");
  GrabWidget(form, 440, 172, "cloud_error_offline");
}

}  // namespace
