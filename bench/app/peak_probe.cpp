// Runs a program and writes its peak resident memory. A child forked from a large process starts with that process's
// pages counted as its own, and the kernel keeps that figure as the child's peak even after it replaces itself with
// another program: a benchmark that holds its inputs in memory cannot measure a small child directly. Started in its
// place, this small program forks the child itself, so that the child's peak is its own.
//
// Usage: tovrel_peak_probe <report file> <program> [arguments...]. Writes the child's peak resident set in KiB to the
// report file and exits with the child's exit code (127 when it could not be started, 128 + the signal that ended it).
#include <cstdio>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const pid_t child = ::fork();
  if (child < 0) return 127;
  if (child == 0) {
    ::execv(argv[2], argv + 2);
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (::wait4(child, &status, 0, &usage) != child) return 127;
  if (std::FILE* report = std::fopen(argv[1], "w")) {
    std::fprintf(report, "%ld\n", usage.ru_maxrss);
    std::fclose(report);
  }
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
