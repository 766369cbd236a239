#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The model's own lock, owned by the set of open farms: a recursive mutex that a worker thread changing the plan (a
// Modify search) holds around each pass, and that the main thread takes for any model read while such a worker runs.
// Lockers are counted while they wait, so that the worker's Pause between passes hands the lock over to a waiting
// reader instead of taking it straight back. Usable with std::unique_lock and std::scoped_lock.
class TModelLock {
public:
  void lock() {
    ++FWaiting;
    FMutex.lock();
    --FWaiting;
  }
  bool try_lock() { return FMutex.try_lock(); }
  void unlock() { FMutex.unlock(); }

  // Called by a holder between passes (holding the lock once): lets every locker waiting now go first.
  void Pause() {
    FMutex.unlock();
    while (FWaiting.load() > 0) std::this_thread::yield();
    FMutex.lock();
  }

private:
  std::recursive_mutex FMutex;
  std::atomic<int> FWaiting{0};
};
