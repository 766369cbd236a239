#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "import/covers/cdax_record_list.h"

class TPastureMeterSource;

// One reading of the pasture meter: the records and the error its worker thread fills, and the done flag the dialog
// polls. While the worker runs only it touches Records; the main thread reads them once Done is set. The worker
// holds the reading and the source by shared ownership, so a dialog cancelled mid-reading can let go of both: the
// worker then finishes into a reading nobody reads. Every worker is joined when the program ends.
class TMeterReading {
public:
  // Called on the worker thread when the reading has ended; the window passes it on to its own thread, which then
  // sets Done.
  using TFinishedEvent = std::function<void()>;

  TCDAXRecordList& GetRecords() { return FRecords; }
  bool GetDone() const { return FDone.load(); }
  void SetDone(bool AValue) { FDone.store(AValue); }
  bool GetStarted() const { return FStarted; }

  // Starts the worker: it asks ASource for the summary of APort and reads it. Any failure of the source or of the
  // reading leaves no records and no error (the dialog shows "No records found."); a refused meter version leaves
  // the error. Without AOnFinished the worker sets Done itself. A reading starts once.
  static void Start(const std::shared_ptr<TMeterReading>& AReading, std::shared_ptr<TPastureMeterSource> ASource,
                    int APort, TFinishedEvent AOnFinished = nullptr);

  // The worker's work, on the calling thread.
  void Read(TPastureMeterSource& ASource, int APort);

  // Waits for every worker started so far (the program's end, and tests).
  static void JoinAll();

private:
  TCDAXRecordList FRecords;
  std::atomic<bool> FDone{false};
  bool FStarted = false;
};
