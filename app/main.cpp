/*
 * Hands the command-line arguments to RunMarvole and exits with its result.
 */
#include "program.h"

int main(int argc, char** argv) {
    return RunMarvole(argc, argv);
}
