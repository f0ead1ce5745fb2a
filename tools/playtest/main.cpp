/*
 * Turns the flags into the options of one Playtest, then answers standard input line by line until
 * it ends. The flags land in plain strings first; the size, the time and the ad stock are
 * converted inside the callback given to RunProgram, before the game is built.
 */
#include <iomanip>
#include <sstream>

#include "app/command_line.h"
#include "engine/host/window_host.h"
#include "playtest/commands.h"

namespace {

const std::map<std::string, wd::AdStock> AdStocks{
    {"ready", wd::AdStock::Ready}, {"no-video", wd::AdStock::NoVideo}, {"none", wd::AdStock::None}};

wd::LocalTime ParseLocalTime(const std::string& text) {
  using namespace std::chrono;
  std::tm parts{};
  std::istringstream in(text);
  in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
  // tm counts years from 1900 and months from 0: 2026-01-05 arrives as 126, 0 and 5.
  const year_month_day date = year{parts.tm_year + 1900} / (parts.tm_mon + 1) / parts.tm_mday;
  // The stream fails on text of another form. date.ok() also refuses a day that its month lacks,
  // such as 2026-02-30, which get_time lets through.
  if (!in || !date.ok()) throw std::invalid_argument('"' + text + "\" is not a time like 2026-01-05T10:00:00");
  return local_days{date} + hours{parts.tm_hour} + minutes{parts.tm_min} + seconds{parts.tm_sec};
}

}  // namespace

int main(int argc, char** argv) {
  wd::PlaytestOptions options;
  std::string data, size = "1280x720", now = "2026-01-05T10:00:00", ads = "ready";
  CLI::App flags("Plays the game without a screen: one command a line in, one line of JSON out.", "playtest");
  flags.add_option("--data", data, "The folder of the stored settings (default: a fresh temporary one)");
  flags.add_option("--size", size, "The screen's size")->capture_default_str();
  flags.add_option("--seed", options.Host.Seed, "The seed of the random numbers")->capture_default_str();
  flags.add_option("--now", now, "The wall clock at the start")->capture_default_str();
  flags.add_option("--ads", ads, "Which ads there are to show")->check(CLI::IsMember(AdStocks))->capture_default_str();
  flags.add_option("--scene", options.Scene, "The scene to start in")->capture_default_str();

  return wd::RunProgram(flags, argc, argv, [&] {
    options.Host.DataFolder = data;
    options.Host.ScreenSize = wd::ParseScreenSize(size);
    options.Host.WallClock = ParseLocalTime(now);
    options.Ads = AdStocks.at(ads);
    wd::Playtest game(options);
    // std::endl flushes each answer, so a script on a pipe can read it before it sends the next
    // line.
    for (std::string line; std::getline(std::cin, line);) std::cout << wd::RunCommand(game, line) << std::endl;
  });
}
