#include "frames/covers/frm_cover_csv.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/app/tovrel_persist.h"
#include "common/app/undo_log.h"
#include "controls/grid/paint_panel.h"
#include "controls/grid/quor_report.h"
#include "frames/covers/cover_dialogs.h"
#include "frames/pages/page_cells.h"
#include "import/covers/csv_importer.h"
#include "model/core/farm.h"
#include "model/core/plan.h"
#include "model/land/cover_event.h"
#include "model/land/cover_log.h"
#include "model/land/paddock.h"
#include "platform/canvas/system_colors.h"
#include "platform/window/qt/qt_form_window.h"
#include "support/cover_farm.h"
#include "support/fake_clock.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_farm_cloud_link.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_message_prompt.h"
#include "support/fake_screen.h"
#include "support/farm_set_env.h"
#include "support/qt/widget_grab.h"
#include "support/text_files.h"

namespace {

using cover_farm::Paddock;

// A file of a header and five lines: "North" (the first North), "Pdk_7" (7 Acre by its number), "Hill (2)" (the
// second Hill), "north" (no paddock: case counts) and a second line for the first North.
const char* const kCoverFile =
    "Paddock,Date,Cover\r\n"
    "North,15/03/2026,\"1,850\"\r\n"
    "Pdk_7,15/03/2026,2100.5\r\n"
    "Hill (2),15/03/2026,1 950 kg\r\n"
    "north,15/03/2026,2000\r\n"
    "North,15/03/2026,1700\r\n";

// File dialogs that note what the command had recorded when the file dialog opened.
class TWatchingFileDialogs : public TFakeFileDialogs {
public:
  explicit TWatchingFileDialogs(const TFakeFarmCloudLink& ALink) : FLink(ALink) {}
  std::vector<std::string> Open(const TFileDialogOptions& AOptions) override {
    UndoItemsAtOpen = GetUndoLog().GetCount();
    ActivitiesAtOpen = static_cast<int>(FLink.Activities.size());
    return TFakeFileDialogs::Open(AOptions);
  }
  int UndoItemsAtOpen = -1;
  int ActivitiesAtOpen = -1;

private:
  const TFakeFarmCloudLink& FLink;
};

// The cover farm with its farm occasion of 15 March 2026, a cloud link whose farm has a model, and the dialogs'
// seams.
class CoverCSVDialogTest : public ::testing::Test {
protected:
  CoverCSVDialogTest() {
    cover_farm::Build(Farm);
    Clock.AdvanceSeconds(60);
    Link.HasModel = true;
  }

  TCoverPoint& Occasion() { return cover_farm::FarmOccasion(Farm); }
  int Date() { return Occasion().GetDate(); }
  float Mass(int ABlock, int AIndex) { return Paddock(Farm, ABlock, AIndex).GetCovers().GetMassOn(Date()); }

  // The dialog on the farm occasion with the file's lines loaded, at step 1.
  void Open(TfrmCoverCSV& AForm, const std::string& AText = kCoverFile) {
    AForm.SetPlan(Farm.GetPlan());
    AForm.SetEvent(&Occasion());
    AForm.Importer().LoadText(AText);
    AForm.FormShow();
  }
  // Column ACol of the file takes the kind AText, chosen in the grid's drop-down (columns across: row 4).
  static void Pick(TfrmCoverCSV& AForm, int AField, const std::string& AText) {
    ASSERT_TRUE(page_cells::Edit(*AForm.rptFields, 0, AField + 1, 3, AText));
  }
  static std::vector<std::string> KindItems(TfrmCoverCSV& AForm, int AField) {
    auto cell = std::make_unique<TReportCell>(AForm.rptFields);
    cell->SetBandType(btData);
    cell->SetCol(AField + 1);
    cell->SetRow(3);
    cell->SetNeedsList(true);
    AForm.rptFields->Events().OnGetCell(*AForm.rptFields, *cell);
    return cell->Items();
  }
  std::string WriteFile(const std::string& AText) {
    const std::string path = TestScratchFolder() + "/covers.csv";
    WriteText(path, AText);
    return path;
  }

  TFakeClock Clock{cover_farm::Day(2026, 3, 15) + 0.5};
  TFarmSetEnv Env;
  TFakeFarmCloudLink Link;
  TFarm& Farm = Env.Set().AddFarm();
  TFakeDialogRunner Dialogs;
  TWatchingFileDialogs Files{Link};
  TFakeMessagePrompt Prompt;
  TFakeScreen Screen{1280, 800};
  QWidget Parent;
};

}  // namespace

TEST_F(CoverCSVDialogTest, StepOneShowsTheFirstLinesAndOffersEachKindToOneColumn) {
  TfrmCoverCSV form;
  Open(form);
  EXPECT_EQ(form.windowTitle().toStdString(), "CSV File Import");
  EXPECT_EQ(form.GetMode(), cmFields);
  EXPECT_EQ(form.lblSelect->text().toStdString(),
            "Select fields for  Paddock Name and Cover, then click \"Next\"...");
  EXPECT_EQ(form.btnOK->text().toStdString(), "Next >");
  EXPECT_FALSE(form.btnOK->isEnabled());
  EXPECT_TRUE(form.btnFormat->isHidden());
  // Three columns; the row titles and the first lines' cells across, the kinds below them.
  EXPECT_EQ(form.rptFields->GetGroups(0).Data().ColCount(), 4);
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 0, 3)->Text(), "Import as");
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 1, 1)->Text(), "North");
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 3, 2)->Text(), "2100.5");
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 3, 3)->Text(), "Ignore");

  const std::vector<std::string> all{"Ignore", "Paddock Name", "Cover"};
  EXPECT_EQ(KindItems(form, 0), all);
  Pick(form, 2, "Cover");
  EXPECT_FALSE(form.btnOK->isEnabled());
  EXPECT_EQ(KindItems(form, 0), (std::vector<std::string>{"Ignore", "Paddock Name"}));
  EXPECT_EQ(KindItems(form, 2), all);
  Pick(form, 0, "Paddock Name");
  EXPECT_TRUE(form.btnOK->isEnabled());
  EXPECT_EQ(KindItems(form, 1), (std::vector<std::string>{"Ignore"}));

  // A column in use is pale yellow and bold; one not in use has grey text.
  const auto used = page_cells::Ask(*form.rptFields, 0, btData, 1, 0);
  EXPECT_EQ(used->Color(), RGBColor(254, 241, 181));
  EXPECT_TRUE(used->Bold());
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 2, 0)->TextColor(), RGBColor(128, 128, 128));
  const QImage image = GrabWidget(form, 450, 540, "cover_csv_fields");
  const TRect cell = form.rptFields->GetGroups(0).Data().GetCellRect(1, 0, false);
  ASSERT_GT(cell.Width(), 4);
  const QPoint inside = form.rptFields->PaintPanel().mapTo(&form, QPoint(cell.Left + 3, cell.Bottom - 3));
  EXPECT_EQ(PixelAt(image, inside.x(), inside.y()), QColor(254, 241, 181));

  // Shown in columns: one row per file column under the line titles, the columns read again.
  form.btnFormatClick();
  EXPECT_TRUE(form.GetInColumns());
  EXPECT_EQ(form.btnFormat->text().toStdString(), "Show in Rows");
  EXPECT_EQ(form.rptFields->GetGroups(0).Data().RowCount(), 3);
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btColHeader, 3, 0)->Text(), "Import as");
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 0, 0)->Text(), "Paddock");
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 3, 2)->Text(), "Ignore");
  EXPECT_FALSE(form.btnOK->isEnabled());
  ASSERT_TRUE(page_cells::Edit(*form.rptFields, 0, 3, 2, "Cover"));
  EXPECT_EQ(page_cells::Ask(*form.rptFields, 0, btData, 3, 2)->Text(), "Cover");
}

TEST_F(CoverCSVDialogTest, StepTwoMatchesEveryLineAndOKWritesTheCoversOnTheOccasionsDate) {
  Paddock(Farm, 1, 2).GetCovers().SetMassOn(Date(), 2400);  // "Hill (2)" is measured already
  TfrmCoverCSV form;
  Open(form);
  Pick(form, 0, "Paddock Name");
  Pick(form, 2, "Cover");
  form.btnOKClick();
  EXPECT_EQ(form.GetMode(), cmPaddocks);
  EXPECT_EQ(form.lblSelect->text().toStdString(), "Select a Tovrel paddock for each record, then click OK.");
  EXPECT_EQ(form.btnOK->text().toStdString(), "OK");
  EXPECT_TRUE(form.btnOK->isEnabled());
  EXPECT_TRUE(form.rptFields->isHidden());
  EXPECT_TRUE(form.lblIntro->isHidden());
  EXPECT_FALSE(form.rptRecords->isHidden());
  EXPECT_EQ(form.pnlTop->height(), 45);

  // The header line drops out (its cover reads as nothing); each line shows its texts and its paddock.
  TQuorReport& grid = *form.rptRecords;
  ASSERT_EQ(grid.GetGroups(0).Data().RowCount(), 5);
  const char* const kPaddocks[] = {"North", "7 Acre", "Hill (2)", "Select Paddock...", "North"};
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(page_cells::Ask(grid, 0, btData, 3, row)->Text(), kPaddocks[row]);
  }
  EXPECT_EQ(page_cells::Ask(grid, 0, btData, 1, 1)->Text(), "Pdk 7");
  EXPECT_EQ(page_cells::Ask(grid, 0, btData, 2, 0)->Text(), "1,850");
  EXPECT_EQ(page_cells::Ask(grid, 0, btColHeader, 3, 0)->Text(), "Tovrel Paddock");
  // Row 3 is offered the walk-ordered paddocks that no row above it holds.
  EXPECT_EQ(form.PaddockEntries(3),
            (std::vector<std::string>{"Select Paddock...", "North (2)", "River 3", "Hill"}));
  ASSERT_TRUE(page_cells::Edit(grid, 0, 3, 3, "North (2)", 1));
  EXPECT_EQ(page_cells::Ask(grid, 0, btData, 3, 3)->Text(), "North (2)");
  GrabWidget(form, 450, 540, "cover_csv_records");

  form.btnOKClick();
  EXPECT_FALSE(form.GetCancelled());
  EXPECT_EQ(Mass(0, 1), 1850);
  EXPECT_EQ(Mass(1, 1), 2100);
  EXPECT_EQ(Mass(1, 0), 2000);
  EXPECT_EQ(Mass(1, 2), 2400);
  EXPECT_EQ(Occasion().GetEvent().GetMethod(), cmCSV);
  ASSERT_EQ(Prompt.Shown().size(), 1u);
  EXPECT_EQ(Prompt.Shown()[0].Text, "2 records were not used because the paddocks already had a cover measurement.");
}

TEST_F(CoverCSVDialogTest, TheCommandRecordsItsStartBeforeTheFileDialogAndCancelWritesNothing) {
  // No file chosen: the undo entry, the snapshot and the activity stay; the dialog is not shown.
  EXPECT_FALSE(ImportCoverCSV(Occasion(), &Parent));
  ASSERT_EQ(Env.UndoLog().GetCount(), 1);
  EXPECT_EQ(Env.UndoLog().GetItem(0)->GetAction(), "Add");
  EXPECT_EQ(Env.UndoLog().GetItem(0)->Element(), "Cover CSV Import");
  EXPECT_EQ(Link.Activities, std::vector<int32_t>{107});
  EXPECT_EQ(Files.UndoItemsAtOpen, 1);
  EXPECT_EQ(Files.ActivitiesAtOpen, 1);
  ASSERT_EQ(Files.Asked().size(), 1u);
  EXPECT_EQ(Files.Asked()[0].Title, "Select a CSV file:");
  EXPECT_EQ(Files.Asked()[0].Filter, "CSV files|*.csv|All files|*.*");
  EXPECT_TRUE(Dialogs.Shown().empty());

  // A file, both steps, then Cancel.
  Files.AnswerOpen({WriteFile(kCoverFile)});
  Dialogs.Answer("TfrmCoverCSV", TModalResult::mrCancel);
  Dialogs.OnShow("TfrmCoverCSV", [this] {
    auto* form = Parent.findChild<TfrmCoverCSV*>();
    ASSERT_NE(form, nullptr);
    Pick(*form, 0, "Paddock Name");
    Pick(*form, 2, "Cover");
    form->btnOKClick();
    form->btnCancel->click();
  });
  EXPECT_FALSE(ImportCoverCSV(Occasion(), &Parent));
  EXPECT_EQ(Mass(0, 1), 0);
  EXPECT_EQ(Link.Activities, (std::vector<int32_t>{107, 107}));
  EXPECT_TRUE(Prompt.Shown().empty());
}

TEST_F(CoverCSVDialogTest, TheCommandWritesTheCoversOnOKAndKeepsTheWindowsPlace) {
  Files.AnswerOpen({WriteFile("North,1850\n")});
  Dialogs.Answer("TfrmCoverCSV", TModalResult::mrOK);
  Dialogs.OnShow("TfrmCoverCSV", [this] {
    auto* form = Parent.findChild<TfrmCoverCSV*>();
    ASSERT_NE(form, nullptr);
    Pick(*form, 0, "Paddock Name");
    Pick(*form, 1, "Cover");
    form->btnOKClick();
    form->btnOKClick();
    form->move(120, 90);
  });
  EXPECT_TRUE(ImportCoverCSV(Occasion(), &Parent));
  EXPECT_EQ(Mass(0, 1), 1850);
  EXPECT_TRUE(Prompt.Shown().empty());
  QWidget again;
  TQtFormWindow window(again);
  GetPersist().LoadForm(window, "CSVCovers");
  EXPECT_EQ(again.pos(), QPoint(120, 90));
  // Undone to the command's start, the covers go.
  Farm.GetPlan()->Undo(Env.UndoLog().GetItem(0)->Began());
  EXPECT_EQ(Mass(0, 1), 0);
}
