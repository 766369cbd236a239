/*
 * Adapts QTimer to the two timer interfaces: its timeout signal calls Fire, which runs the
 * handler. Start hands the current interval to QTimer, which restarts if it is already running.
 * Nothing fires unless a Qt event loop is running.
 */
#include "platform/timer/qt/qt_timer_factory.h"

#include <QTimer>

namespace {

class TQtSingleShotTimer : public TSingleShotTimer {
public:
  TQtSingleShotTimer() {
    FTimer.setSingleShot(true);
    // Qt's default coarse timers may be off by 5% of the interval.
    FTimer.setTimerType(Qt::PreciseTimer);
    // Capturing this is sound because the connection ends with FTimer, a member.
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Fire(); });
  }
  void Start() override { FTimer.start(GetInterval()); }
  void Stop() override { FTimer.stop(); }
  bool IsActive() const override { return FTimer.isActive(); }

private:
  QTimer FTimer;
};

class TQtPeriodicTimer : public TPeriodicTimer {
public:
  TQtPeriodicTimer() {
    FTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Fire(); });
  }
  void Start() override { FTimer.start(GetInterval()); }
  void Stop() override { FTimer.stop(); }
  bool IsActive() const override { return FTimer.isActive(); }

private:
  QTimer FTimer;
};

}  // namespace

std::unique_ptr<TSingleShotTimer> TQtTimerFactory::CreateTimer() { return std::make_unique<TQtSingleShotTimer>(); }

std::unique_ptr<TPeriodicTimer> TQtTimerFactory::CreatePeriodicTimer() {
  return std::make_unique<TQtPeriodicTimer>();
}
