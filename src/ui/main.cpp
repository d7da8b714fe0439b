/*
 * Entry point: passes the arguments to tonvale::Main and returns its exit status.
 */
#include "ui/mod_tonvale.h"

int main(int argc, char** argv) { return tonvale::Main(argc, argv); }
