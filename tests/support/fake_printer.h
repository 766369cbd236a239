#pragma once

#include <string>
#include <vector>

#include "platform/printer/printer.h"

// A printer of a fixed page size that records the job's steps ("Begin", "NewPage", "End", "Abort") and its title. It
// fails (TPrinterError) on reading its page size or on a new page when told to.
class TFakePrinter : public TPrinter {
public:
  TFakePrinter(int AWidth = 4960, int AHeight = 7016, int AResolution = 600)
      : FWidth(AWidth), FHeight(AHeight), FResolution(AResolution) {}

  int PageWidth() const override {
    if (FailPageSize) throw TPrinterError("The printer is not available.");
    return FWidth;
  }
  int PageHeight() const override { return FHeight; }
  int Resolution() const override { return FResolution; }
  void SetTitle(const std::string& ATitle) override { Title = ATitle; }
  bool BeginDoc() override {
    Steps.push_back("Begin");
    FPrinting = !RefuseBegin;
    return FPrinting;
  }
  void NewPage() override {
    Steps.push_back("NewPage");
    if (FailNewPage) throw TPrinterError("The printer lost its connection.");
  }
  void EndDoc() override {
    Steps.push_back("End");
    FPrinting = false;
  }
  void Abort() override {
    Steps.push_back("Abort");
    FPrinting = false;
  }
  bool Printing() const override { return FPrinting; }

  std::string Title;
  std::vector<std::string> Steps;
  bool RefuseBegin = false;
  bool FailPageSize = false;
  bool FailNewPage = false;

private:
  int FWidth;
  int FHeight;
  int FResolution;
  bool FPrinting = false;
};
