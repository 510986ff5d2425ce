// Runs a command and writes the peak resident memory of that command alone,
// in kilobytes, to a file:
//
//   brasswick-peakrun OUTFILE COMMAND [ARGS...]
//
// A child inherits its parent's peak across fork and exec, so a benchmark
// holding a large register would see its own size in every child's figure.
// This small program's child starts from its small size instead. The exit
// status is the command's.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fputs("usage: brasswick-peakrun OUTFILE COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0)
        return 127;
    if (pid == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return 127;
    if (std::FILE* out = std::fopen(argv[1], "w")) {
        std::fprintf(out, "%ld\n", usage.ru_maxrss);
        std::fclose(out);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
