#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The name of a class without its namespaces and template arguments.
std::string ShortTypeName(const std::type_info& type);

}  // namespace Engine
