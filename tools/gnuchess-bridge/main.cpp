// gnuchess.exe: lets our engine player talk to Debian's GNU Chess. The player
// starts "./data/bin/win/gnuchess.exe -x" and speaks an xboard-like line
// dialogue; GNU Chess 6 cannot hold that dialogue over pipes, so this program
// translates it to UCI. See Bridge.h for the lines it writes.

#include "Bridge.h"
#include "BridgeSettings.h"

#include <csignal>

int main()
{
    // A closed pipe (the player or GNU Chess gone) must show up as a failed
    // write, not kill the bridge before it can clean up.
    std::signal(SIGPIPE, SIG_IGN);
    // Arguments such as "-x" are accepted and ignored: there is only one mode.
    Bridge bridge(BridgeSettings::fromEnvironment());
    return bridge.run();
}
