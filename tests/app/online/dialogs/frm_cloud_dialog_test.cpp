#include "app/online/dialogs/frm_cloud_dialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/online/dialogs/frm_cloud_small_dialogs.h"
#include "app/online/dialogs/frm_help.h"
#include "cloud/cloud_banner.h"
#include "cloud/cloud_folder_list.h"
#include "model/links/cloud_info.h"
#include "model/links/import_farm_id.h"
#include "model/links/import_user_id.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/list_panel.h"
#include "controls/fields/num_panel.h"
#include "controls/fields/popup_list_form.h"
#include "controls/fields/string_panel.h"
#include "controls/menu_panel/menu_panel.h"
#include "model/core/open_farm_list.h"
#include "support/cloud_manifest_tree.h"
#include "support/cloud_sync_scene.h"
#include "support/demo_farm.h"
#include "support/fake_cloud_help.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farmiq_dialogs.h"
#include "support/fake_form_window.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/fake_shell_opener.h"
#include "support/fake_timer_factory.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"
#include "support/scripted_dialogs.h"

namespace {

// The dialog offline over "Hill" (consultant) with its monitoring model 77 and "Plan B" 79, and "Downs" (associate).
class CloudDialogFormTest : public ::testing::Test {
protected:
  CloudDialogFormTest() {
    Data.GetConnect()->WorkOffline();
    Data.SetUserName("Ann Lee");
    Hill = &cloud_tree::AddFarm(Data, 812, "Hill");
    Hill->SetUserRole(2);
    TCloudFarm& downs = cloud_tree::AddFarm(Data, 900, "Downs");
    downs.SetUserRole(3);
    TCloudModel& actual = cloud_tree::AddModel(*Hill, "Monitoring", 77, "Actual");
    actual.SetIsMonitoring(true);
    actual.GetFiles().GetCurrent()->SetMonthCode(202402);
    PlanB = &cloud_tree::AddModel(*Hill, "Scenarios", 79, "Plan B");
    Data.GetFarms().Sort();
    Data.SetHideInactive(false);
  }
  TFarmSetEnv Env;
  TFakeScreen Screen{1920, 1080};
  TFakeMessagePrompt Prompt;
  TCloudData Data{nullptr, false};
  TCloudFarm* Hill = nullptr;
  TCloudModel* PlanB = nullptr;
};

TEST_F(CloudDialogFormTest, OpenModeListsFarmsAndFiles) {
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(form.minimumSize(), QSize(946, 600));
  EXPECT_EQ(form.size(), QSize(952, 700));
  EXPECT_EQ(form.windowTitle().toStdString(), "Open (Offline)");
  EXPECT_EQ(form.Images().Count(), 13);
  form.FormShow();
  EXPECT_EQ(form.lblFarms->text().toStdString(), "Ann Lee");
  EXPECT_EQ(form.mplFarms->Count(), 3) << "the header and two farms";
  EXPECT_EQ(Data.GetSelFarm()->GetName(), "Downs") << "the first row is selected";
  Hill->SelectExclusively();
  PlanB->SelectExclusively();
  form.LoadFarmList();
  form.LoadFileList();
  EXPECT_EQ(form.lblFiles->text().toStdString(), "Hill");
  EXPECT_EQ(form.btnOK->GetCaption(), "Open");
  EXPECT_TRUE(form.btnOK->GetEnabled());
  EXPECT_TRUE(form.lblHint->isVisibleTo(&form));
  EXPECT_EQ(form.btnCancel->GetCaption(), "Cancel");
  EXPECT_EQ(form.btnOK->geometry().left(), form.width() - 174);
  const QImage image = GrabWidget(form, 952, 700, "cloud_dialog_open");
  EXPECT_EQ(PixelAt(image, 5, 5), QColor(0x38, 0x92, 0x53)) << "the built-in banner";
  // The folder header of Monitoring in the folder colour.
  bool folderColour = false;
  for (int y = 160; y < 400 && !folderColour; ++y)
    folderColour = PixelAt(image, 400, y) == QColor(186, 165, 133);
  EXPECT_TRUE(folderColour);
}

TEST_F(CloudDialogFormTest, SaveModeAsksBeforeClosingUnsaved) {
  TFarm& farm = Env.Set().AddFarm();
  farm.GetCloud().SetFarmID(812);
  farm.GetCloud().SetModelID(79);
  TfrmCloudDialog form(nullptr, dtSave, Data, &Env.Set());
  EXPECT_EQ(form.windowTitle().toStdString(), "Save As (Offline)");
  form.FormShow();
  EXPECT_EQ(form.btnOK->GetCaption(), "Save");
  EXPECT_EQ(Data.GetSelModel(), PlanB);
  EXPECT_TRUE(form.lblSaveWarning1->isVisibleTo(&form));
  EXPECT_EQ(form.lblSaveWarning1->text().toStdString(), "Saving over Hill Plan B");
  GrabWidget(form, 952, 700, "cloud_dialog_save");
  Prompt.Answer(TPromptButton::Cancel);
  EXPECT_FALSE(form.FormCloseQuery());
  EXPECT_EQ(Prompt.Shown().back().Text, "File was not saved to new location.\rAre you sure you would like to exit?");
}

// Welcome, Open (also against the staging service, with the database label in the bar) and Save As at their first
// sizes, placed as ShowModal places them at 100 % and at 200 % on a 1280 x 800 screen (the 640 x 400 logical pixels
// it leaves): no control covers another, each stays inside the dialog, each label holds its text at its width (on
// its lines, where it wraps) and each button its caption, and the hint's ink ends before the OK button.
TEST_F(CloudDialogFormTest, AtTheFirstSizeAt100And200PercentNoControlCoversAnotherOrCutsItsText) {
  TFarm& farm = Env.Set().AddFarm();
  farm.GetCloud().SetFarmID(812);
  farm.GetCloud().SetModelID(79);
  const struct {
    const char* name;
    TCloudDialogMode mode;
    int targetDB;
  } kCases[] = {
      // Save As first: it finds the farm's own file selected, before an open mode selects another farm.
      {"save", dtSave, 0},
      {"welcome", dtWelcome, 0},
      {"open", dtOpen, 0},
      {"open_staging", dtOpen, 1},
  };
  const struct {
    const char* name;
    double ratio;
    QRect free;
  } kScales[] = {
      {"100", 1.0, QRect(0, 0, 1920, 1080)},
      {"200", 2.0, QRect(0, 0, 640, 400)},
  };
  for (const auto& c : kCases)
    for (const auto& scale : kScales) {
      SCOPED_TRACE(std::string(c.name) + " at " + scale.name + " %");
      Data.GetConnect()->SetTargetDB(c.targetDB);
      TfrmCloudDialog form(nullptr, c.mode, Data, &Env.Set());
      form.FormShow();
      // As ShowModal places it on that screen.
      const TCloudDialogPlace place =
          PlaceCloudDialog(form.geometry(), form.minimumSize(), std::nullopt, false, scale.free);
      form.setMinimumSize(place.Minimum);
      const QSize size = place.Geometry.size();
      const QImage image = GrabWidget(form, size.width(), size.height(),
                                      std::string("cloud_dialog_fit_") + c.name + "_" + scale.name, scale.ratio);
      ASSERT_EQ(form.size(), size);
      EXPECT_EQ(form.lblHint->isVisibleTo(&form), c.mode != dtSave);
      EXPECT_EQ(form.lblSaveWarning1->isVisibleTo(&form), c.mode == dtSave);
      std::vector<QWidget*> controls;
      for (QWidget* child : form.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!child->isVisibleTo(&form) || child == form.pnlBanner || child->isWindow()) continue;
        // The "get started" label lies behind the farm list and shows only without it.
        if (child == form.lblGetStarted && form.mplFarms->isVisibleTo(&form)) continue;
        // A memo squeezed to nothing holds no text to cover.
        if (child->height() == 0) continue;
        controls.push_back(child);
      }
      ASSERT_GT(controls.size(), 12u);
      for (size_t i = 0; i < controls.size(); ++i) {
        const QWidget* a = controls[i];
        EXPECT_TRUE(form.rect().contains(a->geometry())) << a->objectName().toStdString() << " is cut by the edge";
        for (size_t j = i + 1; j < controls.size(); ++j)
          EXPECT_FALSE(a->geometry().intersects(controls[j]->geometry()))
              << a->objectName().toStdString() << " and " << controls[j]->objectName().toStdString() << " overlap";
      }
      for (const QLabel* label : form.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!label->isVisibleTo(&form) || label == form.pnlBanner || label->text().isEmpty()) continue;
        const std::string name = label->objectName().toStdString();
        if (label->wordWrap())
          EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name << " cuts its lines";
        else
          EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name << " is cut";
      }
      for (const TPanelButton* button : {form.btnNewFarm, form.btnHideInactive, form.btnNewFile, form.btnFolder,
                                         form.btnFile, form.btnStatus, form.btnResync, form.btnHelp, form.btnOK,
                                         form.btnCancel}) {
        if (!button->isVisibleTo(&form)) continue;
        EXPECT_LE(button->fontMetrics().horizontalAdvance(QString::fromStdString(button->GetCaption())) + 8,
                  button->width())
            << button->objectName().toStdString() << " cuts its caption";
      }
      // The farm list: Month, Status and Edited hold their headings and cells whole (in a list too narrow for the
      // proportions 1.2 : 0.4 : 0.6 : 0.8 they take their texts' widths), the farm name keeps room.
      if (form.mplFarms->isVisibleTo(&form)) {
        ASSERT_GT(form.mplFarms->Count(), 1);
        for (int i = 0; i < form.mplFarms->Count(); ++i) {
          const TMenuPanelItem& row = *form.mplFarms->Items(i);
          for (int col = 1; col < 4; ++col) {
            const TMenuPanelItem& cell = *row.Items(col);
            EXPECT_LE(cell.CaptionWidth(), cell.Frame().Width()) << '"' << cell.GetCaption() << "\" is cut";
          }
          EXPECT_GT(row.Items(0)->Frame().Width(), 40) << "the farm name keeps room";
          EXPECT_EQ(row.Items(3)->Frame().Right, row.Frame().Right) << "the columns fill the row";
        }
      }
      if (c.mode == dtSave) continue;
      // The hint's ink in its rows, left of the OK button: it stops short of the button's edge.
      const QRect hint = form.lblHint->geometry();
      const int okLeft = form.btnOK->geometry().left();
      const int top = static_cast<int>(hint.top() * scale.ratio);
      const int bottom = static_cast<int>((hint.bottom() + 1) * scale.ratio);
      int ink = 0;
      int last = -1;
      for (int x = static_cast<int>(hint.left() * scale.ratio); x < static_cast<int>(okLeft * scale.ratio); ++x)
        for (int y = top; y < bottom; ++y)
          if (qGray(image.pixel(x, y)) < 128) {
            ++ink;
            last = x;
          }
      EXPECT_GT(ink, 40) << "the hint is written";
      EXPECT_LT(last, static_cast<int>((okLeft - 2) * scale.ratio)) << "the hint runs under the OK button";
    }
}

TEST_F(CloudDialogFormTest, RefreshTimerRestartsOnEveryAction) {
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  form.FormShow();
  EXPECT_TRUE(form.RefreshTimerObject().IsActive());
  EXPECT_EQ(form.RefreshTimerObject().GetInterval(), 30000);
  form.edtFarmSearch->setText("hi");
  EXPECT_TRUE(form.RefreshTimerObject().IsActive());
  EXPECT_EQ(form.mplFarms->Count(), 2) << "the header and Hill";
}

// The scene of the dialog's extras: Hill selected with every folder expanded, "Plan" 78 in "Plans", the contention
// copy 80 beside Plan B, the private folder "Review", a cloud help set whose index holds "Contention Files", and the log of the connection.
class CloudDialogExtrasTest : public CloudDialogFormTest {
protected:
  CloudDialogExtrasTest() {
    Plan = &cloud_tree::AddModel(*Hill, "Plans", 78, "Plan");
    Contention = &cloud_tree::AddModel(*Hill, "Scenarios", 80, "Plan B (JS 12 Mar 21)");
    for (int i = 0; i < Hill->GetFolders().GetCount(); ++i) Hill->GetFolders().GetFolder(i)->SetExpanded(true);
    Hill->GetFolders().FindOrCreateByDBName("\\CReview");
    Hill->SelectExclusively();
    Data.GetConnect()->SetLog([this](const std::string& ALine) { Log.push_back(ALine); });
    const std::filesystem::path folder = std::filesystem::path(TestScratchFolder()) / "CloudDialogHelp";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "index.txt", std::ios::binary)
        << "Cloud,\"Cloud Files\",files.htm\r\nCloud,\"Contention Files\",contention.htm\r\n";
    std::ofstream(folder / "files.htm") << "<html><body><h1>Cloud files</h1></body></html>";
    std::ofstream(folder / "contention.htm") << "<html><body><h1>Contention files</h1></body></html>";
    Help.CloudSet.Path = folder.string();
  }
  bool Logged(const std::string& ALine) const { return std::find(Log.begin(), Log.end(), ALine) != Log.end(); }
  // The file list's row of this caption, else the first whose caption starts with it (a folder header's with its
  // name).
  static TMenuPanelItem* FileRow(TfrmCloudDialog& AForm, const std::string& ACaption) {
    TMenuPanel& list = *AForm.mplModels;
    for (int i = 0; i < list.Count(); ++i)
      if (list.Items(i)->GetCaption() == ACaption) return list.Items(i);
    for (int i = 0; i < list.Count(); ++i)
      if (list.Items(i)->GetCaption().rfind(ACaption, 0) == 0) return list.Items(i);
    return nullptr;
  }
  static int MidY(const TMenuPanelItem& AItem) { return (AItem.Frame().Top + AItem.Frame().Bottom) / 2; }
  // A drag with the mouse in the file list from one row to another.
  static void Drag(TfrmCloudDialog& AForm, const TMenuPanelItem& AFrom, const TMenuPanelItem& ATo) {
    TMenuPanel& list = *AForm.mplModels;
    const int x = AFrom.Frame().Left + 40;
    list.MouseDown(Qt::LeftButton, Qt::NoModifier, x, MidY(AFrom));
    list.MouseMove(x, MidY(AFrom) + 6);
    list.MouseMove(x, MidY(ATo));
    list.MouseUp(Qt::LeftButton, Qt::NoModifier, x, MidY(ATo));
  }
  static std::vector<std::string> VisibleItems(const QMenu& AMenu) {
    std::vector<std::string> items;
    for (const QAction* action : AMenu.actions())
      if (!action->isSeparator() && action->isVisible()) items.push_back(action->text().toStdString());
    return items;
  }
  TFakeCloudHelp Help;
  TCloudModel* Plan = nullptr;
  TCloudModel* Contention = nullptr;
  std::vector<std::string> Log;
};

TEST_F(CloudDialogExtrasTest, HelpShowsAndHidesItsOwnWindowAndTheContentionWarningOpensItsTopic) {
  TFarm& open = Env.Set().AddFarm();
  open.GetCloud().SetModelID(79);
  open.GetCloud().SetModel(PlanB);
  TfrmCloudDialog form(nullptr, dtAdd, Data, &Env.Set());
  form.FormShow();
  EXPECT_EQ(form.FindHelpWindow(), nullptr) << "made on first use";
  form.btnHelpClick();
  TfrmHelp* help = form.FindHelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget(), &form) << "the dialog's child, so it takes input while the dialog is modal";
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(Data.GetActivities().FindOrCreateByCode(116, 79)->GetCount(), 1);
  form.btnHelpClick();
  EXPECT_FALSE(help->isVisible());
  EXPECT_EQ(Data.GetActivities().FindOrCreateByCode(116, 79)->GetCount(), 1) << "hiding counts nothing";

  // The warning under the contention copy: a click arms the help timer, which opens the topic 200 ms later.
  TMenuPanelItem* link = nullptr;
  for (int i = 0; i < form.mplModels->Count() && !link; ++i)
    for (int c = 0; c < form.mplModels->Items(i)->Count(); ++c)
      if (form.mplModels->Items(i)->Items(c)->GetCaption() == "Contention warning") link = form.mplModels->Items(i)->Items(c);
  ASSERT_NE(link, nullptr);
  const QImage shot = GrabWidget(form, 952, 700, "cloud_dialog_contention");
  form.mplModels->MouseDown(Qt::LeftButton, Qt::NoModifier, link->Frame().Left + 20, MidY(*link));
  form.mplModels->MouseUp(Qt::LeftButton, Qt::NoModifier, link->Frame().Left + 20, MidY(*link));
  auto& timer = static_cast<TFakeSingleShotTimer&>(form.HelpTimerObject());
  EXPECT_TRUE(timer.IsActive());
  EXPECT_EQ(timer.GetInterval(), 200);
  timer.Advance(199);
  EXPECT_FALSE(help->isVisible());
  timer.Advance(1);
  EXPECT_TRUE(help->isVisible());
  ASSERT_NE(help->MenuPanel2->FirstSelected(), nullptr);
  EXPECT_EQ(help->MenuPanel2->FirstSelected()->GetCaption(), "Contention Files");
  EXPECT_EQ(form.FindHelpWindow(), help) << "one help window";
  // The warning line is blue and underlined under its copy.
  const QPoint at = form.mplModels->Inner().mapTo(&form, QPoint(link->Frame().Left + 4, MidY(*link)));
  bool blue = false;
  for (int x = at.x(); x < at.x() + 120 && !blue; ++x)
    for (int y = at.y() - 4; y < at.y() + 8 && !blue; ++y) blue = PixelAt(shot, x, y) == QColor(0, 0, 255);
  EXPECT_TRUE(blue);
  // Asked for help from a modal window over the dialog (the new-farm dialog's "Learn more..."), the help window
  // stands over that window, which would otherwise block it.
  form.show();
  QDialog asking(&form);
  asking.setWindowModality(Qt::ApplicationModal);
  asking.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &asking);
  form.OnHelp("Contention Files");
  ASSERT_NE(help->windowHandle(), nullptr);
  EXPECT_EQ(help->windowHandle()->transientParent(), asking.windowHandle());
  asking.hide();
  form.btnHelpClick();
  form.btnHelpClick();
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->windowHandle()->transientParent(), form.windowHandle());
}

TEST_F(CloudDialogExtrasTest, TheBannerShowsTheCachedPictureInItsStripOrTheBuiltInOne) {
  TCloudBanner& banner = Data.GetBanner();
  std::filesystem::create_directories(banner.LocalPath());
  // A 600 x 50 picture, blue but for its bottom-right pixel.
  QImage picture(600, 50, QImage::Format_RGB32);
  picture.fill(QColor(20, 40, 200));
  picture.setPixelColor(599, 49, QColor(250, 200, 10));
  const std::string png = (std::filesystem::path(TestScratchFolder()) / "banner.png").string();
  ASSERT_TRUE(picture.save(QString::fromStdString(png), "PNG"));
  const struct {
    const char* Name;
    int Number;       // the latest banner's number; 0 none this run
    const char* File; // what "quenlar.png" holds: "png", "bad" or nothing
    bool BuiltIn;
    int Height;
    QColor Strip;
  } kCases[] = {
      {"cloud_dialog_banner_none", 0, "png", true, 71, QColor(0x38, 0x92, 0x53)},
      {"cloud_dialog_banner_missing", 4, "", true, 71, QColor(0x38, 0x92, 0x53)},
      {"cloud_dialog_banner_damaged", 4, "bad", true, 71, QColor(0x38, 0x92, 0x53)},
      {"cloud_dialog_banner_cached", 4, "png", false, 50, QColor(250, 200, 10)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(banner.ImageFileName());
    if (std::string(c.File) == "png") std::filesystem::copy_file(png, banner.ImageFileName());
    if (std::string(c.File) == "bad") std::ofstream(banner.ImageFileName(), std::ios::binary) << "\x89PNG\r\n broken";
    banner.Latest().Version = c.Number;
    TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
    form.FormShow();
    EXPECT_EQ(form.BannerBuiltIn(), c.BuiltIn);
    EXPECT_EQ(form.pnlBanner->height(), c.Height);
    const QImage shot = GrabWidget(form, 952, 700, c.Name);
    EXPECT_EQ(PixelAt(shot, 940, c.Height - 1), c.Strip) << "the strip beside the picture";
    if (!c.BuiltIn) {
      EXPECT_EQ(PixelAt(shot, 5, 5), QColor(20, 40, 200)) << "the picture";
      EXPECT_EQ(PixelAt(shot, 5, 60), QColor(255, 255, 255)) << "the columns start under the strip";
    } else {
      EXPECT_EQ(PixelAt(shot, 5, 5), QColor(0x38, 0x92, 0x53));
    }
  }
}

TEST_F(CloudDialogExtrasTest, ABannerClickOpensItsPageThroughTheShell) {
  TFakeShellOpener shell;
  TCloudBanner& banner = Data.GetBanner();
  banner.Latest().Version = 4;
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  form.FormShow();
  // The pointer's screen position from where the banner was at the press: the dialog moves under it.
  QPointF origin = form.pnlBanner->mapToGlobal(QPointF(0, 0));
  const auto mouse = [&form, &origin](QEvent::Type AType, QPointF AAt, Qt::MouseButtons AButtons) {
    QMouseEvent event(AType, AAt, origin + AAt, Qt::LeftButton, AButtons, Qt::NoModifier);
    QApplication::sendEvent(form.pnlBanner, &event);
  };
  const auto click = [&mouse] {
    mouse(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, QPointF(20, 20), Qt::NoButton);
  };
  banner.Current().URL = "www.example.com/news";
  click();
  ASSERT_EQ(shell.Opened.size(), 1u);
  EXPECT_EQ(shell.Opened[0], "http://www.example.com/news");
  banner.Current().URL = "";
  click();
  EXPECT_EQ(shell.Opened.size(), 1u) << "an empty address opens nothing";

  // The dialog has no title bar: dragging the banner moves it, and the drag opens nothing.
  banner.Current().URL = "www.example.com/news";
  form.move(100, 80);
  origin = form.pnlBanner->mapToGlobal(QPointF(0, 0));
  const QPoint before = form.pos();
  mouse(QEvent::MouseButtonPress, QPointF(20, 20), Qt::LeftButton);
  mouse(QEvent::MouseMove, QPointF(60, 50), Qt::LeftButton);
  mouse(QEvent::MouseMove, QPointF(140, 90), Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, QPointF(140, 90), Qt::NoButton);
  EXPECT_EQ(form.pos(), before + QPoint(120, 70));
  EXPECT_EQ(shell.Opened.size(), 1u) << "a drag is no click";
}

// Shown over a main window smaller than itself on a small screen, the dialog stays inside the screen's free area.
TEST_F(CloudDialogExtrasTest, TheDialogKeepsInsideTheScreen) {
  QWidget owner;
  const QRect free = owner.screen()->availableGeometry();
  owner.setGeometry(free.left(), free.top(), 400, 300);
  TfrmCloudDialog form(&owner, dtOpen, Data, &Env.Set());
  TFakeDialogRunner runner;
  runner.Answer("TfrmCloudDialog", TModalResult::mrCancel);
  form.ShowModal();
  EXPECT_TRUE(free.contains(form.geometry())) << free.width() << "x" << free.height();
  EXPECT_EQ(form.width(), std::min(952, free.width()));
}

// The Welcome dialog opens over the main window, both at their first sizes from the window store: where the screen
// holds the dialog's first size (946 x 680) the dialog keeps it, inside the main window; on a lower screen it is no
// larger than the main window, down to its least size (946 x 600); on a screen smaller than that it fills the
// screen's free area. A size the user gave it stands.
TEST(CloudDialogPlace, AtTheirFirstSizesTheDialogStaysInsideTheMainWindowAndTheScreen) {
  TFarmSetEnv env;
  constexpr int kTitleBar = 30;  // the fake screen's caption buttons and the frame's borders
  const QSize least(946, 600);
  const struct {
    const char* name;
    TWindowBounds area;
    QSize want;
    bool insideMain;
  } kCases[] = {
      {"1920 x 1080", {0, 0, 1920, 1080}, {946, 680}, true},
      {"1280 x 800", {0, 0, 1280, 800}, {946, 680}, true},
      {"1280 x 800 under a panel", {0, 24, 1280, 776}, {946, 621}, true},
      {"1024 x 768", {0, 0, 1024, 768}, {946, 614}, true},
      {"800 x 600", {0, 0, 800, 600}, {800, 600}, false},
      {"1280 x 800 at 200 %", {0, 0, 640, 400}, {640, 400}, false},
  };
  ASSERT_FALSE(GetPersist().FormStored("Main"));
  ASSERT_FALSE(GetPersist().FormStored("CloudOpen"));
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TFakeScreen screen(c.area.Left + c.area.Width, c.area.Top + c.area.Height);
    screen.SetWorkArea(c.area);
    TFakeFormWindow main;
    TFakeFormWindow dialog;
    GetPersist().LoadForm(main, "Main");
    GetPersist().LoadForm(dialog, "CloudOpen");
    const TWindowBounds m = main.Bounds();
    const TWindowBounds d = dialog.Bounds();
    const QRect owner(m.Left, m.Top + kTitleBar, m.Width, m.Height);
    const QRect free(c.area.Left, c.area.Top, c.area.Width, c.area.Height);
    ASSERT_TRUE(free.contains(owner.adjusted(0, -kTitleBar, 0, 0)));
    const TCloudDialogPlace place = PlaceCloudDialog(QRect(d.Left, d.Top, d.Width, d.Height), least, owner, true, free);
    EXPECT_EQ(place.Geometry.size(), c.want);
    EXPECT_TRUE(free.contains(place.Geometry));
    EXPECT_EQ(place.Minimum, least.boundedTo(free.size()));
    if (c.insideMain) EXPECT_TRUE(owner.contains(place.Geometry)) << owner.height();
  }
  const QRect owner(140, 30, 1000, 770);
  const TCloudDialogPlace stored =
      PlaceCloudDialog(QRect(10, 10, 1100, 760), least, owner, false, QRect(0, 0, 1280, 800));
  EXPECT_EQ(stored.Geometry, QRect(90, 35, 1100, 760));
}

TEST_F(CloudDialogExtrasTest, TheFileListsMenuCombinesFolderAndFileItems) {
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  form.FormShow();
  EXPECT_EQ(form.mplModels->contextMenuPolicy(), Qt::CustomContextMenu);
  const struct {
    const char* Selected;  // a folder's or a file's name
    bool IsFolder;
    std::vector<std::string> Items;
  } kCases[] = {
      {"Scenarios", true,
       {"New Folder...", "Rename Folder...", "Delete Folder...", "Make Folder Private", "New File...", "Lock File",
        "Unlock File"}},
      {"Review", true,
       {"New Folder...", "Rename Folder...", "Delete Folder...", "Make Folder Public", "New File...", "Lock File",
        "Unlock File"}},
      {"Plan B", false,
       {"New Folder...", "Make Folder Private", "New File...", "Duplicate File...", "Rename File...", "Delete File...",
        "Lock File", "Unlock File", "Open Read-Only"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Selected);
    // The selection changes behind the menus' backs: the popup brings them up to date itself.
    if (c.IsFolder) {
      Hill->GetFolders().FindByName(c.Selected)->SelectExclusively();
    } else {
      PlanB->SelectExclusively();
    }
    emit form.mplModels->customContextMenuRequested(QPoint(10, 10));
    EXPECT_TRUE(form.mnuFolderAndModel->isVisible());
    EXPECT_EQ(VisibleItems(*form.mnuFolderAndModel), c.Items);
    if (!c.IsFolder) {
      // The delete item carries the red cross of the dialog's images.
      const QSize size = form.mnuFolderAndModel->sizeHint();
      const QImage menu = GrabWidget(*form.mnuFolderAndModel, size.width(), size.height(), "cloud_dialog_file_menu");
      int red = 0;
      for (int y = 0; y < menu.height(); ++y)
        for (int x = 0; x < 40; ++x) red += PixelAt(menu, x, y) == QColor(0xC0, 0x20, 0x20) ? 1 : 0;
      EXPECT_GT(red, 5);
    }
    form.mnuFolderAndModel->hide();
  }
  // The twins take their namesakes' states: Plan B is neither locked nor open, so Unlock is disabled.
  QAction* unlock = nullptr;
  for (QAction* action : form.mnuFolderAndModel->actions())
    if (action->text() == "Unlock File") unlock = action;
  ASSERT_NE(unlock, nullptr);
  EXPECT_FALSE(unlock->isEnabled());
  // The Folder and Farm menus join their captions with the selection's name.
  Hill->GetFolders().FindByName("Scenarios")->SelectExclusively();
  form.mnuFolderPopup();
  EXPECT_EQ(VisibleItems(*form.mnuFolder),
            (std::vector<std::string>{"New Folder...", "Delete Folder  \"Scenarios\"", "Rename Folder  \"Scenarios\"",
                                      "Make Folder  \"Scenarios\" Private"}));
  form.mnuFarmPopup();
  EXPECT_EQ(VisibleItems(*form.mnuFarm)[1], "Deactivate Farm  \"Hill\"");
  // Without a selected farm the file list offers no menu.
  Data.GetFarms().ClearSelections();
  emit form.mplModels->customContextMenuRequested(QPoint(10, 10));
  EXPECT_FALSE(form.mnuFolderAndModel->isVisible());
}

TEST_F(CloudDialogExtrasTest, DraggingAFileMovesItToTheFolderUnderTheCursor) {
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  form.FormShow();
  GrabWidget(form, 952, 700, "cloud_dialog_drag");
  // Onto the Monitoring folder, onto its own folder: nothing.
  Drag(form, *FileRow(form, "Plan B"), *FileRow(form, "Monitoring ("));
  EXPECT_EQ(PlanB->GetFolder()->GetName(), "Scenarios");
  Drag(form, *FileRow(form, "Plan B"), *FileRow(form, "Monitoring"));
  EXPECT_EQ(PlanB->GetFolder()->GetName(), "Scenarios");
  Drag(form, *FileRow(form, "Plan B"), *FileRow(form, "Scenarios ("));
  EXPECT_EQ(PlanB->GetFolder()->GetName(), "Scenarios");
  // The monitoring file (listed as "Monitoring") cannot be dragged.
  Drag(form, *FileRow(form, "Monitoring"), *FileRow(form, "Plans ("));
  EXPECT_EQ(Hill->GetFolders().FindByName("Plans")->GetModels().FindByID(77), nullptr);
  EXPECT_TRUE(std::none_of(Log.begin(), Log.end(), [](const std::string& l) { return l.rfind("Move model", 0) == 0; }));
  // Onto the Plans header: moved.
  Drag(form, *FileRow(form, "Plan B"), *FileRow(form, "Plans ("));
  TCloudModel* moved = Hill->GetFolders().FindByName("Plans")->GetModels().FindByID(79);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(Hill->GetFolders().FindByName("Scenarios")->GetModels().FindByID(79), nullptr);
  EXPECT_TRUE(moved->GetMoved());
  EXPECT_TRUE(moved->GetSelected());
  EXPECT_TRUE(Logged("Move model [79 | Hill | Plan B] to folder Plans"));
  EXPECT_EQ(form.lblFile->text().toStdString(), "Plan B") << "the file panel shows the moved file";
  // Onto a file of another folder: to that file's folder.
  Drag(form, *FileRow(form, "Plan B ("), *FileRow(form, "Plan"));
  EXPECT_NE(Hill->GetFolders().FindByName("Plans")->GetModels().FindByID(80), nullptr);
}

TEST_F(CloudDialogExtrasTest, AClickOnAFarmColumnHeadingSortsByIt) {
  TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
  form.FormShow();
  GrabWidget(form, 952, 700, "cloud_dialog_sort");
  const auto clickHeading = [&form](int AColumn) {
    const TMenuPanelItem& cell = *form.mplFarms->Items(0)->Items(AColumn);
    const int x = cell.Frame().Left + 5;
    const int y = MidY(cell);
    form.mplFarms->MouseDown(Qt::LeftButton, Qt::NoModifier, x, y);  // the click rebuilds the list
    form.mplFarms->MouseUp(Qt::LeftButton, Qt::NoModifier, x, y);
  };
  clickHeading(1);
  EXPECT_EQ(form.Rules().GetSortColumn(), 1);
  EXPECT_FALSE(form.Rules().GetSortReverse());
  EXPECT_TRUE(form.mplFarms->Items(0)->Items(1)->GetSortArrow());
  clickHeading(1);
  EXPECT_TRUE(form.Rules().GetSortReverse());
  clickHeading(0);
  EXPECT_EQ(form.Rules().GetSortColumn(), 0);
  EXPECT_FALSE(form.Rules().GetSortReverse());
}

// An import dialog that notes whether the cloud dialog was still on screen when the import asked its first question.
class TWatchedFarmIQDialogs : public TFakeFarmIQDialogs {
public:
  bool AskDateRange(const std::string& ACaption, double AEarliest, double ALatest, double& AStart,
                    double& AEnd) override {
    if (Watched) DialogVisible = Watched->isVisible();
    return TFakeFarmIQDialogs::AskDateRange(ACaption, AEarliest, ALatest, AStart, AEnd);
  }
  QWidget* Watched = nullptr;
  bool DialogVisible = true;
};

TEST_F(CloudDialogExtrasTest, OpeningAMonitoringFileWithAutomaticImportRunsTheImportOnceTheDialogIsHidden) {
  // Cached copies of 77 (monitoring) and 79 (plan), each with the user's account set to import automatically
  // unless the case says otherwise.
  const auto cache = [](TCloudModel& AModel, bool AAuto) {
    TFarmData set(nullptr);
    TFarm& farm = set.AddFarm();
    BuildDemoFarm(farm);
    farm.GetCloud().SetIsMonitoring(AModel.GetIsMonitoring());
    farm.GetImport().Current().SetAutoImport(AAuto);
    ASSERT_TRUE(AModel.GetFiles().GetCurrent()->SaveToCache(farm, false));
  };
  TCloudModel& actual = *Hill->GetFolders().FindByName("Monitoring")->GetModels().FindByID(77);
  const struct {
    const char* Name;
    TCloudModel* Model;
    bool Auto;
    bool LockedByOther;
    bool Imports;
  } kCases[] = {
      {"monitoring, automatic", &actual, true, false, true},
      {"monitoring, not automatic", &actual, false, false, false},
      {"plan, automatic", PlanB, true, false, false},
      {"monitoring locked by Bob: read-only", &actual, true, true, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Name);
    Env.Set().GetFarms().ClearAndUnlock();  // a file open already cannot be chosen
    cache(*c.Model, c.Auto);
    c.Model->GetFiles().GetCurrent()->SetMonthCode(202402);
    c.Model->SetLocked(c.LockedByOther);
    c.Model->SetLockID(c.LockedByOther ? 7 : 0);
    c.Model->SetLockName(c.LockedByOther ? "Bob" : "");
    TWatchedFarmIQDialogs import;
    import.DateRangeOK = false;
    TfrmCloudDialog form(nullptr, dtOpen, Data, &Env.Set());
    import.Watched = &form;
    Hill->SelectExclusively();
    c.Model->SelectExclusively();
    form.FormShow();
    form.show();
    form.btnOKClick();
    EXPECT_TRUE(form.GetOK());
    ASSERT_EQ(Env.Set().GetFarms().GetCount(), 1);
    EXPECT_EQ(Env.Set().GetCurrent()->GetCloud().GetModel(), c.Model);
    EXPECT_EQ(import.Asked, c.Imports ? std::vector<std::string>{"Import from FarmIQ"} : std::vector<std::string>{});
    if (c.Imports) EXPECT_FALSE(import.DialogVisible) << "the dialog is hidden before the import";
    EXPECT_FALSE(form.isVisible());
  }
}

// New Farm from the dialog against the local server, on the scene's farms "Hill" 812 (consultant, created by the
// user), "Downs" 900 (associate) and "Old" 901 (inactive). The user answers the new-farm dialog with "Ridge",
// "Otago-Southland", its third district and 250 ha, and confirms.
class CloudDialogNewFarmTest : public ::testing::Test {
protected:
  CloudDialogNewFarmTest() {
    TCloudFarm& hill = cloud_tree::AddFarm(Scene.Data, 812, "Hill");
    hill.SetUserRole(2);
    hill.SetCreatedBy(42);
    cloud_tree::AddFarm(Scene.Data, 900, "Downs").SetUserRole(3);
    TCloudFarm& old = cloud_tree::AddFarm(Scene.Data, 901, "Old");
    old.SetUserRole(2);
    old.SetActive(false);
    Scene.Data.SetHideInactive(false);
    Scene.Data.GetFarms().Sort();
    Dialogs.OnShow = [this] { return Answer(); };
  }

  static void Pick(TListPanel& AField, int AIndex) {
    AField.ListForm().SetItemIndex(AIndex);
    AField.ListForm().OnSelect(AField.ListForm());
  }
  TModalResult Answer() {
    if (Dialogs.Shown.back() == "TfrmNewFarmConfirmDlg") {
      dynamic_cast<TfrmNewFarmConfirmDlg*>(Form->findChild<QDialog*>("frmNewFarmConfirmDlg"))->btnYes->Click();
      return TModalResult::mrOK;
    }
    auto* farm = dynamic_cast<TfrmNewFarm2*>(Form->findChild<QDialog*>("frmNewFarm2"));
    if (!farm) return TModalResult::mrCancel;
    Suggested = farm->edtFarmName->GetText();
    emit farm->Label6->linkActivated("#");
    farm->SetFarmName("Ridge");
    Pick(*farm->edtRegion, 8);
    Pick(*farm->edtDistrict, 3);
    farm->edtArea->Edit().setText("250");
    farm->btnCreate->Click();
    return farm->GetOK() ? TModalResult::mrOK : TModalResult::mrCancel;
  }
  std::vector<std::string> Posts() const {
    std::vector<std::string> posts;
    for (const std::string& request : Scene.Requests())
      if (request.rfind("POST ", 0) == 0) posts.push_back(request);
    return posts;
  }
  TCloudFarm* Ridge() const { return Scene.Data.GetFarms().FindByName("Ridge"); }

  TCloudSyncScene Scene;
  TFakeTimerFactory Timers;
  TFakeScreen Screen{1920, 1080};
  TScriptedDialogs Dialogs;
  TfrmCloudDialog* Form = nullptr;
  std::string Suggested;
};

TEST_F(CloudDialogNewFarmTest, AddsAConsultantFarmCreatedOnTheServiceAtOnce) {
  TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
  Form = &form;
  std::vector<std::string> topics;
  form.OnHelp = [&](const std::string& ATopic) { topics.push_back(ATopic); };
  form.FormShow();
  EXPECT_TRUE(form.btnNewFarm->GetEnabled());
  form.edtFarmSearch->setText("zz");
  Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
  Scene.Server.Answer({201, "Created", {Scene.Location(TCloudSyncScene::Path("farms/1234"))}, ""});
  form.btnNewFarm->Click();

  EXPECT_EQ(Dialogs.Shown, (std::vector<std::string>{"TfrmNewFarm2", "TfrmNewFarmConfirmDlg"}));
  EXPECT_EQ(Suggested, "New Farm");
  EXPECT_EQ(topics, std::vector<std::string>{"Effective Area"}) << "the dialog's help hook reaches the form";
  TCloudFarm* ridge = Ridge();
  ASSERT_NE(ridge, nullptr);
  EXPECT_TRUE(ridge->GetActive());
  EXPECT_EQ(ridge->GetUserRole(), 2);
  EXPECT_EQ(ridge->GetRegionID(), 8);
  EXPECT_EQ(ridge->GetDistrictID(), 3);
  EXPECT_FLOAT_EQ(ridge->GetEstArea(), 250.0f);
  EXPECT_TRUE(ridge->GetIsReal());
  EXPECT_EQ(ridge->GetGSTNumber(), "");
  EXPECT_EQ(ridge->GetCreatedBy(), 42);
  EXPECT_NEAR(ridge->GetCreatedOn().Local().GetValue(), TCloudSyncScene::Now(), 1.0 / 86400);
  EXPECT_NE(ridge->GetFolders().FindByName("Scenarios"), nullptr) << "the reserved folders of a farm without files";
  EXPECT_EQ(Scene.Data.GetSelFarm(), ridge);
  EXPECT_EQ(Posts(), std::vector<std::string>{"POST " + TCloudSyncScene::Path("farms")});
  EXPECT_FALSE(ridge->GetNewlyCreated());
  EXPECT_TRUE(ridge->GetRenamed());
  EXPECT_EQ(ridge->GetID(), 1234);
  EXPECT_TRUE(Scene.Logged("New farm created Ridge"));
  // The search that hid the new farm is cleared; the lists show it selected.
  EXPECT_TRUE(form.edtFarmSearch->text().isEmpty());
  EXPECT_EQ(form.lblFiles->text().toStdString(), "Ridge");
  EXPECT_TRUE(form.mnuFarm->actions().front()->isEnabled()) << "online";
  bool listed = false;
  for (int i = 0; i < form.mplFarms->Count(); ++i)
    if (form.mplFarms->Items(i)->GetData() == ridge) listed = form.mplFarms->Items(i)->GetSelected();
  EXPECT_TRUE(listed);
  EXPECT_TRUE(form.RefreshTimerObject().IsActive());
}

TEST_F(CloudDialogNewFarmTest, AFailedCreationKeepsTheFarmNewAndTrainingSendsNothing) {
  {
    TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
    Form = &form;
    form.FormShow();
    Scene.Server.Answer({200, "OK", {}, "<ArrayOfFarm/>"});
    Scene.Server.Answer({500, "Internal Server Error", {}, ""});
    form.btnNewFarm->Click();
    ASSERT_NE(Ridge(), nullptr);
    EXPECT_TRUE(Ridge()->GetNewlyCreated()) << "created by the next synchronisation";
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_EQ(Scene.Dialog.Shown.size(), 1u) << "the connection's error";
    EXPECT_EQ(Scene.Data.GetSelFarm(), Ridge());
  }
  Scene.Data.GetFarms().FindByName("Ridge")->SetName("Ridge 1");
  const size_t requests = Scene.Requests().size();
  ASSERT_TRUE(Scene.Data.GetConnect()->Offline()) << "the session works offline after the failure";
  {
    // Offline and not in training the menu item is disabled, but the button still opens the dialog, whose name check
    // cannot reach the service.
    TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
    Form = &form;
    form.FormShow();
    EXPECT_FALSE(form.mnuFarm->actions().front()->isEnabled());
    EXPECT_TRUE(form.btnNewFarm->GetEnabled());
    const int farms = Scene.Data.GetFarms().GetCount();
    form.btnNewFarm->Click();
    EXPECT_EQ(Scene.Prompt.Shown().back().Text, "Problem creating farm - unable to connect to the server.");
    EXPECT_EQ(Scene.Data.GetFarms().GetCount(), farms);
  }
  Scene.Env.Set().GetFeatures().Training().SetActive(true);
  TfrmCloudDialog form(nullptr, dtOpen, Scene.Data, &Scene.Env.Set());
  Form = &form;
  form.FormShow();
  EXPECT_TRUE(form.mnuFarm->actions().front()->isEnabled()) << "training";
  form.btnNewFarm->Click();
  ASSERT_NE(Ridge(), nullptr);
  EXPECT_TRUE(Ridge()->GetNewlyCreated());
  EXPECT_EQ(Scene.Requests().size(), requests) << "training: no name check and no creation";
  EXPECT_TRUE(Form->findChildren<QDialog*>("frmNewFarm2").isEmpty()) << "the dialog is gone once answered";
}

}  // namespace
