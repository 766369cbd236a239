/*
 * Checks that TQtPrinter, given a file name, prints a job into a PDF, and that TFakePrinter
 * records the steps of a job. A canvas can be had only once BeginDoc has succeeded; NewPage then
 * starts another page and EndDoc finishes the job.
 */
#include "platform/printer/qt/qt_printer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/canvas/qt/qt_canvas.h"
#include "support/fake_folders.h"
#include "support/fake_printer.h"

TEST(QtPrinter, PdfModeWritesTwoPagesAfterOneNewPage) {
  TFakeFolders folders;
  const std::string file = folders.Temp() + "/job.pdf";
  {
    TQtPrinter printer(file);
    printer.SetTitle("Feed budget");
    EXPECT_GT(printer.Resolution(), 0);
    EXPECT_GT(printer.PageWidth(), 0);
    EXPECT_GT(printer.PageHeight(), printer.PageWidth());
    // Before BeginDoc there is no page to draw on, so asking for the canvas is an error of the
    // caller.
    EXPECT_THROW(printer.Canvas(), std::logic_error);
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_EQ(printer.Canvas().GetPixelsPerInch(), printer.Resolution());
    printer.Canvas().TextOut(100, 100, "Page 1");
    printer.NewPage();
    printer.Canvas().TextOut(100, 100, "Page 2");
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
  }
  // The file is read after the printer's block, when the printer has been destroyed.
  std::ifstream in(file, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(pdf.substr(0, 4), "%PDF");
  // Page objects are "/Type /Page"; the page tree is "/Type /Pages".
  int pages = 0;
  for (size_t at = pdf.find("/Type"); at != std::string::npos; at = pdf.find("/Type", at + 1)) {
    size_t next = at + 5;
    while (next < pdf.size() && std::isspace(static_cast<unsigned char>(pdf[next]))) ++next;
    // The character after "/Page" decides: an "s" means the page tree, which must not be counted.
    if (pdf.compare(next, 5, "/Page") == 0 && (next + 5 >= pdf.size() || pdf[next + 5] != 's')) ++pages;
  }
  EXPECT_EQ(pages, 2);
}

TEST(FakePrinter, RecordsTheJob) {
  TFakePrinter printer;
  printer.SetTitle("Stock");
  EXPECT_TRUE(printer.BeginDoc());
  printer.NewPage();
  printer.Abort();
  // SetTitle leaves no step.
  EXPECT_EQ(printer.Steps, (std::vector<std::string>{"Begin", "NewPage", "Abort"}));
  EXPECT_FALSE(printer.Printing());
}
