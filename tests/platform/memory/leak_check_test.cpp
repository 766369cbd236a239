#include "platform/memory/leak_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>

namespace leak_check_test {

// The answer must follow the runtime the program was linked with, whichever compiler built it: a build that checks
// leaks but said it did not would end its console runs without the check.
TEST(LeakCheck, TheBuildKnowsWhetherItChecksLeaksAtExit) {
  const bool runtime = dlsym(RTLD_DEFAULT, "__asan_init") != nullptr;
  EXPECT_EQ(kLeakCheckedAtExit, runtime);
}

// A thread with the pool's name, as Qt names them, that runs until told to end.
class TPooledThread {
public:
  TPooledThread()
      : FThread([this] {
          pthread_setname_np(pthread_self(), "Thread (pooled)");
          FNamed = true;
          while (!FEnd) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }) {
    while (!FNamed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TPooledThread() {
    FEnd = true;
    if (FThread.joinable()) FThread.join();
  }
  void End() { FEnd = true; }

private:
  std::atomic<bool> FNamed{false};
  std::atomic<bool> FEnd{false};
  std::thread FThread;
};

TEST(LeakCheck, WaitsForThePoolsThreadsOnlyUntilTheLimit) {
  using namespace std::chrono;
  // No pooled thread: no wait.
  auto start = steady_clock::now();
  AwaitPooledThreadsEnded(seconds(10));
  EXPECT_LT(steady_clock::now() - start, seconds(5));

  // A thread that ends a little later is waited for.
  {
    TPooledThread pooled;
    start = steady_clock::now();
    std::thread ender([&] {
      std::this_thread::sleep_for(milliseconds(100));
      pooled.End();
    });
    AwaitPooledThreadsEnded(seconds(30));
    EXPECT_GE(steady_clock::now() - start, milliseconds(100));
    EXPECT_LT(steady_clock::now() - start, seconds(20));
    ender.join();
  }

  // One that never ends holds the caller only until the limit.
  TPooledThread stuck;
  start = steady_clock::now();
  AwaitPooledThreadsEnded(milliseconds(200));
  EXPECT_GE(steady_clock::now() - start, milliseconds(200));
}

}  // namespace leak_check_test
