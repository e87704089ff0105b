/*
 * Passes the arguments on unchanged; runCommandLine's result becomes the exit status.
 */
#include "app/command_line.h"

int main(int argc, char** argv) { return app::runCommandLine(argc, argv); }
