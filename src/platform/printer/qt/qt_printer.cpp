/*
 * Runs a print job by pairing a QPainter on the QPrinter with a canvas that draws through it. The
 * painter's existence is the job's state: BeginDoc creates it, Printing tests it, and NewPage,
 * EndDoc and Abort do nothing without it. Page sizes are read from the printer's current layout on
 * each call, so a change made in PageSetup shows in the next one.
 */
#include "platform/printer/qt/qt_printer.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrinter>

#include <stdexcept>

#include "platform/canvas/qt/qt_canvas.h"

TQtPrinter::TQtPrinter(const std::string& APdfFile) : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  if (!APdfFile.empty()) {
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setOutputFileName(QString::fromStdString(APdfFile));
  }
}

TQtPrinter::~TQtPrinter() {
  // A job still running is ended, not aborted, while the printer is still there to receive it.
  if (Printing()) EndDoc();
}

// The paintable area inside the margins, not the whole sheet.
int TQtPrinter::PageWidth() const { return FPrinter->pageLayout().paintRectPixels(FPrinter->resolution()).width(); }

int TQtPrinter::PageHeight() const {
  return FPrinter->pageLayout().paintRectPixels(FPrinter->resolution()).height();
}

int TQtPrinter::Resolution() const { return FPrinter->resolution(); }

void TQtPrinter::SetTitle(const std::string& ATitle) { FPrinter->setDocName(QString::fromStdString(ATitle)); }

bool TQtPrinter::BeginDoc() {
  if (Printing()) return true;
  auto painter = std::make_unique<QPainter>();
  // The painter stays local until begin succeeds, so a refusal leaves FPainter null and Printing
  // false.
  if (!painter->begin(FPrinter.get())) return false;
  FPainter = std::move(painter);
  FCanvas = std::make_unique<TQtCanvas>(*FPainter, FPrinter->resolution());
  return true;
}

void TQtPrinter::NewPage() {
  if (Printing()) FPrinter->newPage();
}

void TQtPrinter::EndDoc() {
  if (!Printing()) return;
  // The canvas was made on the painter, so it goes first; resetting the painter last is what makes
  // Printing false.
  FCanvas.reset();
  FPainter->end();
  FPainter.reset();
}

void TQtPrinter::Abort() {
  if (!Printing()) return;
  // The abort must come before EndDoc, which by itself would complete the job.
  FPrinter->abort();
  EndDoc();
}

bool TQtPrinter::PageSetup(QWidget* AParent) {
  // Kept for the comparison at the end: A4 portrait accepted again as A4 portrait returns false.
  const QPageLayout before = FPrinter->pageLayout();
  if (FPrinter->outputFormat() == QPrinter::NativeFormat) {
    QPageSetupDialog dialog(FPrinter.get(), AParent);
    if (dialog.exec() != QDialog::Accepted) return false;
  } else {
    QDialog dialog(AParent);
    dialog.setWindowTitle("Page Setup");
    auto* form = new QFormLayout(&dialog);  // owned by the dialog
    auto* size = new QComboBox(&dialog);
    for (const QPageSize::PageSizeId id :
         {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::Letter, QPageSize::Legal, QPageSize::Tabloid}) {
      size->addItem(QPageSize::name(id), static_cast<int>(id));
      if (before.pageSize().id() == id) size->setCurrentIndex(size->count() - 1);
    }
    auto* orientation = new QComboBox(&dialog);
    orientation->addItem("Portrait", static_cast<int>(QPageLayout::Portrait));
    orientation->addItem("Landscape", static_cast<int>(QPageLayout::Landscape));
    // The index follows the order the items were added in: 0 is portrait, 1 landscape.
    orientation->setCurrentIndex(before.orientation() == QPageLayout::Landscape ? 1 : 0);
    form->addRow("Paper size:", size);
    form->addRow("Orientation:", orientation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    FPrinter->setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(size->currentData().toInt())));
    FPrinter->setPageOrientation(static_cast<QPageLayout::Orientation>(orientation->currentData().toInt()));
  }
  return !(FPrinter->pageLayout() == before);
}

TQtCanvas& TQtPrinter::Canvas() {
  // The reference holds only until EndDoc destroys the canvas; the next job makes a new one.
  if (!FCanvas) throw std::logic_error("No print job is running.");
  return *FCanvas;
}
