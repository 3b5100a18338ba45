/*
 * Measures the delay between a synthetic click and the next window mapped directly under the root,
 * by turns draining X events and sleeping until the limit. Exits with 0 on a window, 1 on none, 2
 * without coordinates or a display.
 */
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/select.h>
#include <time.h>

/* libXtst comes without its header in a plain Debian install. */
int XTestFakeMotionEvent(Display*, int, int, int, unsigned long);
int XTestFakeButtonEvent(Display*, unsigned int, Bool, unsigned long);

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* menu-probe X Y [TIMEOUT_MS]: clicks at X Y and prints the milliseconds
   until a window is mapped, or "none". */
int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 2;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XTestFakeMotionEvent(display, -1, atoi(argv[1]), atoi(argv[2]), 0);
    /* Lets the server process the motion first, so that this round trip stays out of the measured
       time. */
    XSync(display, False);
    const double start = now();
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XFlush(display);
    const double limit = argc > 3 ? atof(argv[3]) : 3000;
    for (;;) {
        /* select sees only the socket, not events Xlib has already queued, so the queue is drained
           before each wait. */
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                printf("%.1f\n", now() - start);
                return 0;
            }
        }
        const double left = limit - (now() - start);
        if (left <= 0)
            break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        /* With 2500.5 ms left this is 2 s and 500500 us. */
        struct timeval wait = {(long)(left / 1000), (long)((left - 1000 * (long)(left / 1000)) * 1000)};
        select(ConnectionNumber(display) + 1, &fds, NULL, NULL, &wait);
    }
    printf("none\n");
    return 1;
}
