#pragma once

#include <chrono>

// Whether this build checks memory with AddressSanitizer, whose leak check runs when the process exits. GCC says so
// with a macro of its own; Clang answers only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define TOVREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVREL_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef TOVREL_ADDRESS_SANITIZER
inline constexpr bool kLeakCheckedAtExit = true;
#else
inline constexpr bool kLeakCheckedAtExit = false;
#endif

// Waits, for at most ALimit, until no thread of Qt's thread pools is left in this process. The raster painter spreads
// large fills over the pool's threads. When the application object ends, the pool waits for each thread only until it
// has left its work: the thread still frees its thread-local data afterwards. A leak check at exit that ran meanwhile
// would report that data as leaked, so a build that checks calls this once its application object is gone.
void AwaitPooledThreadsEnded(std::chrono::milliseconds ALimit);
