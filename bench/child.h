#pragma once
// Runs one measurement in a process of its own, so that what an earlier one painted or loaded
// is not counted as free; true when it exited with 0.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

inline bool run_in_child(const std::function<int()>& measure) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    const int code = measure();
    std::fflush(stdout);  // _exit leaves the child's buffers unwritten
    _exit(code);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
