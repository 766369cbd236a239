// Loaded into tovrel by tovrel_process_bench (LD_PRELOAD) to run it on the ordinary heap, as if the console did not
// ready its heap for large work: the heap's settings are left as they are and no memory is advised to be backed by
// huge pages. Every other piece of advice, such as giving pages back, still reaches the system.
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

extern "C" {

int mallopt(int /*AParam*/, int /*AValue*/) { return 1; }

int madvise(void* AAddress, size_t ALength, int AAdvice) noexcept {
  if (AAdvice == MADV_HUGEPAGE) return 0;
  return static_cast<int>(::syscall(SYS_madvise, AAddress, ALength, AAdvice));
}

}  // extern "C"
