#pragma once

#include <string>
#include <typeinfo>

namespace wd {

/// A type's name for messages, its namespaces joined by points and without our own: "Varnok.GPSManager".
std::string TypeName(const std::type_info& type);

}  // namespace wd
