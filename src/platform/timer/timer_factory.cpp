/*
 * Holds the installed factory, which is not owned, and builds the default periodic timer from a
 * factory's own single-shot timer.
 */
#include "platform/timer/timer_factory.h"

#include <stdexcept>

namespace {

TTimerFactory* gTimerFactory = nullptr;

// A periodic timer over a single-shot one that starts it again before each call of the handler.
class TRestartingTimer : public TPeriodicTimer {
public:
  explicit TRestartingTimer(std::unique_ptr<TSingleShotTimer> ATimer) : FTimer(std::move(ATimer)) {
    FTimer->SetOnTimer([this] {
      // Started before the handler runs, so that a Stop inside the handler cancels the next round
      // instead of being overridden.
      FTimer->Start();
      Fire();
    });
  }
  void Start() override {
    // Copied only here: the restarts in between keep the interval of the last Start.
    FTimer->SetInterval(GetInterval());
    FTimer->Start();
  }
  void Stop() override { FTimer->Stop(); }
  bool IsActive() const override { return FTimer->IsActive(); }

private:
  std::unique_ptr<TSingleShotTimer> FTimer;
};

}  // namespace

std::unique_ptr<TPeriodicTimer> TTimerFactory::CreatePeriodicTimer() {
  return std::make_unique<TRestartingTimer>(CreateTimer());
}

TTimerFactory& GetTimerFactory() {
  if (!gTimerFactory) throw std::logic_error("No timer factory is installed");
  return *gTimerFactory;
}

void SetTimerFactory(TTimerFactory* AFactory) { gTimerFactory = AFactory; }
