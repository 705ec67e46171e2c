// The text interface of `hall-driver`; docs/driver.md lists the commands.
#pragma once

#include <string>

class Driver;

/// Runs one command line and answers one line of JSON.
std::string runCommand(Driver& driver, const std::string& line);
