#pragma once

#include <string>

namespace wd {

/// The answer of a location lookup, as JsonUtils reads it.
struct GeoIP {
  std::string country;
  std::string countryCode;

  static void Fields(auto& self, auto field) {
    field("country", self.country);
    field("countryCode", self.countryCode);
  }
};

struct Country {
  std::string name;

  static void Fields(auto& self, auto field) { field("name", self.name); }
};

}  // namespace wd
