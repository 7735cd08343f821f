#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Formats one float for the math types' ToString: "F<n>" (fixed, n decimals; "F" alone is two),
// "N<n>" (the same with thousands separators), empty for the caller's default. The value is first
// cut to seven significant digits, then rounded half away from zero, so 1.05f reads "1.1" at F1
// and not "1.0". A negative value that rounds to zero prints without its sign.
// An unknown format logs a warning and falls back to defaultDecimals.
std::string FormatFloat(float value, std::string_view format, int defaultDecimals);

}  // namespace Engine
