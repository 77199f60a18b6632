/*
 * Hands the command line to SpectrelleMain and returns its result as the exit code.
 */
#include "mainwindow/Application.h"

int main(int argc, char *argv[])
{
    return SpectrelleMain(argc, argv);
}
