// The display frame: what Refresh puts into the title, its colours per farmlet, the scaling to the screen text size,
// the print button's bracket, the export, the title editor and the outputs.
#include "frames/base/frame_display.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/app/feature.h"
#include "common/app/feature_set.h"
#include "common/app/tovrel_persist.h"
#include "common/day_number.h"
#include "common/draw/color_utils.h"
#include "controls/buttons/button_bar.h"
#include "controls/buttons/button_bar_item.h"
#include "controls/buttons/panel_button.h"
#include "controls/fields/string_panel.h"
#include "controls/palette/tovrel_palette.h"
#include "controls/plot/plot_axis.h"
#include "controls/plot/plot_panel.h"
#include "controls/small/panel_frame.h"
#include "frames/plot/hist_panel.h"
#include "frames/plot/hist_plot.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "frames/title/edit_title.h"
#include "frames/warning/warning_panel.h"
#include "model/core/farm.h"
#include "model/core/farm_data.h"
#include "model/core/farmlet.h"
#include "model/core/farmlet_data.h"
#include "model/core/farmlet_list.h"
#include "model/core/plan.h"
#include "platform/dialog/dialog_runner.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/navigator_farm.h"
#include "support/qt/widget_grab.h"
#include "support/text_files.h"

namespace {

namespace fs = std::filesystem;

// A display frame that writes down the calls a host's driving makes, and queues and exports by script.
class TRecordingFrame : public TFrameDisplay {
public:
  // Loaded runs in this constructor's body, when the vectors below are built and virtual calls
  // reach the overrides here. Neither would hold during the base constructor.
  explicit TRecordingFrame(QWidget* AOwner = nullptr) : TFrameDisplay(AOwner) { Loaded(); }

  // Records the call and stops there. The three refresh overrides below also run the base version.
  void TidyUp() override { Calls.push_back("TidyUp"); }
  void Refresh() override {
    // Noted before the base runs, so a recorded call that the base makes in turn lands after this
    // entry. The order checks in the tests depend on that.
    Calls.push_back("Refresh");
    TFrameDisplay::Refresh();
  }
  void RefreshColor() override {
    Calls.push_back("RefreshColor");
    TFrameDisplay::RefreshColor();
  }
  void RefreshScale() override {
    Calls.push_back("RefreshScale");
    TFrameDisplay::RefreshScale();
  }
  // Stands in for the real queueing: it puts no page into the print queue, only notes the flag and
  // the scale the frame has at that moment. Both notes come before the throw, so a failed attempt
  // still shows up in the two vectors.
  void AddToPrintQueue(bool ANewItem) override {
    Queued.push_back(ANewItem);
    ScaleWhileQueued.push_back(FLastScale);
    if (ThrowWhenQueued) throw std::runtime_error("The queue is full.");
  }
  void ExportToFile(std::ostream& AFile, bool ADataOnly) override {
    // The two modes give different texts, so a test that reads back ExportText also proves that
    // the export asked for more than the data alone.
    AFile << (ADataOnly ? "data only" : ExportText);
  }

  std::vector<std::string> Calls;
  std::vector<bool> Queued;
  // Runs parallel to Queued: entry i is FLastScale as it stood during call i, which shows the
  // temporary print layout that is gone again once the click returns.
  std::vector<int> ScaleWhileQueued;
  bool ThrowWhenQueued = false;
  std::string ExportText = "Stock,Head\r\nEwes,100\r\n";
};

// The palette, the printer and the print queue are reached through globals, so the fixture sets
// them up before each test and puts them back afterwards. The queue is emptied and made ready at
// both ends, so pages or a cleared Ready flag from one test can't change the next.
class FrameDisplayTest : public ::testing::Test {
protected:
  FrameDisplayTest() {
    SetGlobalPalette(&FPalette);
    SetPrinter(&FPrinter);
    Queue().Items().Clear();
    Queue().Ready = true;
  }
  ~FrameDisplayTest() override {
    // The print windows go first, while the palette, the printer and the queue are still in place.
    FreePrintWindows();
    Queue().Items().Clear();
    Queue().Ready = true;
    // FPrinter and FPalette are members and die right after this body, so the globals must let go
    // of them here.
    SetPrinter(nullptr);
    SetGlobalPalette(nullptr);
  }

  static printing::TPrintInfo& Queue() { return printing::GetPrintInfo(); }
  TTovrelPersist& Persist() { return GetPersist(); }
  TFarm& HillFarm() {
    TFarm& farm = navigator_farm::AddFarm(FEnv.Set(), "Hill");
    farm.SetFileName("Hill.tvx");
    return farm;
  }
  // Both numbers are zero-based positions, the mob's within its enterprise. The result of each
  // lookup is dereferenced unchecked, so the mob must exist.
  static TMob& Mob(TFarm& AFarm, int AEnterprise, int AMob) {
    return *AFarm.GetPlan()->GetEnterprises().GetEnterprise(AEnterprise)->GetMobs().GetMob(AMob);
  }

  // Declared first and so destroyed last, after the palette, the printer and the screen.
  TFarmSetEnv FEnv;
  TTovrelPalette FPalette;
  TFakePrinter FPrinter;
  TFakeScreen FScreen{1920, 1080};
};

TEST_F(FrameDisplayTest, RefreshColoursScalesAndFillsTheTitle) {
  TFarm& farm = HillFarm();
  TRecordingFrame frame;
  // Gives the refresh a warning to clear. The assertion that follows makes sure the later height
  // of 0 is a change and not the starting state.
  frame.Warn("Something to see", "", false);
  ASSERT_GT(frame.PanelWarning().height(), 0);
  // Set to false so that the check for true below can tell that selecting an object made the queue
  // ready again.
  Queue().Ready = false;
  frame.SetSelObject(&farm);
  // Selecting an object gives no TidyUp, unlike a change of month or sub code in the next test.
  EXPECT_EQ(frame.Calls, (std::vector<std::string>{"Refresh", "RefreshColor", "RefreshScale"}));
  EXPECT_EQ(frame.PanelWarning().height(), 0);
  EXPECT_TRUE(Queue().Ready);
  EXPECT_EQ(frame.Title().GetObjectName(), farm.GetCaption());
  EXPECT_EQ(frame.Title().GetObjectPath(), "");
  EXPECT_EQ(frame.Title().GetDateRange(), farm.GetCalendar().GetDisplay().GetCaption());
  EXPECT_EQ(frame.Title().GetDateRange(), "Jul 25 - Jun 26");

  TMob& ewes = Mob(farm, 0, 0);
  frame.SetSelObject(&ewes);
  EXPECT_EQ(frame.Title().GetObjectName(), "Ewes");
  // A farm has an empty path, but a mob shows its ancestry. The check after this one rules out
  // that the two sides agree merely because both are empty.
  EXPECT_EQ(frame.Title().GetObjectPath(), ewes.GetAncestry());
  EXPECT_FALSE(ewes.GetAncestry().empty());

  // The code is the year times 100 plus the month, so 202407 is July 2024. Counting 24 months from
  // there, July 2024 included, ends at June 2026, as the caption below says.
  FEnv.Set().GetCal().GetDisplay().SetStart1Code(202407);
  FEnv.Set().GetCal().GetDisplay().SetCount(24);
  // With the farm set itself selected, the date range comes from the set's own calendar.
  frame.SetSelObject(&FEnv.Set());
  EXPECT_EQ(frame.Title().GetDateRange(), FEnv.Set().GetCal().GetDisplay().GetCaption());
  EXPECT_EQ(frame.Title().GetDateRange(), "Jul 24 - Jun 26");
}

TEST_F(FrameDisplayTest, MonthAndSubCodesAndLockedBracketTheirChanges) {
  TFarm& farm = HillFarm();
  TRecordingFrame frame;
  // TidyUp has to come first, so that work on the old month or sub code is finished before the
  // refresh shows the new one.
  const std::vector<std::string> bracket{"TidyUp", "Refresh", "RefreshColor", "RefreshScale"};
  frame.SetMonthCode(202103);
  EXPECT_EQ(frame.Calls, bracket);
  EXPECT_EQ(frame.GetMonthAsString(), " Mar 21");
  frame.Calls.clear();
  // Setting the value already held must do nothing. The same goes for sub code 0 on the next line,
  // which is the value a new frame starts with.
  frame.SetMonthCode(202103);
  frame.SetSubCode(0);
  EXPECT_TRUE(frame.Calls.empty());
  frame.SetSubCode(2);
  EXPECT_EQ(frame.Calls, bracket);
  frame.Calls.clear();
  frame.SetLocked(true);  // no object: stored only
  EXPECT_TRUE(frame.GetLocked());
  EXPECT_TRUE(frame.Calls.empty());
  frame.SetSelObject(&farm);
  frame.Calls.clear();
  // The lock was stored as true above, so this is a real change. With an object selected it
  // refreshes, but without a TidyUp.
  frame.SetLocked(false);
  EXPECT_EQ(frame.Calls, (std::vector<std::string>{"Refresh", "RefreshColor", "RefreshScale"}));
  // Month code 0 means no month and reads as an empty string, without the leading space that a
  // real month gets.
  frame.SetMonthCode(0);
  EXPECT_EQ(frame.GetMonthAsString(), "");
}

TEST_F(FrameDisplayTest, SettingAnObjectLogsThePagesActivityToTheCloudModel) {
  TFarm& farm = HillFarm();
  TFakeFarmCloudLink link;
  TRecordingFrame frame;
  // The title's UID is the number that gets logged. It is set before the first selection so that
  // the missing model is the one reason nothing is logged there.
  frame.Title().UID = 37;
  frame.SetSelObject(&farm);
  EXPECT_TRUE(link.Activities.empty());  // no cloud model
  link.HasModel = true;
  frame.SetSelObject(&Mob(farm, 0, 0));
  frame.SetSelObject(&Mob(farm, 0, 0));  // the same object again logs again
  EXPECT_EQ(link.Activities, (std::vector<int32_t>{37, 37}));
  // A title with UID 0 has nothing to log, even with a cloud model present, so the count stays at
  // 2.
  frame.Title().UID = 0;
  frame.SetSelObject(&farm);
  EXPECT_EQ(link.Activities.size(), 2u);
  // The UID is put back to 37, so that the absence of an open farm, not a zero UID, explains why
  // nothing more is logged.
  frame.Title().UID = 37;
  FEnv.Set().CloseAll();
  frame.ClearSelObject();
  frame.SetSelObject(nullptr);
  EXPECT_EQ(link.Activities.size(), 2u);  // no open farm
}

// A unit-aware frame of a farm that shows farmlets takes the farmlet's colours.
TEST_F(FrameDisplayTest, AUnitAwareFrameTakesItsFarmletsColours) {
  TFarm& farm = HillFarm();
  farm.SetShowFarmlets(true);
  TFarmletData& farmlets = farm.GetPlan()->GetFarmlets();
  auto& blue = static_cast<TFarmlet&>(*farmlets.GetList().AddItem());
  // Colours keep red in the lowest byte: 0xCC6600 is red 0x00, green 0x66 = 102 and blue 0xCC =
  // 204. The expected values below read the same way.
  blue.SetColor(0xCC6600);  // (0, 102, 204)
  auto& yellow = static_cast<TFarmlet&>(*farmlets.GetList().AddItem());
  yellow.SetColor(0x80FFFF);  // (255, 255, 128)
  const int blueUnit = farmlets.IndexOf(&blue);
  const int yellowUnit = farmlets.IndexOf(&yellow);
  TRecordingFrame frame;
  frame.FUnitAware = true;
  // Three levels of nesting, to show how far the recolouring reaches: a panel directly inside a
  // panel frame, and a panel button one level deeper.
  auto* nested = new TPanelFrame(frame.pnlDisplayBack);
  auto* inner = new TCustomPanel(nested);
  auto* deep = new TPanelButton(inner);
  // The unit is set before the object, because selecting the object does the refresh that picks up
  // the farmlet's colours.
  frame.SetSelUnit(blueUnit);
  frame.SetSelObject(&farm);
  const TTovrelPalette& palette = frame.Palette();
  // The header takes the farmlet's colour at full strength, with white text on this dark blue,
  // even while "UnitColors" is off.
  EXPECT_EQ(palette.Header().Face(), 0xCC6600u);
  EXPECT_EQ(palette.Header().Text(), 0xFFFFFFu);
  EXPECT_EQ(frame.pnlHeader->GetColor(), 0xCC6600u);
  EXPECT_EQ(frame.pnlHeader->GetFont().Color, 0xFFFFFFu);
  EXPECT_EQ(palette.Background().Face(), FPalette.Background().Face());  // "UnitColors" off

  Persist().SetAsBool("UnitColors", true);
  // The setting is read on a refresh, so the frame has to be refreshed before the new faces can be
  // checked.
  frame.Refresh();
  // The faces match the farmlet's colour moved towards white: by half for the background (102 +
  // 153 × 0.5 = 178.5, so 179), by 90 % for the buttons (102 + 137.7, so 240) and by 80 % for a
  // pressed button (102 + 122.4, so 224).
  EXPECT_EQ(palette.Background().Face(), 0xE6B380u);  // (128, 179, 230)
  EXPECT_EQ(palette.Button().Face(), 0xFAF0E6u);      // (230, 240, 250)
  EXPECT_EQ(palette.ButtonPanel().Face(), 0xFAF0E6u);
  EXPECT_EQ(palette.ButtonDown().Face(), 0xF5E0CCu);  // (204, 224, 245)
  EXPECT_EQ(palette.Properties().Face(), 0xE6B380u);
  EXPECT_EQ(frame.pnlDisplayBack->GetColor(), 0xE6B380u);
  EXPECT_EQ(frame.btnPrint11->GetColor(), 0xFAF0E6u);
  EXPECT_EQ(frame.pnlToolBar1->GetColor(), 0xFAF0E6u);
  EXPECT_EQ(deep->GetColor(), 0xFAF0E6u);   // a panel button at any depth
  EXPECT_EQ(inner->GetColor(), 0xFAF0E6u);  // a panel directly inside a panel frame
  frame.pnlToolBar1->show();
  frame.Warn("Check the ewes' numbers", "", true);
  const QImage grab = GrabWidget(frame, 400, 160, "frame_display_farmlet_colours");
  // Five pixels down is inside the header, which still paints the unlightened colour while the
  // faces around it are pale.
  EXPECT_EQ(PixelAt(grab, 200, 5), QColor(0, 102, 204));

  frame.SetSelUnit(yellowUnit);
  // Selecting the same farm again still refreshes, and that brings in the other farmlet's colours.
  frame.SetSelObject(&farm);
  EXPECT_EQ(palette.Header().Face(), 0x80FFFFu);
  EXPECT_EQ(palette.Header().Text(), 0x000000u);  // black on the light farmlet

  const struct {
    const char* name;
    int unit;
    bool showFarmlets;
  } kProgramPalette[] = {{"whole farm", -1, true}, {"farmlets hidden", blueUnit, false}};
  // Two separate ways back to the program's palette: unit -1 while farmlets are shown, and a valid
  // farmlet unit while they are hidden. "UnitColors" stays on throughout, so it can't be what
  // turns the farmlet colours off.
  for (const auto& c : kProgramPalette) {
    SCOPED_TRACE(c.name);
    farm.SetShowFarmlets(c.showFarmlets);
    frame.SetSelUnit(c.unit);
    frame.Refresh();
    EXPECT_EQ(palette.Header().Face(), FPalette.Header().Face());
    EXPECT_EQ(palette.Background().Face(), FPalette.Background().Face());
  }

  // The last case left the program's palette in force, so fading starts from its header colours.
  // Face and text are both lightened by 90.
  frame.SetFaded(true);
  EXPECT_EQ(frame.pnlHeader->GetColor(), LightenColor(FPalette.Header().Face(), 90));
  EXPECT_EQ(frame.pnlHeader->GetFont().Color, LightenColor(FPalette.Header().Text(), 90));
}

// Frames are laid out for text size 8 and scale to the screen's.
TEST_F(FrameDisplayTest, TheControlsScaleToTheScreenTextSize) {
  TRecordingFrame frame;
  auto* child = new QLabel("Ewes", frame.pnlDisplayBack);
  child->setGeometry(10, 13, 75, 21);
  QFont font("Arial");
  font.setPointSize(8);
  child->setFont(font);
  auto* edit = new TStringPanel(frame.pnlDisplayBack);
  edit->setGeometry(10, 40, 150, 21);
  auto* bar = new TButtonBar(frame.pnlDisplayBack);
  bar->setGeometry(0, 70, 300, 24);
  TButtonBarItem& item = bar->Add();
  // Taken before any scaling. The bar places its own items, so the frame must not scale them a
  // second time.
  const QRect itemAt = item.geometry();
  auto* plot = new TPlotPanel(frame.pnlDisplayBack);
  auto* hist = new THistPanel(frame.pnlDisplayBack);
  auto* nested = new TRecordingFrame(frame.pnlDisplayBack);
  // The font sizes are read before scaling, so the checks below hold whatever the controls'
  // defaults are. They expect 2 points more, the step from 8 to 10.
  const int plotFont = plot->Plot().AxisLeft().GetLabelFont().Size;
  const int histFont = hist->Plot().AxisBottom().GetCaption1Font().Size;
  const int fieldFont = edit->GetFieldFont().Size;

  frame.RefreshScale();  // at 8: nothing to do
  EXPECT_EQ(child->geometry(), QRect(10, 13, 75, 21));

  Persist().SetScreenText(10);
  // Drops whatever the nested frame has recorded so far, so that the count below belongs to this
  // one refresh.
  nested->Calls.clear();
  frame.RefreshScale();
  // From 8 to 10 is a factor of 1.25: 13 gives 16.25 and so 16, 75 gives 93.75 and so 94, 21 gives
  // 26.25 and so 26.
  EXPECT_EQ(child->geometry(), QRect(12, 16, 94, 26));  // 12.5 halves to even
  EXPECT_EQ(child->font().pointSize(), 10);
  EXPECT_EQ(edit->GetFieldWidth(), 88);  // 70 × 1.25 = 87.5
  EXPECT_EQ(edit->GetFieldFont().Size, fieldFont + 2);
  EXPECT_EQ(item.geometry(), itemAt);  // placed by its bar
  EXPECT_EQ(plot->Plot().AxisLeft().GetLabelFont().Size, plotFont + 2);
  EXPECT_EQ(hist->Plot().AxisBottom().GetCaption1Font().Size, histFont + 2);
  // The outer frame hands the scale on to a nested frame exactly once, and the nested frame keeps
  // its own FLastScale.
  EXPECT_EQ(std::count(nested->Calls.begin(), nested->Calls.end(), "RefreshScale"), 1);
  EXPECT_EQ(nested->FLastScale, 10);
  // A second refresh at the same text size must leave the geometry alone; without FLastScale to
  // compare with, the controls would grow by 1.25 each time.
  frame.RefreshScale();
  EXPECT_EQ(child->geometry(), QRect(12, 16, 94, 26));

  Persist().SetScreenText(9);
  frame.RefreshScale();
  // Scaling goes from the present size, not from the original layout: 16 × 0.9 = 14.4 gives 14,
  // while 13 × 1.125 = 14.625 would give 15. Rounding therefore carries over from one change of
  // text size to the next.
  EXPECT_EQ(child->geometry(), QRect(11, 14, 85, 23));
  EXPECT_EQ(child->font().pointSize(), 9);
}

TEST_F(FrameDisplayTest, ThePrintButtonQueuesOnceAndLaysTheFrameOutForPrinting) {
  Persist().SetScreenText(10);
  // Kept to compare at the end: printing changes the text size for a moment, and that value must
  // not reach the settings file.
  const std::string settings = ReadText(fs::path(GetProductInfo().AppDir()) / "settings.ini");
  TRecordingFrame frame;
  frame.RefreshScale();
  frame.btnPrintClick();
  EXPECT_EQ(frame.Queued, (std::vector<bool>{true}));
  EXPECT_EQ(frame.ScaleWhileQueued, (std::vector<int>{8}));  // 7 reads as 8
  EXPECT_EQ(frame.FLastScale, 10);
  // Queueing clears Ready, and that flag holds back the second click until a refresh sets it
  // again.
  EXPECT_FALSE(Queue().Ready);
  EXPECT_TRUE(GetPrintPreview().isVisible());
  frame.btnPrintClick();  // no refresh in between: nothing more
  EXPECT_EQ(frame.Queued.size(), 1u);

  // With the suppression off, both clicks queue, which makes 1 + 2 = 3. Ready also stays true, so
  // it is cleared just when double printing is suppressed.
  frame.FSuppressDblPrinting = false;
  Queue().Ready = true;
  frame.btnPrintClick();
  frame.btnPrintClick();
  EXPECT_EQ(frame.Queued.size(), 3u);
  EXPECT_TRUE(Queue().Ready);

  frame.FSuppressDblPrinting = true;
  // A hosted frame queues even with the suppression on and Ready false, where the unhosted frame
  // above did nothing.
  frame.FHosted = true;
  Queue().Ready = false;
  frame.btnPrintClick();
  EXPECT_EQ(frame.Queued.size(), 4u);

  // The frame was at the print scale when the error came. The checks below show that the scale,
  // the stored text size and the settings file are as before even when queueing fails.
  frame.ThrowWhenQueued = true;
  EXPECT_THROW(frame.btnPrintClick(), std::runtime_error);
  EXPECT_EQ(frame.ScaleWhileQueued.back(), 8);
  EXPECT_EQ(frame.FLastScale, 10);
  EXPECT_EQ(Persist().GetScreenText(), 10);
  EXPECT_EQ(ReadText(fs::path(GetProductInfo().AppDir()) / "settings.ini"), settings);
}

TEST_F(FrameDisplayTest, ThePrintButtonShowsThePreviewAgainWhenItIsVisible) {
  TRecordingFrame frame;
  frame.btnPrintClick();
  TfrmPrintPreview& preview = GetPrintPreview();
  ASSERT_TRUE(preview.isVisible());
  const int before = Queue().Pages().Count();
  // Without this the second click would be suppressed and never reach the preview that is already
  // open.
  Queue().Ready = true;
  frame.btnPrintClick();
  EXPECT_TRUE(preview.isVisible());
  EXPECT_EQ(frame.Queued.size(), 2u);
  // The recording frame adds no pages of its own, so the count can merely be checked for not
  // having dropped.
  EXPECT_GE(Queue().Pages().Count(), before);
}

TEST_F(FrameDisplayTest, ExportSuggestsADatedNameAndWritesTheWholeTextOrNothing) {
  // Noon on 5 March 2021. The fixed day makes the date in the suggested file name predictable.
  TFakeClock clock(EncodeDate(2021, 3, 5) + 0.5);
  TFakeFileDialogs dialogs;
  TFakeMessagePrompt prompt;
  TRecordingFrame frame;
  frame.Title().SetPageName("Stock Reconciliation for Farm: A");
  const fs::path folder = fs::path(TestScratchFolder()) / "export";
  fs::create_directories(folder);

  // The answer ends in .txt although this is a CSV export. The file is then written as x.csv, so
  // the extension follows the export mode and not what was typed.
  dialogs.AnswerSave((folder / "x.txt").string());
  frame.itmExportClick();
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  const TFileDialogOptions& asked = dialogs.Asked()[0];
  EXPECT_EQ(asked.Title, "Export As...");
  // The page name loses its spaces and its colon; the date follows in brackets.
  EXPECT_EQ(asked.FileName, "StockReconciliationforFarmA [05-Mar-2021].csv");
  EXPECT_EQ(asked.Filter, "Comma-delimited files (*.csv)|*.csv|Text files (*.txt)|*.txt|All file types|*.*");
  EXPECT_EQ(asked.DefaultExt, "csv");
  EXPECT_FALSE(fs::exists(folder / "x.txt"));
  EXPECT_EQ(ReadText(folder / "x.csv"), frame.ExportText);

  frame.FExportAsTXT = true;
  dialogs.AnswerSave((folder / "y.txt").string());
  frame.itmExportClick();
  EXPECT_EQ(dialogs.Asked()[1].FileName, "StockReconciliationforFarmA [05-Mar-2021].txt");
  EXPECT_EQ(dialogs.Asked()[1].Filter, "Text files (*.txt)|*.txt|All file types|*.*");
  EXPECT_EQ(ReadText(folder / "y.txt"), frame.ExportText);

  // A name so long that the file beside it, which takes the text first, cannot be made: the old file stays whole.
  frame.FExportAsTXT = false;
  // 250 letters and ".csv" make 254 characters, just inside the usual limit of 255 for a file
  // name. The old file can be written, but a noticeably longer name beside it can't.
  const fs::path old = folder / (std::string(250, 'z') + ".csv");
  WriteText(old, "the old text");
  dialogs.AnswerSave(old.string());
  frame.itmExportClick();
  ASSERT_EQ(prompt.Shown().size(), 1u);
  // The message names the suggested file, not the one that was chosen.
  EXPECT_EQ(prompt.Shown()[0].Text,
            "Could not write to this file (StockReconciliationforFarmA [05-Mar-2021]).  \r\rIt may in use by Excel or "
            "some other program.");
  EXPECT_EQ(ReadText(old), "the old text");

  // Other failures pass on.
  TFrameDisplay plain;
  dialogs.AnswerSave((folder / "z.csv").string());
  // This frame lacks the ExportToFile override of the recording frame. Its logic error must reach
  // the caller instead of turning into the "could not write" prompt, so the prompt count at the
  // end is still 1.
  EXPECT_THROW(plain.itmExportClick(), std::logic_error);
  dialogs.AnswerSave(std::nullopt);
  frame.itmExportClick();  // cancelled
  EXPECT_EQ(prompt.Shown().size(), 1u);
}

// The title editor changes the frame's title on OK only, and only where renaming is allowed.
TEST_F(FrameDisplayTest, EditPageTitle) {
  TRecordingFrame frame;
  frame.Title().SetPageName("Feed Demand");
  TFakeDialogRunner runner;
  frame.itmEditTitleClick();  // tool bar 1 hidden
  frame.pnlToolBar1->show();
  frame.FAllowRename = false;
  frame.itmEditTitleClick();
  EXPECT_TRUE(runner.Shown().empty());

  // The diagnostic feature opens the editor even though FAllowRename is still false.
  GetFarmData().GetFeatures().Diagnostic().SetActive(true);
  runner.Answer("TfrmEditTitle", TModalResult::mrCancel);
  frame.itmEditTitleClick();
  EXPECT_EQ(runner.Shown().size(), 1u);
  EXPECT_FALSE(frame.Title().UserMain().GetExists());
  // The features are reached through a global, so the switch goes back before the renaming is
  // tried without it.
  GetFarmData().GetFeatures().Diagnostic().SetActive(false);

  // OK: a runner that types the new caption into the editor's title first.
  frame.FAllowRename = true;
  class TEditingRunner : public TDialogRunner {
  public:
    // Registers itself in place of the fake runner above, and unregisters when the test ends.
    TEditingRunner() { SetDialogRunner(this); }
    ~TEditingRunner() override { SetDialogRunner(nullptr); }
    TModalResult ShowModal(const std::string&, const std::function<TModalResult()>&) override {
      // The function that would run the dialog is ignored and the runner gets no pointer to the
      // editor, so it looks through all the application's widgets. That works because the editor
      // exists while ShowModal is running.
      for (QWidget* window : QApplication::allWidgets())
        if (auto* editor = dynamic_cast<TfrmEditTitle*>(window)) editor->Title().UserMain().SetValue("My Title");
      return TModalResult::mrOK;
    }
  } editing;
  frame.Calls.clear();
  frame.itmEditTitleClick();
  EXPECT_EQ(frame.Title().GetPageCaption(), "My Title");
  EXPECT_EQ(frame.pnlHeader->GetCaption(), "My Title");
  EXPECT_EQ(frame.Calls.front(), "Refresh");
}

TEST_F(FrameDisplayTest, OutputsAndTheDiagnosticHeaderMenu) {
  TRecordingFrame frame;
  frame.Title().SetPageName("Stock Reconciliation");
  EXPECT_EQ(frame.mnuDisplayHeader, nullptr);
  // The first flag governs printing and copying as an image, the second exporting and copying as
  // text. Menu items and actions follow together.
  frame.EnableOutputs(false, true);
  for (QAction* off : {frame.itmPrintPreview11a, frame.itmCopyImage11a, frame.actPrintPreview, frame.actCopyImage})
    EXPECT_FALSE(off->isEnabled());
  for (QAction* on : {frame.itmExport11a, frame.itmCopyText11a, frame.actExportCSV, frame.actCopyText})
    EXPECT_TRUE(on->isEnabled());
  EXPECT_EQ(frame.btnPrint11->GetPopupMenu(), frame.mnuPrint11a);
  EXPECT_THROW(frame.itmCopyTextClick(), std::logic_error);  // the base has no text

  GetFarmData().GetFeatures().Diagnostic().SetActive(true);
  // The header menu is made with the frame, so it takes a new frame built while the feature is on;
  // the first one has none.
  TRecordingFrame diagnostic;
  diagnostic.Title().SetPageName("Stock Reconciliation");
  ASSERT_NE(diagnostic.mnuDisplayHeader, nullptr);
  diagnostic.mnuDisplayHeaderPopup();
  // For this title the help page is the name in lower case, without the space, cut to its first
  // eight letters.
  EXPECT_EQ(diagnostic.itmHelpPageName->text().toStdString(), "Help Page: stockrec");
  GetFarmData().GetFeatures().Diagnostic().SetActive(false);
}

TEST_F(FrameDisplayTest, TheHeaderShowsTheTitleAndTheBarsStackInOrder) {
  TRecordingFrame frame;
  frame.Title().SetPageName("Profit & Loss");
  // The display caption doubles the ampersand, since Qt takes a single one in a label or menu text
  // as a shortcut mark. The header's own caption keeps it single.
  EXPECT_EQ(frame.GetDisplayCaption(), "Profit && Loss");
  EXPECT_EQ(frame.pnlHeader->GetCaption(), "Profit & Loss");
  frame.pnlToolBar1->show();
  frame.pnlToolBar2->show();
  frame.pnlToolBarMargin->show();
  frame.FShowExpand = true;
  frame.Refresh();
  EXPECT_TRUE(frame.Warn("Not every farm covers the range", "", false));
  // The same warning again is refused and returns false, and the height stays at that of one line,
  // 20.
  EXPECT_FALSE(frame.Warn("Not every farm covers the range", "", false));
  EXPECT_EQ(frame.GetWarningHeight(), 20);
  // The grab gives the frame its size and lays it out, so the positions below are read after it.
  const QImage grab = GrabWidget(frame, 420, 200, "frame_display_bars");
  // From the top down: header, warning (20 high), tool bar 1 (30), tool bar 2 (24), margin bar.
  // Each position is checked against the bar above, so a wrong height shows at the next one.
  EXPECT_EQ(frame.PanelWarning().y(), frame.pnlHeader->height());
  EXPECT_EQ(frame.pnlToolBar1->y(), frame.PanelWarning().y() + 20);
  EXPECT_EQ(frame.pnlToolBar2->y(), frame.pnlToolBar1->y() + 30);
  EXPECT_EQ(frame.pnlToolBarMargin->y(), frame.pnlToolBar2->y() + 24);
  EXPECT_TRUE(frame.imgExpand->isVisible());
  EXPECT_EQ(frame.imgExpand->x(), frame.pnlHeader->width() - 17);
  EXPECT_EQ(PixelAt(grab, 100, frame.PanelWarning().y() + 10), QColor(255, 255, 128));
}

}  // namespace
