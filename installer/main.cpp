/*
 * Hands the command line to InstallerMain and returns its exit code.
 */
#include "installer/Install1.h"

int main(int argc, char** argv) { return InstallerMain(argc, argv); }
