// PeakLauncher REPORT PROGRAM ARGS...: runs the program and writes its peak resident memory in
// KiB to REPORT, exiting as it did. A child started by a process counts that process's memory
// until it execs, so the benchmark's own 4 MiB would hide a small program's peak: this launcher
// is linked statically to be smaller than any program it measures.

#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 3) return 127;
  const pid_t pid = fork();
  if (pid < 0) return 127;
  if (pid == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return 127;
  if (FILE* report = fopen(argv[1], "w")) {
    fprintf(report, "%ld\n", usage.ru_maxrss);
    fclose(report);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
