#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

namespace wd {

/// The body of a program's main(). Bad flags get the usage, and a failure gets one line.
inline int RunProgram(CLI::App& flags, int argc, char** argv, const std::function<void()>& run) {
  try {
    flags.failure_message(CLI::FailureMessage::help);
    flags.parse(argc, argv);
    run();
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    return flags.exit(error);
  } catch (const std::exception& error) {
    std::cerr << flags.get_name() << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

}  // namespace wd
