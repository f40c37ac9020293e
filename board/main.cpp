/*
 * Hands the title screen and the program name to forms::run and returns its status.
 */
#include "board/frmcopertina.h"

#include "forms/application.h"

int main(int argc, char** argv)
{
    return forms::run<board::frmcopertina>(argc, argv, "Sorteggione");
}
