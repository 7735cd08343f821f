/*
 * Turns one float into text by working on its decimal digits rather than on binary fractions. The
 * format is parsed into a decimal count and a grouping flag, the value becomes a digit string
 * scaled by that count, and the point, commas and sign go in last. NaN and the infinities leave
 * early, because the digit code relies on the layout printf gives finite numbers.
 */
#include "engine/math/FloatFormat.h"

#include "engine/log/Debug.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>

namespace Engine {

namespace {

struct Spec {
    int decimals = 1;
    bool grouped = false;
};

std::optional<Spec> ParseFormat(std::string_view format, int defaultDecimals) {
    if (format.empty()) return Spec{defaultDecimals, false};
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    if (kind != 'F' && kind != 'N') return std::nullopt;
    Spec spec{2, kind == 'N'};
    if (format.size() == 1) return spec;
    if (format.size() > 3) return std::nullopt;  // at most 99 decimals
    int decimals = 0;
    for (char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        decimals = decimals * 10 + (c - '0');
    }
    spec.decimals = decimals;
    return spec;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// |value| times 10^decimals, as an integer's digits, from the seven significant digits.
std::string ScaledDigits(float value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", std::fabs(static_cast<double>(value)));
    std::string significant;
    significant += buffer[0];
    // The layout is d.dddddde+XX: index 1 holds the point, 2 to 7 the six decimals, and 9 the sign
    // of the exponent.
    significant.append(buffer + 2, 6);
    const int exponent = std::atoi(buffer + 9);
    const int integerCount = exponent + 1 + decimals;
    // No digit is kept here, yet the first dropped one can still round up: 0.05 at F1 has count 0
    // and a leading '5', giving "1", which the caller pads to "0.1".
    if (integerCount <= 0) return integerCount == 0 && significant[0] >= '5' ? "1" : "0";
    if (integerCount >= static_cast<int>(significant.size())) {
        return significant + std::string(integerCount - significant.size(), '0');
    }
    std::string digits = significant.substr(0, integerCount);
    // The carry may lengthen the string: 9.99 at F1 keeps "99", sees '9' next and becomes "100",
    // printed as 10.0.
    if (significant[integerCount] >= '5') Increment(digits);
    return digits;
}

std::string Group(const std::string& integer) {
    std::string out;
    for (size_t i = 0; i < integer.size(); ++i) {
        if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

}  // namespace

std::string FormatFloat(float value, std::string_view format, int defaultDecimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    std::optional<Spec> spec = ParseFormat(format, defaultDecimals);
    if (!spec) {
        Debug::LogWarning("Unknown number format \"" + std::string(format) + "\"; using the default");
        spec = Spec{defaultDecimals, false};
    }
    std::string digits = ScaledDigits(value, spec->decimals);
    // Guarantees one digit before the point, which the substr calls below depend on.
    if (digits.size() < static_cast<size_t>(spec->decimals) + 1) {
        digits.insert(0, spec->decimals + 1 - digits.size(), '0');
    }
    const std::string integer = digits.substr(0, digits.size() - spec->decimals);
    const std::string fraction = digits.substr(digits.size() - spec->decimals);
    // Tested on the rounded digits, so -0.04 at F1 prints "0.0".
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !isZero ? "-" : "";
    out += spec->grouped ? Group(integer) : integer;
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

}  // namespace Engine
