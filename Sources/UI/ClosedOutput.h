#pragma once

// The game writes its remarks on standard output. A reader of them that goes
// away (sixtyfour | head -c 1) must not end the program: from this call on,
// writing to a closed pipe fails, and the failed write is passed over.
void ignoreClosedOutput();
