/* flooding-engine LOG [LINES_PER_SECOND]: a UCI engine that, from "go" to
   "stop", prints scored "info" lines at that rate (default 100,000 a second,
   in bursts every 10 ms) and then its best move. Each second it appends to
   LOG how many lines it wrote in that second, so that a reader too slow to
   take them shows as a lower rate (the pipe fills and the writes wait). */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* The next line of standard input, if one waits within the timeout. */
static int readCommand(char* line, size_t size, double timeout)
{
    static char buffer[4096];
    static size_t used = 0;
    for (;;) {
        char* end = memchr(buffer, '\n', used);
        if (end) {
            size_t length = (size_t)(end - buffer);
            if (length >= size)
                length = size - 1;
            memcpy(line, buffer, length);
            line[length] = '\0';
            used -= (size_t)(end - buffer) + 1;
            memmove(buffer, end + 1, used);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(0, &fds);
        struct timeval wait = {(long)timeout, (long)((timeout - (long)timeout) * 1e6)};
        if (select(1, &fds, NULL, NULL, &wait) <= 0)
            return 0;
        const ssize_t count = read(0, buffer + used, sizeof buffer - used);
        if (count <= 0)
            exit(0);
        used += (size_t)count;
    }
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    FILE* log = fopen(argv[1], "a");
    if (!log)
        return 2;
    const long rate = argc > 2 ? atol(argv[2]) : 100000;
    const long burst = rate / 100;
    setvbuf(stdout, NULL, _IOFBF, 1 << 16);
    char line[4096];
    int isSearching = 0;
    long depth = 1, written = 0;
    double second = now(), nextBurst = now();
    for (;;) {
        const double wait = isSearching ? nextBurst - now() : 1.0;
        if (readCommand(line, sizeof line, wait > 0 ? wait : 0)) {
            if (strcmp(line, "uci") == 0)
                printf("id name Flooding fake\nuciok\n");
            else if (strcmp(line, "isready") == 0)
                printf("readyok\n");
            else if (strncmp(line, "go", 2) == 0) {
                isSearching = 1;
                nextBurst = now();
            } else if (strcmp(line, "stop") == 0 && isSearching) {
                isSearching = 0;
                printf("bestmove e2e4\n");
            } else if (strcmp(line, "quit") == 0)
                break;
            fflush(stdout);
            continue;
        }
        if (!isSearching)
            continue;
        for (long i = 0; i < burst; ++i, ++written)
            printf("info depth %ld seldepth %ld multipv 1 score cp %ld nodes %ld nps 1000000 time %ld pv e2e4 e7e5 "
                   "g1f3 b8c6 f1b5 a7a6\n",
                   depth % 60 + 1, depth % 60 + 5, depth % 200 - 100, depth * 1000, depth);
        ++depth;
        fflush(stdout);
        nextBurst += 0.01;
        if (now() - second >= 1) {
            fprintf(log, "%ld\n", written);
            fflush(log);
            written = 0;
            second += 1;
        }
    }
    return 0;
}
