/*
 * Drives the print preview window through its buttons, tree and menu handlers, and checks the
 * queue, the pages and the window after each step. The fixture owns a fake printer, a queue and
 * the window over it; a test fills the queue, calls Show() and then acts on the window. The
 * current printer, the print-dialog switch and the dialog runner are global, so each is put in
 * place before the step that reads it and put back afterwards. Page numbers come in two forms:
 * PageNum() counts from 0, while StartsOnPage() and the captions count from 1.
 */
#include "frames/printing/print_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "controls/base/splitter_control.h"
#include "controls/buttons/panel_button.h"
#include "frames/printing/print_item_properties.h"
#include "frames/printing/print_logo.h"
#include "frames/printing/print_windows.h"
#include "platform/printer/qt/qt_printer.h"
#include "common/app/tovrel_persist.h"
#include "support/fake_dialog_runner.h"
#include "support/fake_dock_panel.h"
#include "support/fake_form_window.h"
#include "support/fake_error_display.h"
#include "support/fake_printer.h"
#include "support/fake_screen.h"
#include "support/qt/print_demo_queue.h"
#include "support/qt/pdf_page_count.h"
#include "support/qt/widget_grab.h"
#include "support/temp_settings_store.h"

// Inside the queue's namespace rather than a using-directive, so that a batch compile of the tests does not see
// the report grid's page state and the queue under one name.
namespace printing {

namespace {

// A preview over its own queue on a page of 4800 × 6600 at 600 ppi, shown offscreen.
class PrintPreview : public ::testing::Test {
protected:
  // The printer has to be set before a test adds items or shows the window, as the pages are laid
  // out for the current printer's paper.
  PrintPreview() {
    SetPrinter(&Printer);
    SetPrintDialogToShow(true);
  }
  // The window goes first, while the printer it was built with is still set; left to the member
  // destructors, it would outlive the reset to null. The dialog switch goes back to true because a
  // test may have turned it off, and it would carry over into the next test.
  ~PrintPreview() override {
    Preview.reset();
    SetPrinter(nullptr);
    SetPrintDialogToShow(true);
  }
  // Items are added before this call, so the window opens with its pages built. Processing the
  // events lets the pending show, resize and layout work finish, so that geometry can be read at
  // once. A second call would replace the window and leave earlier references dangling.
  TfrmPrintPreview& Show() {
    Preview = std::make_unique<TfrmPrintPreview>(Queue);
    Preview->show();
    QApplication::processEvents();
    return *Preview;
  }
  // The three items of one block each (ratios 0.5, 1.0, 0.5) that fill two pages at 75 %.
  void AddThreeItems() {
    AddDemoItem(Queue, {0.5f}, ppDefault, "Stock numbers");
    AddDemoItem(Queue, {1.0f}, ppDefault, "Pasture cover").IsPlot = true;
    AddDemoItem(Queue, {0.5f}, ppDefault, "Cash forecast");
  }
  // Looks the node up by its place at each call, so after an exchange or a deletion it gives the
  // node that now stands there.
  QTreeWidgetItem* Node(int AIndex) { return Preview->TreeView1->topLevelItem(AIndex); }
  // The event goes to the viewport, which is where a tree view takes its mouse input and whose
  // coordinates visualItemRect() uses. AButton is the button that changed and AButtons those held
  // afterwards: a press has left and left, a move none and left, a release left and none.
  // sendEvent() delivers before it returns, so the event can live on the stack.
  void Mouse(QEvent::Type AType, QPoint AAt, Qt::MouseButton AButton, Qt::MouseButtons AButtons) {
    QWidget* viewport = Preview->TreeView1->viewport();
    QMouseEvent event(AType, QPointF(AAt), QPointF(viewport->mapToGlobal(AAt)), AButton, AButtons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
  }
  void Click(int AIndex) {
    const QPoint at = Preview->TreeView1->visualItemRect(Node(AIndex)).center();
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  // A press near the bottom of a node, a move ADistance down and a release there.
  void Drag(int AIndex, int ADistance) {
    const QRect rect = Preview->TreeView1->visualItemRect(Node(AIndex));
    // Starting one pixel above the node's last row keeps the press on this node while a short move
    // already leaves it.
    const QPoint from(rect.center().x(), rect.bottom() - 1);
    const QPoint to = from + QPoint(0, ADistance);
    Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    Mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // Read from the queue and not from the tree, so it shows whether an exchange reached the items
  // themselves.
  std::vector<std::string> Headings() const {
    std::vector<std::string> result;
    for (int i = 0; i < Queue.Items().Count(); ++i) result.push_back(Queue.Items().GetItem(i).Heading1);
    return result;
  }

  TFakePrinter Printer{4800, 6600, 600};
  // Declared before Preview, which is built over it, so that the queue is destroyed after the
  // window.
  TPrintInfo Queue;
  std::unique_ptr<TfrmPrintPreview> Preview;
};

TEST_F(PrintPreview, AnEmptyQueue) {
  TfrmPrintPreview& preview = Show();
  EXPECT_EQ(preview.windowTitle().toStdString(), "Print Preview");
  EXPECT_TRUE(preview.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(preview.pnlPage->PictureVisible());
  // With no pages there is no current page, and -1 stands for that; 0 would be the first page.
  EXPECT_EQ(preview.PageNum(), -1);
  EXPECT_FALSE(preview.btnPrintNow->isEnabled());
  EXPECT_FALSE(preview.btnClearAll->GetEnabled());
  EXPECT_FALSE(preview.btnProperties->GetEnabled());
  EXPECT_FALSE(preview.btnDelete->GetEnabled());
  EXPECT_TRUE(preview.btnOnePage->GetEnabled());
  EXPECT_EQ(preview.OnePageScale(), 100);
  EXPECT_EQ(preview.btnScale->GetCaption(), "75 %");
  GrabWidget(preview, 1122, 829, "print_preview_empty");
}

TEST_F(PrintPreview, ShowingRestoresTheStoredLayout) {
  TTempSettingsStore store;
  TFakeScreen screen(1920, 1080);
  TFakeFormWindow form;
  // The layout must be stored before Show(), which reads it back. The screen is larger than the
  // stored 900 × 700, so the size can return unchanged.
  form.SetBounds({40, 30, 900, 700});
  GetPersist().SaveForm(form, "Preview");
  GetPersist().SavePanel(TFakeDockPanel(paLeft, 260), "Preview");
  TfrmPrintPreview& preview = Show();
  EXPECT_EQ(preview.size(), QSize(900, 700));
  EXPECT_EQ(preview.pnlLeft->width(), 260);
  // The splitter starts where the left panel ends, so its x equals the restored panel width.
  EXPECT_EQ(preview.Splitter1->x(), 260);
}

// The first showing has no stored layout: the window opens at its own size, which shows its whole tool bar.
TEST_F(PrintPreview, TheFirstShowingShowsTheWholeToolBar) {
  TTempSettingsStore store;
  TFakeScreen screen(1280, 800);
  TfrmPrintPreview& preview = Show();
  EXPECT_EQ(preview.size(), QSize(1122, 640));  // 80 % of the screen's height where 829 does not fit
  QApplication::processEvents();
  EXPECT_LE(preview.btnOnePage->geometry().right(), preview.pnlButtons1->width());
  EXPECT_LE(preview.btnPrintNow->geometry().right(), preview.pnlBottom->width());
}

// Page Setup rebuilds the pages only when the user accepted a new page.
TEST_F(PrintPreview, ACancelledPageSetupKeepsThePages) {
  AddThreeItems();
  TfrmPrintPreview& preview = Show();
  // The address tells kept pages from rebuilt ones: a rebuild could yield pages with the same
  // content, but after a cancel the very same object has to be there.
  const printing::TPrintPage* first = &Queue.Pages().GetPage(0);
  TFakeDialogRunner runner;
  runner.Answer("TPrinterSetupDialog", TModalResult::mrCancel);
  preview.btnPageSetupClick();
  EXPECT_EQ(&Queue.Pages().GetPage(0), first);
  runner.Answer("TPrinterSetupDialog", TModalResult::mrOK);
  preview.btnPageSetupClick();
  ASSERT_GE(Queue.Pages().Count(), 1);
  // The cancelled showing counts as well, so two clicks make two dialogs.
  EXPECT_EQ(runner.Shown().size(), 2u);
}

TEST_F(PrintPreview, PageAndButtonPlaces) {
  TfrmPrintPreview& preview = Show();
  preview.pnlClient->resize(900, 779);
  preview.SizePagePanel();
  // The page keeps the paper's shape and sits in the middle: 701 × 4800 / 6600 = 509.8, so 510
  // wide, with (900 - 510) / 2 = 195 to the left and (779 - 701) / 2 = 39 above.
  EXPECT_EQ(preview.pnlPage->geometry(), QRect(195, 39, 510, 701));
  preview.pnlClient->resize(901, 779);
  preview.SizePagePanel();
  EXPECT_EQ(preview.pnlPage->x(), 196);  // 195.5 to even

  preview.resize(1106, 829);
  QApplication::processEvents();
  preview.FormResize();
  // The places below are measured from the right edge of this panel, so a different width would
  // make them meaningless.
  ASSERT_EQ(preview.pnlBottom->width(), 1106);
  // Each button takes a 150-pixel step from the right: 1106 - 150 = 956, then 956 - 150 = 806.
  EXPECT_EQ(preview.btnPrintNow->x(), 956);
  EXPECT_EQ(preview.btnLater->x(), 806);
}

TEST_F(PrintPreview, PagesScaleAndSelection) {
  AddThreeItems();
  TfrmPrintPreview& preview = Show();
  EXPECT_TRUE(preview.pnlPage->PictureVisible());
  EXPECT_EQ(preview.btnPageNum->GetCaption(), "  Page 1 of 2  ");
  EXPECT_EQ(preview.btnScale->GetCaption(), "75 %");
  EXPECT_EQ(preview.OnePageScale(), 65);
  EXPECT_TRUE(preview.btnPrintNow->isEnabled());
  EXPECT_FALSE(preview.btnPrevPage->GetEnabled());
  EXPECT_TRUE(preview.btnNextPage->GetEnabled());
  ASSERT_EQ(preview.TreeView1->topLevelItemCount(), 3);
  EXPECT_EQ(Node(1)->text(0).toStdString(), "Pasture cover");
  // The picture depends on whether the item is a plot: 1 for a plain item, 2 for a plot.
  EXPECT_EQ(TfrmPrintPreview::ImageIndexOf(Node(0)), 1);
  EXPECT_EQ(TfrmPrintPreview::ImageIndexOf(Node(1)), 2);
  const QImage shot = GrabWidget(preview, 1122, 829, "print_preview_pages");
  // The page is white paper with the first block's colour on it.
  const QRect page = preview.pnlPage->geometry().translated(preview.pnlClient->mapTo(&preview, QPoint(0, 0)));
  // Two pixels in from the corner avoids the page's border and still lies in the margin, outside
  // the block.
  EXPECT_EQ(PixelAt(shot, page.left() + 2, page.top() + 2), QColor(Qt::white));
  // 15 % down the middle falls inside the first block, whose fill this is.
  EXPECT_EQ(PixelAt(shot, page.center().x(), page.top() + page.height() * 15 / 100), QColor(200, 240, 200));

  // Selecting the third item shows its page.
  Click(2);
  EXPECT_EQ(preview.SelItem(), &Queue.Items().GetItem(2));
  // The index 1 is the second page, which the caption gives as 2.
  EXPECT_EQ(preview.PageNum(), 1);
  EXPECT_EQ(preview.btnPageNum->GetCaption(), "  Page 2 of 2  ");
  EXPECT_TRUE(preview.btnDelete->GetEnabled());

  // From 75 in steps of 5, eleven clicks reach 20; the twelfth shows that the scale stops there.
  for (int i = 0; i < 12; ++i) preview.btnSmallerClick();
  EXPECT_EQ(Queue.Percent, 20);
  EXPECT_FALSE(preview.btnSmaller->GetEnabled());
  preview.btnLargerClick();
  EXPECT_EQ(Queue.Percent, 25);
  // From 25, fifteen clicks reach 100, and the other five must not go past it.
  for (int i = 0; i < 20; ++i) preview.btnLargerClick();
  EXPECT_EQ(Queue.Percent, 100);
  EXPECT_FALSE(preview.btnLarger->GetEnabled());
  preview.btnOnePageClick();
  // The value OnePageScale() gave earlier, at which the three items share a single page. The
  // button then turns itself off, as the scale is already there.
  EXPECT_EQ(Queue.Percent, 65);
  EXPECT_EQ(Queue.Pages().Count(), 1);
  EXPECT_FALSE(preview.btnOnePage->GetEnabled());
}

// Shrunk to the preview, a block's 1-pixel lines would fall between the screen's pixels and vanish (plots lost their
// outline and grid, keeping stray pieces of it): the page is drawn larger and averaged down, so the first block's
// black outline shows all along its left edge, darker than its fill.
TEST_F(PrintPreview, ThinLinesOfABlockShowOnTheShrunkPage) {
  AddThreeItems();
  TfrmPrintPreview& preview = Show();
  const QImage shot = GrabWidget(preview, 1122, 829, "print_preview_thin_lines");
  const QRect page = preview.pnlPage->geometry().translated(preview.pnlClient->mapTo(&preview, QPoint(0, 0)));
  const QColor fill(200, 240, 200);
  const int middle = page.top() + page.height() * 15 / 100;
  // Walks right from the page's edge to the first pixel of pure fill, which lies just inside the
  // outline. The bound at the page's centre ends the search if no such pixel exists, and the
  // assertion below then reports it.
  int left = page.left();
  while (left < page.center().x() && PixelAt(shot, left, middle) != fill) ++left;
  ASSERT_LT(left, page.center().x()) << "the block's fill";
  const auto darkness = [](const QColor& AColour) { return AColour.red() + AColour.green() + AColour.blue(); };
  for (int y = middle - 20; y <= middle + 20; y += 5) {
    SCOPED_TRACE(y);
    int darkest = 3 * 255;
    // Averaging may spread the outline over neighbouring pixels, so the darkest of six around the
    // edge counts. Starting from white, 765, each sample can only lower it.
    for (int x = left - 4; x <= left + 1; ++x) darkest = std::min(darkest, darkness(PixelAt(shot, x, y)));
    // The fill sums to 200 + 240 + 200 = 640, so the outline must come below 580; the white paper
    // and the fill itself both fail that.
    EXPECT_LT(darkest, darkness(fill) - 60) << "the outline at the block's left edge";
  }
}

TEST_F(PrintPreview, DraggingExchangesTwoItems) {
  AddThreeItems();
  TfrmPrintPreview& preview = Show();
  const std::vector<std::string> before = Headings();
  // Five pixels change nothing and the six of the next drag do, which brackets the distance at
  // which a press becomes a drag.
  Drag(0, 5);
  EXPECT_EQ(Headings(), before);
  // Six pixels down from the bottom of the first node lands on the second: the two change places.
  Drag(0, 6);
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Pasture cover", "Stock numbers", "Cash forecast"}));
  EXPECT_EQ(Node(0)->text(0).toStdString(), "Pasture cover");
  EXPECT_EQ(preview.PageNum(), Queue.Items().GetItem(1).StartsOnPage() - 1);

  // A drag from the first node onto the third exchanges them, the middle one stays.
  const QRect last = preview.TreeView1->visualItemRect(Node(2));
  // The press is at bottom - 1, so the added 1 makes the release land exactly on the third node's
  // centre.
  Drag(0, last.center().y() - preview.TreeView1->visualItemRect(Node(0)).bottom() + 1);
  EXPECT_EQ(Headings(), (std::vector<std::string>{"Cash forecast", "Stock numbers", "Pasture cover"}));
  EXPECT_EQ(preview.PageNum(), Queue.Items().GetItem(0).StartsOnPage() - 1);
  EXPECT_EQ(preview.PageNum(), 0);
}

TEST_F(PrintPreview, DeletingClearingAndNewPages) {
  AddThreeItems();
  TfrmPrintPreview& preview = Show();
  // Cleared by hand so that finding it true after the deletion proves that the deletion set it.
  Queue.Ready = false;
  Click(2);
  ASSERT_EQ(preview.PageNum(), 1);
  preview.btnDeleteClick();
  EXPECT_EQ(Queue.Items().Count(), 2);
  // The deleted item was the one on the second page, so the page shown has to fall back to the one
  // that is left.
  EXPECT_EQ(preview.PageNum(), 0);
  EXPECT_EQ(preview.btnPageNum->GetCaption(), "  Page 1 of 1  ");
  EXPECT_TRUE(Queue.Ready);
  EXPECT_EQ(preview.SelItem(), nullptr);

  // "Start on New Page" on the second (a plot) and back.
  Click(1);
  // Opening the menu is what brings the check mark up to date. No menu is opened here, so the
  // handler is called before each reading of isChecked().
  preview.mnuPrintItemPopup();
  EXPECT_FALSE(preview.itmStartNewPage->isChecked());
  preview.itmStartNewPageClick();
  EXPECT_EQ(Queue.Items().GetItem(1).Position, ppNewPage);
  // A new page moves the picture on by 2: the plot goes from 2 to 4 here, and the plain item below
  // from 1 to 3.
  EXPECT_EQ(TfrmPrintPreview::ImageIndexOf(Node(1)), 4);
  EXPECT_EQ(preview.PageNum(), 1);
  preview.mnuPrintItemPopup();
  EXPECT_TRUE(preview.itmStartNewPage->isChecked());
  preview.itmStartNewPageClick();
  EXPECT_EQ(Queue.Items().GetItem(1).Position, ppDefault);
  EXPECT_EQ(TfrmPrintPreview::ImageIndexOf(Node(1)), 2);
  Click(0);
  preview.itmStartNewPageClick();
  EXPECT_EQ(TfrmPrintPreview::ImageIndexOf(Node(0)), 3);

  Queue.Ready = false;
  preview.btnClearAllClick();
  EXPECT_EQ(Queue.Items().Count(), 0);
  EXPECT_EQ(preview.TreeView1->topLevelItemCount(), 0);
  EXPECT_FALSE(preview.pnlPage->PictureVisible());
  EXPECT_TRUE(Queue.Ready);
}

// Answers each dialog by running a step of the test in its place.
class TScriptedRunner : public TDialogRunner {
public:
  // Installs itself as the global runner, so it has to stay in scope for as long as dialogs are to
  // be answered.
  explicit TScriptedRunner(std::function<TModalResult(const std::string&)> AAnswer) : FAnswer(std::move(AAnswer)) {
    SetDialogRunner(this);
  }
  // Sets the runner to null and does not bring back an earlier one, so a runner that was replaced
  // is not in force again after this.
  ~TScriptedRunner() override { SetDialogRunner(nullptr); }
  // The second argument, which would show the real dialog, is never called, so no modal loop
  // blocks the test.
  TModalResult ShowModal(const std::string& AClassName, const std::function<TModalResult()>&) override {
    return FAnswer(AClassName);
  }

private:
  std::function<TModalResult(const std::string&)> FAnswer;
};

TEST_F(PrintPreview, PropertiesDialog) {
  TPrintItem& item = AddDemoItem(Queue, {0.5f}, ppCompact, "Stock numbers");
  {
    TFakeDialogRunner runner;
    runner.Answer("TfrmPrintItemProperties", TModalResult::mrCancel);
    TfrmPrintItemProperties dialog(item);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Properties for Stock numbers");
    EXPECT_TRUE(dialog.edtTogether->isChecked());
    EXPECT_EQ(item.Position, ppDefault);
    EXPECT_EQ(dialog.size(), QSize(185, 160));
    GrabWidget(dialog, 185, 160, "print_item_properties");
  }
  {
    // Created before the runner because the step below holds a reference to it. The step runs
    // inside Execute(), in the place of the user's choice.
    TfrmPrintItemProperties dialog(item);
    TScriptedRunner runner([&](const std::string&) {
      dialog.edtNewColumn->setChecked(true);
      return TModalResult::mrOK;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(item.Position, ppNewColumn);
  }

  // From the preview: OK repaginates and shows the item's page; Cancel changes nothing more.
  AddDemoItem(Queue, {1.0f}, ppDefault, "Pasture cover");
  TPrintItem& third = AddDemoItem(Queue, {0.25f}, ppDefault, "Cash forecast");
  TfrmPrintPreview& preview = Show();
  Click(2);
  ASSERT_EQ(preview.PageNum(), 0);
  TPrintItemList* list = &Queue.Items();
  TScriptedRunner runner([&](const std::string& AName) {
    EXPECT_EQ(AName, "TfrmPrintItemProperties");
    // The dialog is made during btnPropertiesClick() as a child of the window, so it can be found
    // only from inside this step.
    auto* dialog = preview.findChild<TfrmPrintItemProperties*>();
    dialog->edtNewPage->setChecked(true);
    return TModalResult::mrOK;
  });
  preview.btnPropertiesClick();
  EXPECT_EQ(third.Position, ppNewPage);
  EXPECT_EQ(third.StartsOnPage(), 2);
  EXPECT_EQ(preview.PageNum(), 1);
  EXPECT_EQ(TfrmPrintPreview::ImageIndexOf(Node(2)), 3);
  EXPECT_EQ(list->Count(), 3);

  TFakeDialogRunner cancel;
  cancel.Answer("TfrmPrintItemProperties", TModalResult::mrCancel);
  // Back to the first page, so that a Cancel wrongly treated as OK would show: it would jump to
  // the item's page, index 1.
  preview.btnPrevPageClick();
  preview.btnPropertiesClick();
  EXPECT_EQ(third.Position, ppNewPage);
  EXPECT_EQ(preview.PageNum(), 0);
}

TEST_F(PrintPreview, PrintingAsksEachTimeAndEmptiesTheQueue) {
  // The throwaway image serves to learn the folder test pictures are written to; it is removed at
  // once and the PDF goes beside it.
  const std::filesystem::path folder = std::filesystem::path(WriteTestPng(QImage(1, 1, QImage::Format_RGB32), "x"))
                                           .parent_path();
  std::filesystem::remove(folder / "x.png");
  const std::string pdf = (folder / "print_preview_demo.pdf").string();
  // A file left by an earlier run would make the check after the cancelled dialog fail.
  std::filesystem::remove(pdf);
  TQtPrinter printer(pdf);
  // Takes the fixture printer's place before any item is added, so the pages are laid out for the
  // printer that will print them.
  SetPrinter(&printer);
  AddDemoItem(Queue, {0.5f}, ppDefault, "Stock numbers");
  AddDemoItem(Queue, {2.5f}, ppDefault, "Pasture cover").IsPlot = true;
  AddDemoItem(Queue, {0.25f, 0.25f}, ppNewPage, "Cash forecast");
  AddDemoItem(Queue, {0.3f}, ppDefault, "Feed budget");
  TfrmPrintPreview& preview = Show();
  GrabWidget(preview, 1122, 829, "print_preview_demo");
  // Counted now, because printing empties the queue and the PDF is compared with this number
  // afterwards.
  const int pages = Queue.Pages().Count();
  ASSERT_GE(pages, 2);

  TFakeDialogRunner runner;
  runner.Answer("TPrintDialog", TModalResult::mrCancel);
  preview.btnPrintNowClick();
  // A cancel must leave everything for another try: the dialog still comes up next time, no file
  // exists, and the queue and the window stay, with the window on top again.
  EXPECT_TRUE(PrintDialogToShow());
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(Queue.Items().Count(), 4);
  EXPECT_TRUE(preview.isVisible());
  EXPECT_TRUE(preview.windowFlags() & Qt::WindowStaysOnTopHint);

  Queue.Ready = false;
  runner.Answer("TPrintDialog", TModalResult::mrOK);
  preview.btnPrintNowClick();
  EXPECT_EQ(runner.Shown().size(), 2u);
  EXPECT_EQ(printer.Device().docName().toStdString(), "Tovrel Report");
  EXPECT_EQ(PdfPageCount(pdf), pages);
  EXPECT_EQ(Queue.Items().Count(), 0);
  EXPECT_EQ(Queue.Frames().Count(), 0);
  EXPECT_EQ(Queue.Pages().Count(), 0);
  EXPECT_TRUE(Queue.Ready);
  EXPECT_FALSE(preview.isVisible());
  // The local printer dies at the end of this test, before the fixture's destructor runs, so the
  // window is dropped and the global pointer returned to the fixture's printer first.
  Preview.reset();
  SetPrinter(&Printer);
}

TEST_F(PrintPreview, APrinterFailureKeepsTheQueue) {
  AddDemoItem(Queue, {0.5f});
  // The forced new page gives a second page, without which the printer would never be asked for
  // NewPage.
  AddDemoItem(Queue, {0.5f}, ppNewPage);
  TfrmPrintPreview& preview = Show();
  // Without the dialog, the click goes straight to printing and needs no runner.
  SetPrintDialogToShow(false);
  Printer.FailNewPage = true;
  TFakeErrorDisplay errors;
  preview.btnPrintNow->click();
  ASSERT_EQ(errors.Shown().size(), 1u);
  EXPECT_EQ(errors.Shown()[0], "The printer lost its connection.");
  // Begin covers the first page, so the failure comes at the step to the second. End still follows
  // it, so the job does not stay open.
  EXPECT_EQ(Printer.Steps, (std::vector<std::string>{"Begin", "NewPage", "End"}));
  EXPECT_EQ(Queue.Items().Count(), 2);
  EXPECT_EQ(Queue.Pages().Count(), 2);
  EXPECT_TRUE(preview.isVisible());
}

TEST(PrintWindows, OneOfEachOnRequest) {
  TFakePrinter printer;
  SetPrinter(&printer);
  // Equal addresses show that the second request returns the first window and builds no other.
  EXPECT_EQ(&GetPrintPreview(), &GetPrintPreview());
  EXPECT_EQ(&GetPrintPreview().Queue(), &GetPrintInfo());
  TfrmLogo& logo = GetLogoWindow();
  EXPECT_EQ(logo.Logo().size(), QSize(1216, 324));
  // The width over the height: 1216 / 324 = 3.75309.
  EXPECT_FLOAT_EQ(logo.AspectRatio(), 3.7530863f);
  EXPECT_FALSE(logo.isVisible());
  WriteTestPng(logo.Logo(), "print_logo");
  // The shared windows are freed while the local printer is still set, since they would otherwise
  // live on past this test.
  FreePrintWindows();
  SetPrinter(nullptr);
}

}  // namespace

}  // namespace printing
