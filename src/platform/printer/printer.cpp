/*
 * Holds the program's printer as a plain pointer, not owned: it must outlive its use.
 */
#include "platform/printer/printer.h"

namespace {

TPrinter* GPrinter = nullptr;

}  // namespace

TPrinter& GetPrinter() {
  if (!GPrinter) throw std::logic_error("No printer is installed.");
  return *GPrinter;
}

void SetPrinter(TPrinter* APrinter) { GPrinter = APrinter; }
