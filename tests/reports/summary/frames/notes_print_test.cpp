// The notes page printed through the printer seam into a PDF file: one print item with a block a shown note, read
// back with pdftotext (poppler-utils, scripts/packages.txt).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "common/day_number.h"
#include "controls/buttons/panel_button.h"
#include "frames/printing/print_info.h"
#include "frames/printing/print_item.h"
#include "frames/printing/print_item_list.h"
#include "frames/printing/print_preview.h"
#include "frames/printing/print_windows.h"
#include "model/core/farm.h"
#include "model/land/note.h"
#include "model/land/note_list.h"
#include "platform/printer/qt/qt_printer.h"
#include "reports/stock/report_scene.h"
#include "reports/summary/frames/frame_notes.h"
#include "support/enterprise_plan.h"
#include "support/fake_dialog_runner.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/pdf_text.h"
#include "support/qt/widget_grab.h"

namespace fs = std::filesystem;

namespace {


// Runs the notes page from its print button to a finished PDF. Three notes are added to a farm,
// the click queues one print item for the preview, and the preview's own button prints it to the
// file that is read back as text. The printer, the dialog switch and the print windows are shared
// by the whole program, so they are set up before the page exists and reset after it is gone.
TEST(NotesPrint, EveryShownNoteIsABlockOfOnePrintItem) {
  TEnterprisePlan f(202401, 12, true);
  TReportScene scene;
  f.Clock.Set(EncodeDate(2024, 3, 15) + 0.5);
  for (const char* text : {"Weaned the calves.", "Topped the river flats.", "Ordered the ram hoggets."}) {
    auto& note = *static_cast<TNote*>(f.Farm->GetNotes().AddItem());
    note.SetAuthor("Sam");
    note.SetContent(text);
  }
  // The one-pixel picture is written only to learn which folder test output goes to, and is
  // deleted at once.
  const fs::path folder = fs::path(WriteTestPng(QImage(1, 1, QImage::Format_RGB32), "notes_print_x")).parent_path();
  fs::remove(folder / "notes_print_x.png");
  const std::string pdf = (folder / "notes_print.pdf").string();
  // A PDF left by an earlier run would otherwise satisfy the page count and the text search.
  fs::remove(pdf);
  auto printer = std::make_unique<TQtPrinter>(pdf);
  SetPrinter(printer.get());
  SetPrintDialogToShow(true);
  {
    auto frame = std::make_unique<TFrameNotes>();
    frame->resize(1000, 700);
    frame->SetSelObject(f.Farm);
    TFakeDialogRunner runner;
    // The answer must be in place before the click, which asks for the dialog.
    runner.Answer("TPrintDialog", TModalResult::mrOK);
    frame->btnPrintClick();
    const printing::TPrintItemList& items = printing::GetPrintInfo().Items();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.GetItem(0).Count(), 3);
    // The page's switches are back for the next print, and the sheet is the screen's again.
    EXPECT_TRUE(frame->FPrintWithHeader && frame->FPrintWithTopMargin && frame->FPrintWithBottomMargin);
    int headings = 0;
    for (const TNoteLine& line : frame->GetSheet().Lines()) headings += line.IsHeading() ? 1 : 0;
    // One heading a note: three notes give three.
    EXPECT_EQ(headings, 3);
    GetPrintPreview().btnPrintNowClick();
    ASSERT_GE(PdfPageCount(pdf), 1);
    const std::string text = PdfText(pdf);
    for (const char* note : {"Weaned the calves.", "Topped the river flats.", "Ordered the ram hoggets."})
      EXPECT_NE(text.find(note), std::string::npos) << note << "\n" << text;
  }
  FreePrintWindows();
  // The seam was given a plain pointer, so it is cleared before the printer is destroyed at the
  // end of the test.
  SetPrinter(nullptr);
  SetPrintDialogToShow(true);
}

}  // namespace
