// gnuchess.exe: lets our engine player talk to Debian's GNU Chess or another
// UCI engine. The player starts "./data/bin/win/gnuchess.exe -x" and speaks an
// xboard-like line dialogue; GNU Chess 6 cannot hold that dialogue over pipes,
// so this program translates it to UCI. See Bridge.h for the lines it writes,
// BridgeSettings.h for the arguments that choose the engine and its level.

#include "Bridge.h"
#include "BridgeSettings.h"

#include <csignal>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // A closed pipe (the player or GNU Chess gone) must show up as a failed
    // write, not kill the bridge before it can clean up.
    std::signal(SIGPIPE, SIG_IGN);
    Bridge bridge(BridgeSettings::read(std::vector<std::string>(argv + 1, argv + argc)));
    return bridge.run();
}
