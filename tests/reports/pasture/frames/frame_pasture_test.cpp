// The pasture covers page: its parts and layouts, the selection handed to the parts, the splitter kept in the
// settings, the export of both tables into one file, the joined text copy and printing two items.
#include "reports/pasture/frames/frame_pasture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "common/app/tovrel_persist.h"
#include "controls/base/custom_panel.h"
#include "controls/buttons/panel_button.h"
#include "frames/base/frame_class_lookup.h"
#include "frames/base/view_frame_class.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_item_list.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "reports/pasture/frames/frame_pasture_growth2.h"
#include "model/core/plan.h"
#include "model/land/pastoral_block.h"
#include "model/land/pastoral_block_list.h"
#include "platform/console/output_error.h"
#include "reports/pasture/cover_scene.h"
#include "reports/pasture/frames/frame_cover2.h"
#include "reports/pasture/pasture_covers_layout.h"
#include "support/fake_clipboard.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {

// A frame in place of the cover measurements; it remembers what it was given and counts its refreshes.
class TStandInCoverEvents : public TFrameDisplay {
public:
  explicit TStandInCoverEvents(QWidget* AOwner) : TFrameDisplay(AOwner) {}
  static const TViewFrameClass& Class() {
    static const TViewFrameClass kClass{"TFrameCoverEvents",
                                        [](QWidget* AOwner) { return new TStandInCoverEvents(AOwner); },
                                        &TFrameDisplay::FrameDisplayClass()};
    return kClass;
  }
  const TViewFrameClass& GetFrameClass() const override { return Class(); }
  void Refresh() override {
    TFrameDisplay::Refresh();
    ++Refreshes;
  }
  int Refreshes = 0;
};

class FramePastureTest : public ::testing::Test {
protected:
  FramePastureTest() {
    Previous = SetFrameClassLookup([](const std::string& AName) -> const TViewFrameClass* {
      return AName == "TFrameCoverEvents" ? &TStandInCoverEvents::Class() : nullptr;
    });
  }
  ~FramePastureTest() override { SetFrameClassLookup(std::move(Previous)); }

  TPastoralBlock& Block() { return *S.Farm.GetPlan()->GetPastoralBlocks().GetBlock(0); }
  static bool Shown(QWidget* AWidget, QWidget& AIn) { return AWidget && AWidget->isVisibleTo(&AIn); }

  TCoverScene S;
  TFrameClassLookup Previous;
};

TEST_F(FramePastureTest, PartsAndTheSelectionTheyGet) {
  TFramePasture page;
  EXPECT_EQ(page.Title().GetHelpPage(), "pasture");
  EXPECT_EQ(page.Title().UID, 336);
  ASSERT_NE(page.FrameMeasure(), nullptr);
  EXPECT_FALSE(page.FrameCover().GetShowPGR());

  // A plan: the parts get its farm.
  page.SetSelObject(S.Farm.GetPlan());
  EXPECT_EQ(page.Title().GetPageName(), "Cover");
  EXPECT_EQ(page.GetPlan(), S.Farm.GetPlan());
  EXPECT_EQ(page.GetFarm(), &S.Farm);
  EXPECT_EQ(page.FrameCover().GetSelObject(), &S.Farm);
  EXPECT_EQ(page.FrameMeasure()->GetSelObject(), &S.Farm);
  EXPECT_FALSE(page.pnlHeader->isVisibleTo(&page));

  // A block: the parts get the block; the lock reaches them.
  page.SetLocked(true);
  page.SetSelObject(&Block());
  EXPECT_EQ(page.FrameCover().GetSelObject(), &Block());
  EXPECT_EQ(page.FrameMeasure()->GetSelObject(), &Block());
  EXPECT_TRUE(page.FrameCover().GetLocked());
  EXPECT_TRUE(page.FrameMeasure()->GetLocked());
  EXPECT_EQ(page.GetPlan(), S.Farm.GetPlan());

  // Without the measurements class their place stays empty.
  SetFrameClassLookup(nullptr);
  TFramePasture bare;
  EXPECT_EQ(bare.FrameMeasure(), nullptr);
  bare.SetSelObject(&S.Farm);
  EXPECT_EQ(bare.FrameCover().GetSelObject(), &S.Farm);
}

TEST_F(FramePastureTest, TheLayoutsAndTheSplitter) {
  {
    TFramePasture page;
    page.resize(1000, 700);
    page.SetSelObject(&S.Farm);
    const QImage measurements = GrabWidget(page, 1000, 700, "pasture_covers_measurements");
    EXPECT_TRUE(page.btnMeasurements->GetDown());
    EXPECT_FALSE(page.btnGrowthRate->GetDown());
    EXPECT_TRUE(Shown(page.pnlExtraToolBar, page));
    EXPECT_TRUE(Shown(page.FrameMeasure(), page));
    EXPECT_TRUE(Shown(&page.FrameCover(), page));
    EXPECT_FALSE(Shown(page.pnlGrowth, page));
    // The cover part's plot sits in the upper area, above the splitter.
    EXPECT_LT(page.FrameCover().mapTo(&page, QPoint(0, 0)).y() + page.FrameCover().height(),
              page.pnlEvents->mapTo(&page, QPoint(0, 0)).y());

    page.btnGrowthRateClick();
    GrabWidget(page, 1000, 700, "pasture_covers_growth_below");
    EXPECT_TRUE(page.GetShowGrowthRate());
    EXPECT_TRUE(page.btnGrowthRate->GetDown());
    EXPECT_FALSE(Shown(page.FrameMeasure(), page));
    EXPECT_TRUE(Shown(page.pnlEvents, page));

    // The setting moves the growth place up, forces the measurements below and hides the buttons.
    page.SetAlwaysShowPGR(true);
    GrabWidget(page, 1000, 700, "pasture_covers_always_growth");
    EXPECT_TRUE(GetPersist().GetAsBool("AlwaysShowPGR"));
    EXPECT_FALSE(page.GetShowGrowthRate());
    EXPECT_FALSE(Shown(page.pnlExtraToolBar, page));
    EXPECT_TRUE(Shown(page.FrameMeasure(), page));
    EXPECT_TRUE(Shown(page.pnlGrowth, page));
    EXPECT_EQ(page.pnlGrowth->height(), page.pnlTop->height() / 2);

    // The splitter's place is stored when moved.
    page.SetAlwaysShowPGR(false);
    page.pnlEvents->resize(page.pnlEvents->width(), 301);
    page.Splitter1Moved();
  }
  TFramePasture reopened;
  reopened.resize(1000, 700);
  reopened.SetSelObject(&S.Farm);
  EXPECT_EQ(reopened.pnlEvents->height(), 301);
  EXPECT_FALSE(reopened.GetAlwaysShowPGR());
  EXPECT_TRUE(reopened.btnMeasurements->GetDown());
}

TEST_F(FramePastureTest, ExportCopyAndPrint) {
  TFramePasture page;
  page.resize(1000, 700);
  page.SetSelObject(&S.Farm);
  const fs::path folder = fs::temp_directory_path() / ("pasture_export." + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "covers.csv";

  // The file holds the cover part's CSV, whole.
  TFakeFileDialogs dialogs;
  dialogs.AnswerSave(file.string());
  page.itmExportClick();
  ASSERT_EQ(dialogs.Asked().size(), 1u);
  EXPECT_EQ(dialogs.Asked()[0].Title, "Export As...");
  EXPECT_EQ(dialogs.Asked()[0].Filter, "Comma-delimited Text (*.csv)|*.csv");
  EXPECT_EQ(dialogs.Asked()[0].FileName, PastureExportFileName(page.GetDisplayCaption()));
  std::ostringstream cover;
  page.FrameCover().ExportToFile(cover, false);
  std::ostringstream growth;
  page.FrameGrowth().ExportToFile(growth, false);
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, cover.str() + growth.str());
  EXPECT_NE(written.find("Forecast/Actual"), std::string::npos);
  EXPECT_NE(written.find("kgDM/ha/d"), std::string::npos);

  // A folder that does not exist: an output error from the writer, no file, and a message from the command.
  const fs::path missing = folder / "gone" / "covers.csv";
  EXPECT_THROW(page.ExportTo(missing.string()), TOutputError);
  EXPECT_FALSE(fs::exists(missing));
  TFakeMessagePrompt prompt;
  dialogs.AnswerSave(missing.string());
  EXPECT_NO_THROW(page.itmExportClick());
  EXPECT_EQ(prompt.Shown().size(), 1u);
  dialogs.AnswerSave(std::nullopt);  // cancelled: nothing
  page.itmExportClick();
  EXPECT_EQ(prompt.Shown().size(), 1u);
  fs::remove_all(folder);

  // The text copy: the cover text, a carriage return, the growth text.
  TFakeClipboard clipboard;
  page.FrameCover().CopyTextToClipboard();
  const std::string coverText = clipboard.GetText();
  page.FrameGrowth().CopyTextToClipboard();
  const std::string growthText = clipboard.GetText();
  page.itmCopyTextClick();
  EXPECT_EQ(clipboard.GetText(), coverText + "\r" + growthText);

  // Printing queues the cover part and the growth part.
  printing::TPrintInfo& queue = printing::GetPrintInfo();
  queue.Items().Clear();
  queue.Ready = true;
  page.btnPrintClick();
  EXPECT_EQ(queue.Items().Count(), 2);
  EXPECT_FALSE(queue.Ready);
  GetPrintPreview().close();
  queue.Items().Clear();
  queue.Ready = true;
}

}  // namespace
