#pragma once

#include <memory>
#include <string>

#include "platform/printer/printer.h"

class QPainter;
class QPrinter;
class QWidget;
class TQtCanvas;

// A print job through QPrinter: on the system printer, or in PDF mode into a file (the mode tests use). While the
// job runs, Canvas() draws on the current page at the printer's resolution.
class TQtPrinter : public TPrinter {
public:
  // APdfFile empty: the system's default printer.
  explicit TQtPrinter(const std::string& APdfFile = {});
  ~TQtPrinter() override;

  int PageWidth() const override;
  int PageHeight() const override;
  int Resolution() const override;
  void SetTitle(const std::string& ATitle) override;
  bool BeginDoc() override;
  void NewPage() override;
  void EndDoc() override;
  void Abort() override;
  bool Printing() const override { return FPainter != nullptr; }

  // The page set-up dialog that suits the printer: the system's for a printer of the system, a dialog of paper size
  // and orientation for a PDF file (the system's refuses those). True when the user accepted it and the page changed.
  bool PageSetup(QWidget* AParent);

  // The page's canvas; std::logic_error outside a job.
  TQtCanvas& Canvas();
  QPrinter& Device() { return *FPrinter; }

private:
  std::unique_ptr<QPrinter> FPrinter;
  std::unique_ptr<QPainter> FPainter;
  std::unique_ptr<TQtCanvas> FCanvas;
};
