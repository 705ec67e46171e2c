/*
 * Answers the commands on standard input until it closes, flushing after each so that a program at
 * the other end of a pipe can wait for it. A failed launch is logged and ends with a failure code.
 */
#include "base/Log.h"
#include "driver/Commands.h"
#include "driver/Driver.h"

#include <iostream>

int main(int argc, char** argv) try {
    Driver driver(Options::parse(Options::Program::Driver,
                                 "Runs the Game Hall client without a window, one command a line.", argc, argv));
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(driver, line) << std::endl;
} catch (const std::runtime_error& problem) {
    base::logError("{}", problem.what());
    return EXIT_FAILURE;
}
