#pragma once

#include <concepts>

// Whether class C replaces its base's virtual `Base::method`: true when `&C::method` is not the
// base's own member, which is so for any redeclaration below Base, public or not (an overload
// that hides it counts too, so such a class is still called).
#define VESK_REPLACES(C, Base, method) \
    (!requires { { &C::method } -> std::same_as<decltype(&Base::method)>; })
