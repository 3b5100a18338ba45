/*
 * Ignores SIGPIPE process-wide, so such writes fail with EPIPE.
 */
#include "ClosedOutput.h"

#include <csignal>

void ignoreClosedOutput()
{
    std::signal(SIGPIPE, SIG_IGN);
}
