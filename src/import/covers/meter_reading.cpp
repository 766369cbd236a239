/*
 * Reads the pasture meter on worker threads, so the caller need not wait for it. Start hands each
 * thread to one shared list; the worker fills the records, then calls the finished event or sets
 * Done. JoinAll waits for the listed threads and also runs when the list is destroyed.
 */
#include "import/covers/meter_reading.h"

#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "import/covers/cdax_summary.h"
#include "import/covers/pasture_meter_source.h"

namespace {

// The workers started and not yet joined; joined when the program ends.
class TMeterWorkers {
public:
  ~TMeterWorkers() { JoinAll(); }
  void Add(std::thread AThread) {
    const std::lock_guard<std::mutex> lock(FMutex);
    FThreads.push_back(std::move(AThread));
  }
  void JoinAll() {
    std::vector<std::thread> threads;
    {
      const std::lock_guard<std::mutex> lock(FMutex);
      // The threads are taken out under the lock but joined outside it, so Add is not held up
      // while a worker is still running.
      threads.swap(FThreads);
    }
    for (std::thread& thread : threads)
      if (thread.joinable()) thread.join();
  }

private:
  std::mutex FMutex;
  std::vector<std::thread> FThreads;
};

TMeterWorkers& MeterWorkers() {
  static TMeterWorkers workers;
  return workers;
}

}  // namespace

void TMeterReading::Read(TPastureMeterSource& ASource, int APort) {
  try {
    ReadCDaxSummary(ASource.GetSummary(APort), FRecords);
  } catch (const std::exception&) {
    // A meter that cannot be reached, or a summary that cannot be read, gives no records and no error.
    FRecords.Clear();
    FRecords.SetError("");
  }
}

void TMeterReading::Start(const std::shared_ptr<TMeterReading>& AReading,
                          std::shared_ptr<TPastureMeterSource> ASource, int APort, TFinishedEvent AOnFinished) {
  // FStarted is not atomic, so two threads must not call Start on the same reading at once.
  if (AReading->FStarted) return;
  AReading->FStarted = true;
  AReading->SetDone(false);
  MeterWorkers().Add(std::thread([reading = AReading, source = std::move(ASource), APort,
                             onFinished = std::move(AOnFinished)] {
    reading->Read(*source, APort);
    if (onFinished)
      onFinished();
    else
      reading->SetDone(true);
  }));
}

void TMeterReading::JoinAll() { MeterWorkers().JoinAll(); }
