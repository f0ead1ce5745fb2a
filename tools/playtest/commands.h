#pragma once

#include <string>

#include "playtest/playtest.h"

namespace wd {

/// Runs one line of a script and answers with one line of JSON, for a failure too.
std::string RunCommand(Playtest& game, const std::string& line);

}  // namespace wd
