#include "platform/timer/timer_factory.h"

#include <stdexcept>

namespace {

TTimerFactory* gTimerFactory = nullptr;

}  // namespace

TTimerFactory& GetTimerFactory() {
  if (!gTimerFactory) throw std::logic_error("No timer factory is installed");
  return *gTimerFactory;
}

void SetTimerFactory(TTimerFactory* AFactory) { gTimerFactory = AFactory; }
