/*
 * Passes the arguments to RunSetup, whose result becomes the exit status.
 */
#include "setup/fmain.h"

int main(int argc, char **argv) { return qb::setup::RunSetup(argc, argv); }
