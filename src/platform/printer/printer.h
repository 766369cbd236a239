#pragma once

#include <stdexcept>
#include <string>

// A print job on a printer: the page size in device pixels and the resolution, a job title, and begin, new page,
// end and abort. Drawing on the page goes through the implementation's painter. Standard types only.
class TPrinter {
public:
  virtual ~TPrinter() = default;
  virtual int PageWidth() const = 0;   // device pixels
  virtual int PageHeight() const = 0;  // device pixels
  virtual int Resolution() const = 0;  // pixels per inch
  virtual void SetTitle(const std::string& ATitle) = 0;
  // Starts the job on its first page; false when the printer or file refuses.
  virtual bool BeginDoc() = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  // Ends the job without printing what was drawn.
  virtual void Abort() = 0;
  virtual bool Printing() const = 0;
};

// A failure of the printer (no printer, a refused job, a lost connection), with the user-facing message.
class TPrinterError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The program's printer, which the print queue lays its pages out for and prints on; std::logic_error when none is
// installed. The windowed start installs the system's default printer, tests a PDF or fake printer.
TPrinter& GetPrinter();
void SetPrinter(TPrinter* APrinter);
