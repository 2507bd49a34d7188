#pragma once

// Starts Marvole: splash, main window and the other windows, then the event loop until the
// main window ends the program. Returns the process exit code.
int RunMarvole(int argc, char** argv);
