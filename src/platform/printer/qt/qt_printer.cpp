#include "platform/printer/qt/qt_printer.h"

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
  if (Printing()) EndDoc();
}

int TQtPrinter::PageWidth() const { return FPrinter->pageLayout().paintRectPixels(FPrinter->resolution()).width(); }

int TQtPrinter::PageHeight() const {
  return FPrinter->pageLayout().paintRectPixels(FPrinter->resolution()).height();
}

int TQtPrinter::Resolution() const { return FPrinter->resolution(); }

void TQtPrinter::SetTitle(const std::string& ATitle) { FPrinter->setDocName(QString::fromStdString(ATitle)); }

bool TQtPrinter::BeginDoc() {
  if (Printing()) return true;
  auto painter = std::make_unique<QPainter>();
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
  FCanvas.reset();
  FPainter->end();
  FPainter.reset();
}

void TQtPrinter::Abort() {
  if (!Printing()) return;
  FPrinter->abort();
  EndDoc();
}

TQtCanvas& TQtPrinter::Canvas() {
  if (!FCanvas) throw std::logic_error("No print job is running.");
  return *FCanvas;
}
