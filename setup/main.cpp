#include "setup/fmain.h"

int main(int argc, char **argv) { return qb::RunSetup(argc, argv); }
