#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace wd {

/// The words of a command line after the command's own. A word that is not what is asked for throws.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

  std::size_t Count() const { return _words.size(); }
  const std::string& Word(std::size_t index) const { return _words.at(index); }
  /// With single spaces between them, for a name that holds spaces.
  std::string Words(std::size_t first, std::size_t end) const;
  float Number(std::size_t index) const;
  int Whole(std::size_t index) const;
  /// Not negative.
  float Seconds(std::size_t index) const;
  Vec2 Point(std::size_t first) const { return {Number(first), Number(first + 1)}; }
  Vec3 Vector(std::size_t first) const { return {Point(first), Number(first + 2)}; }
  /// The word's place among the choices.
  int Choice(std::size_t index, const std::vector<std::string>& choices) const;

 private:
  std::vector<std::string> _words;
};

}  // namespace wd
