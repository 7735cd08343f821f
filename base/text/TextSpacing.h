#pragma once

#include <string>
#include <string_view>

namespace Text {

// A short name spread out by its length in characters (UTF-8): two characters get five spaces
// between them, three get three, four get one; any other length comes back as it is.
std::string SpaceShortName(std::string_view name);

}  // namespace Text
