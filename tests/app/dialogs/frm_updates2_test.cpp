/*
 * Drives the update dialog over fake update, shell, prompt and cursor services and checks what it
 * shows and does. A test sets the fake's status first, then builds the dialog and calls FormShow
 * before looking at it or clicking. The tests go from appearance, through the Later button and its
 * end-of-program flag, to an install whose file is really written and hashed. The fixture is new
 * for each test but shared by the rows of a case table, so a row has to reset or measure against
 * what earlier rows left behind.
 */
#include "app/dialogs/frm_updates2.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <string>
#include <vector>

#include "app/dialogs/dialog_band.h"
#include "common/app/product_info.h"
#include "common/draw/color_utils.h"
#include "platform/canvas/qt/qt_canvas.h"
#include "platform/hash/file_sha256.h"
#include "support/fake_busy_cursor.h"
#include "support/fake_cloud_update.h"
#include "support/fake_message_prompt.h"
#include "support/fake_shell_opener.h"
#include "support/qt/widget_grab.h"
#include "support/temp_settings_store.h"

namespace fs = std::filesystem;

namespace {

class UpdatesDialogTest : public ::testing::Test {
protected:
  UpdatesDialogTest() {
    FUpdate.Folder = (fs::path(FStore.Root()) / "Updates").string();
    // An ofstream does not create missing folders, so the hook makes the folder before it writes
    // the file.
    FUpdate.OnDownload = [this] {
      fs::create_directories(FUpdate.Folder);
      std::ofstream(FUpdate.DestFilePathAndName(), std::ios::binary) << "installer bytes";
    };
  }

  TTempSettingsStore FStore{"tovrel_updates"};
  TFakeCloudUpdate FUpdate;
  TFakeShellOpener FShell;
  TFakeMessagePrompt FPrompt;
  TFakeBusyCursor FCursor;
};

TEST_F(UpdatesDialogTest, EachStatusShowsItsHeaderTextsAndButtons) {
  const std::string caption = TProductInfo::GetCaption();
  // Status 3 comes twice because StartingUp decides the outcome: at start-up it gives a bold
  // notice and Quit, otherwise the same plain look as status 1 with Later. An empty Sub means the
  // text is not compared.
  const struct {
    const char* Name;
    int Status;
    bool StartingUp;
    TColour Colour;
    std::string Header;
    std::string Sub;
    bool Install;
    const char* Later;
    bool Box;
    bool White;
    bool SubBold;
  } kCases[] = {
      {"error", -1, true, 0xA8A8FF, "Update Error", "Unable to check for updates at this time", false, "Close", false,
       false, false},
      {"none", 0, false, 0xDFDF00, "No updates available.",
       "You already have the latest version of " + caption + ".", false, "Close", false, false, false},
      {"offered", 1, true, 0x389253, "A new version of " + caption + " is available.", "", true, "Later", true, true,
       false},
      {"required at start-up", 3, true, 0x389253, "A new version of " + caption + " is available.",
       "This is a required update", true, "Quit", true, true, true},
      {"required, the user's check", 3, false, 0x389253, "A new version of " + caption + " is available.", "", true,
       "Later", true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    FUpdate.Status = c.Status;
    TfrmUpdates2 dialog(c.StartingUp, nullptr);
    dialog.FormShow();
    EXPECT_EQ(dialog.Status(), c.Status);
    EXPECT_EQ(dialog.pnlHeader->Face(), c.Colour);
    EXPECT_EQ(dialog.pnlHeader->Highlight(), LightenColor(c.Colour, 30));
    EXPECT_EQ(dialog.pnlHeader->Shadow(), DarkenColor(c.Colour, 30));
    EXPECT_EQ(dialog.lblHeader->text().toStdString(), c.Header);
    if (!c.Sub.empty()) {
      EXPECT_EQ(dialog.pnlTop->text().toStdString(), c.Sub);
    }
    EXPECT_EQ(dialog.pnlTop->font().bold(), c.SubBold);
    EXPECT_EQ(dialog.btnInstall->isEnabled(), c.Install);
    EXPECT_EQ(dialog.btnLater->text().toStdString(), c.Later);
    // isVisibleTo tells whether the widget would show along with the dialog, so the answer does
    // not depend on the dialog being on screen.
    EXPECT_EQ(dialog.cbxExplorer->isVisibleTo(&dialog), c.Box);
    EXPECT_EQ(dialog.imgCloseWhite->isVisibleTo(&dialog), c.White);
    // Exactly one of the two close images may show, and the white one goes with the bold header.
    EXPECT_NE(dialog.imgClose->isVisibleTo(&dialog), c.White);
    EXPECT_EQ(dialog.lblHeader->font().bold(), c.White);
    // The focus button has to lie below the dialog's bottom edge, out of the user's sight.
    EXPECT_GE(dialog.btnFocus->y(), dialog.height());
    // The suffix keeps the two status 3 pictures apart: updates_3_start and updates_3.
    const QImage image = GrabWidget(dialog, TfrmUpdates2::kClientWidth, TfrmUpdates2::kClientHeight,
                                    std::string("updates_") + std::to_string(c.Status) + (c.StartingUp ? "_start" : ""));
    // Row 5 lies in the header's face, row 0 on its light top edge and row 59 on its dark bottom
    // edge.
    EXPECT_EQ(PixelAt(image, 200, 5), ToQColor(c.Colour));
    EXPECT_EQ(PixelAt(image, 200, 0), ToQColor(LightenColor(c.Colour, 30)));
    EXPECT_EQ(PixelAt(image, 200, 59), ToQColor(DarkenColor(c.Colour, 30)));
  }
}

TEST_F(UpdatesDialogTest, QuitEndsTheProgramOnlyForARequiredUpdateAtStartUp) {
  const struct {
    int Status;
    bool StartingUp;
    bool End;
  } kCases[] = {{3, true, true}, {3, false, false}, {1, true, false}, {-1, true, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Status);
    FUpdate.Status = c.Status;
    TfrmUpdates2 dialog(c.StartingUp, nullptr);
    dialog.FormShow();
    dialog.btnLater->click();
    EXPECT_EQ(dialog.EndProgram(), c.End);
    // The modal result is mrCancel in all four cases, so a caller can tell Quit from Later only by
    // EndProgram.
    EXPECT_EQ(dialog.result(), static_cast<int>(TModalResult::mrCancel));
  }
  EXPECT_EQ(FUpdate.Downloads, 0);
  // A file that does not exist hashes to an empty string instead of raising an error, which would
  // equal an empty stated checksum.
  EXPECT_EQ(FileSHA256(FStore.Root() + "/no such installer"), "");
}

TEST_F(UpdatesDialogTest, InstallOpensTheFolderOnlyOfACheckedDownload) {
  FUpdate.Status = 1;
  // Despite its name this is the wrong checksum, stated where RightSum is false.
  const std::string good = "a0c4e7c0b4a5c0e5f1b3e6f7d1c6c7b3e62a1d9a5bd0c2b4b1b1d1c3f0a9e8d7";  // not the file's
  const struct {
    const char* Name;
    bool DownloadOK;
    bool StateSum;
    bool RightSum;
    bool Ticked;
    bool Opened;
    size_t Notices;
  } kCases[] = {
      {"checked, box ticked", true, true, true, true, true, 0},
      {"checked, box clear", true, true, true, false, true, 0},
      {"upper-case digits match too", true, true, true, false, true, 0},
      {"no stated checksum", true, false, false, false, true, 1},
      {"checksum mismatch", true, true, false, false, false, 1},
      {"failed download", false, true, true, false, false, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    FShell.Opened.clear();
    // The prompt keeps its notices from row to row, so a row counts only those added after this
    // point.
    const size_t shown = FPrompt.Shown().size();
    FUpdate.DownloadOK = c.DownloadOK;
    // Writing the file here lets its hash be known before the dialog exists. In the failed
    // download row the file is therefore present with a matching checksum, and the download's
    // result alone must stop the install.
    FUpdate.OnDownload();
    const std::string actual = FileSHA256(FUpdate.DestFilePathAndName());
    // The literal pins the hash function itself; without it, a wrong hash would agree with the
    // stated sum taken from the same function.
    ASSERT_EQ(actual, "e34210a6de4f653edf588301431c3d69a633638cbf587345cc50a7fed9f38f4c");
    std::string stated = c.RightSum ? actual : good;
    // The row is recognised by the start of its name, so renaming it would silently drop the
    // upper-case check.
    if (std::string(c.Name).find("upper") == 0)
      for (char& ch : stated) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    FUpdate.Sum = c.StateSum ? stated : "";
    TfrmUpdates2 dialog(true, nullptr);
    dialog.FormShow();
    dialog.cbxExplorer->setChecked(c.Ticked);
    dialog.btnInstall->click();
    EXPECT_EQ(FShell.Opened, c.Opened ? std::vector<std::string>{FUpdate.Folder} : std::vector<std::string>{});
    EXPECT_EQ(dialog.EndProgram(), c.Opened);
    EXPECT_EQ(FPrompt.Shown().size() - shown, c.Notices);
    if (c.Notices && c.Opened) {
      EXPECT_EQ(FPrompt.Shown().back().Text, "The downloaded update could not be checked.");
    }
    // After a success both buttons stay disabled as the program is to end; after a failure they
    // come back, with the install caption restored, so the user can try again.
    EXPECT_EQ(dialog.btnInstall->isEnabled(), !c.Opened);
    EXPECT_EQ(dialog.btnLater->isEnabled(), !c.Opened);
    if (!c.Opened) {
      EXPECT_EQ(dialog.btnInstall->text().toStdString(), "Install Now");
    }
    EXPECT_EQ(FCursor.Depth, 0);
  }
}

}  // namespace
