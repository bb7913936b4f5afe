#pragma once

// Starts the program on the index screen and runs it until an exit; returns the exit status.
int runGame(int argc, char** argv);
