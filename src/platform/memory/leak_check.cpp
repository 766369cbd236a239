#include "platform/memory/leak_check.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

namespace {

// Qt names each thread of a pool so; the system keeps the first 15 bytes of a thread's name, all of this one.
constexpr const char* kPooledThreadName = "Thread (pooled)";

bool PooledThreadRunning() {
  std::error_code error;
  for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
       task.increment(error)) {
    std::ifstream comm(task->path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name == kPooledThreadName) return true;
  }
  return false;
}

}  // namespace

void AwaitPooledThreadsEnded(std::chrono::milliseconds ALimit) {
  const auto deadline = std::chrono::steady_clock::now() + ALimit;
  while (PooledThreadRunning() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
