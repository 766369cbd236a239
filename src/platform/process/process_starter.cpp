/*
 * Keeps the program's starter as a plain pointer, not owned; setting null makes GetProcessStarter
 * throw again.
 */
#include "platform/process/process_starter.h"

#include <stdexcept>

namespace {

TProcessStarter* GStarter = nullptr;

}  // namespace

TProcessStarter& GetProcessStarter() {
  if (!GStarter) throw std::logic_error("No process starter is installed.");
  return *GStarter;
}

void SetProcessStarter(TProcessStarter* AStarter) { GStarter = AStarter; }
