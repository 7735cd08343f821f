#include "base/Format.h"

#include "base/text/Utf16.h"
#include "engine/log/Debug.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace Text {

namespace {

// A decimal number as significant digits: value = 0.d1d2d3... x 10^scale. No digits is zero.
struct Number {
    char digits[32] = {};
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    char DigitAt(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }
};

void TrimZeros(Number& n) {
    while (n.count > 0 && n.digits[n.count - 1] == '0') --n.count;
    if (n.count == 0) {
        n.scale = 0;
        n.negative = false;  // a zero never shows a sign
    }
}

// Keeps `keep` leading digits, rounding half away from zero on the decimal digits.
void RoundAt(Number& n, int keep) {
    if (keep >= n.count) return;
    if (keep < 0) {
        n.count = 0;
        TrimZeros(n);
        return;
    }
    const bool up = n.digits[keep] >= '5';
    n.count = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && n.digits[i] == '9') --i;
        if (i < 0) {
            n.digits[0] = '1';
            n.count = 1;
            ++n.scale;
        } else {
            ++n.digits[i];
            n.count = i + 1;
        }
    }
    TrimZeros(n);
}

Number FromMagnitude(bool negative, std::uint64_t magnitude) {
    Number n;
    const auto end = std::to_chars(n.digits, n.digits + sizeof n.digits, magnitude).ptr;
    n.count = static_cast<int>(end - n.digits);
    n.scale = n.count;
    n.negative = negative;
    if (magnitude == 0) n.count = 0;
    TrimZeros(n);
    return n;
}

// The value cut to `precision` significant digits (15 for doubles and 7 for floats by default).
Number FromReal(double value, int precision) {
    Number n;
    if (value == 0) return n;
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, precision - 1).ptr;
    const char* p = text;
    if (*p == '-') {
        n.negative = true;
        ++p;
    }
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') n.digits[n.count++] = *p;
    }
    int exponent = 0;
    std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    n.scale = exponent + 1;
    TrimZeros(n);
    return n;
}

// Round-trip digits: the shorter precision when it reads back as the same value.
template <class T>
Number RoundTrip(T value, int shortPrecision, int longPrecision) {
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(value), std::chars_format::scientific,
                                   shortPrecision - 1).ptr;
    T back{};
    std::from_chars(text, end, back);
    return FromReal(static_cast<double>(value), back == value ? shortPrecision : longPrecision);
}

void AppendIntegerPart(std::string& out, const Number& n, bool grouping) {
    if (n.scale <= 0) {
        out += '0';
        return;
    }
    for (int k = 0; k < n.scale; ++k) {
        out += n.DigitAt(k);
        const int remaining = n.scale - k - 1;
        if (grouping && remaining > 0 && remaining % 3 == 0) out += ',';
    }
}

void AppendFixed(std::string& out, const Number& n, int decimals, bool grouping) {
    AppendIntegerPart(out, n, grouping);
    if (decimals <= 0) return;
    out += '.';
    for (int k = 0; k < decimals; ++k) out += n.DigitAt(n.scale + k);
}

void AppendExponent(std::string& out, char letter, int exponent, bool plusSign, int minDigits) {
    out += letter;
    if (exponent < 0) {
        out += '-';
    } else if (plusSign) {
        out += '+';
    }
    const std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

void AppendScientific(std::string& out, const Number& n, int decimals, char letter, int minExponentDigits) {
    out += n.DigitAt(0);
    if (decimals > 0) {
        out += '.';
        for (int k = 1; k <= decimals; ++k) out += n.DigitAt(k);
    }
    AppendExponent(out, letter, n.IsZero() ? 0 : n.scale - 1, true, minExponentDigits);
}

// The general form: fixed unless the exponent is below -5 or not below the precision.
void AppendGeneral(std::string& out, Number n, int precision, char exponentLetter) {
    RoundAt(n, precision);
    if (n.negative) out += '-';
    if (n.scale > precision || n.scale < -3) {
        AppendScientific(out, n, n.count - 1, exponentLetter, 2);
        return;
    }
    AppendIntegerPart(out, n, false);
    if (n.count > n.scale) {
        out += '.';
        for (int k = std::max(n.scale, 0) - n.scale; k > 0; --k) out += '0';
        for (int k = std::max(n.scale, 0); k < n.count; ++k) out += n.digits[k];
    }
}

struct Standard {
    char letter = 0;  // as written; 0 when the format is custom
    int precision = -1;
};

Standard ParseStandard(std::string_view format) {
    Standard s;
    if (format.empty() || format.size() > 3) return s;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return s;
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (const char d : format.substr(1)) {
            if (d < '0' || d > '9') return s;
            precision = precision * 10 + (d - '0');
        }
    }
    s.letter = c;
    s.precision = precision;
    return s;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

// F, N, P and E on a number whose digits are known (exact for integers, cut for reals).
bool AppendDecimalStandard(std::string& out, Number n, Standard s) {
    switch (Upper(s.letter)) {
        case 'F':
        case 'N': {
            const int decimals = s.precision < 0 ? 2 : s.precision;
            RoundAt(n, n.scale + decimals);
            if (n.negative) out += '-';
            AppendFixed(out, n, decimals, Upper(s.letter) == 'N');
            return true;
        }
        case 'P': {
            const int decimals = s.precision < 0 ? 2 : s.precision;
            if (!n.IsZero()) n.scale += 2;
            RoundAt(n, n.scale + decimals);
            if (n.negative) out += '-';
            AppendFixed(out, n, decimals, true);
            out += " %";
            return true;
        }
        case 'E': {
            const int decimals = s.precision < 0 ? 6 : s.precision;
            RoundAt(n, decimals + 1);
            if (n.negative) out += '-';
            AppendScientific(out, n, decimals, s.letter, 3);
            return true;
        }
        default:
            return false;
    }
}

// ---- custom formats ----

struct Sections {
    std::string_view parts[3];
    int count = 0;
};

// Skips a quoted literal or an escaped character starting at `i`; returns false for other characters.
bool SkipLiteral(std::string_view f, std::size_t& i) {
    const char c = f[i];
    if (c == '\\') {
        i = std::min(i + 2, f.size());
        return true;
    }
    if (c == '\'' || c == '"') {
        const std::size_t close = f.find(c, i + 1);
        i = close == std::string_view::npos ? f.size() : close + 1;
        return true;
    }
    return false;
}

Sections SplitSections(std::string_view format) {
    Sections s;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size();) {
        if (SkipLiteral(format, i)) continue;
        if (format[i] == ';' && s.count < 2) {
            s.parts[s.count++] = format.substr(start, i - start);
            start = i + 1;
        }
        ++i;
    }
    s.parts[s.count++] = format.substr(start);
    return s;
}

bool IsPerMille(std::string_view f, std::size_t i) { return f.substr(i, 3) == "\xE2\x80\xB0"; }

// Length of an exponent block ("E+00", "e0", "E-000") at `i`, or 0 when the E is a literal.
std::size_t ExponentLength(std::string_view f, std::size_t i) {
    if (f[i] != 'E' && f[i] != 'e') return 0;
    std::size_t j = i + 1;
    if (j < f.size() && (f[j] == '+' || f[j] == '-')) ++j;
    const std::size_t zeros = j;
    while (j < f.size() && f[j] == '0') ++j;
    return j > zeros ? j - i : 0;
}

struct CustomLayout {
    int intPlaceholders = 0;
    int firstIntZero = -1;  // among the integer placeholders
    int fracPlaceholders = 0;
    int lastFracZero = 0;  // fraction places that always show
    bool grouping = false;
    int scaleShift = 0;  // powers of ten from %, per mille and scaling commas
    bool scientific = false;
};

CustomLayout Analyze(std::string_view f) {
    CustomLayout l;
    bool afterPoint = false, afterExponent = false;
    int pendingCommas = 0;  // commas since the last integer placeholder
    for (std::size_t i = 0; i < f.size();) {
        if (SkipLiteral(f, i)) continue;
        const char c = f[i];
        if ((c == '0' || c == '#') && !afterExponent) {
            if (afterPoint) {
                ++l.fracPlaceholders;
                if (c == '0') l.lastFracZero = l.fracPlaceholders;
            } else {
                if (pendingCommas > 0) l.grouping = true;
                pendingCommas = 0;
                if (c == '0' && l.firstIntZero < 0) l.firstIntZero = l.intPlaceholders;
                ++l.intPlaceholders;
            }
        } else if (c == ',' && !afterPoint && l.intPlaceholders > 0) {
            ++pendingCommas;
        } else if (c == '.' && !afterPoint) {
            afterPoint = true;
            l.scaleShift -= 3 * pendingCommas;  // commas right before the point divide by 1000 each
            pendingCommas = 0;
        } else if (c == '%') {
            l.scaleShift += 2;
        } else if (IsPerMille(f, i)) {
            l.scaleShift += 3;
            i += 3;
            continue;
        } else if (const std::size_t e = afterExponent ? 0 : ExponentLength(f, i)) {
            l.scientific = true;
            afterExponent = true;
            if (!afterPoint) l.scaleShift -= 3 * pendingCommas;
            afterPoint = true;
            pendingCommas = 0;
            i += e;
            continue;
        }
        ++i;
    }
    if (!afterPoint) l.scaleShift -= 3 * pendingCommas;
    return l;
}

void EmitCustom(std::string& out, const Number& n, int exponent, const CustomLayout& l, std::string_view f, bool sign) {
    if (sign) out += '-';

    // Integer digits, padded to the placeholders from the first '0' on.
    std::string intDigits;
    for (int k = 0; k < n.scale; ++k) intDigits += n.DigitAt(k);
    const int minInt = l.firstIntZero < 0 ? 0 : l.intPlaceholders - l.firstIntZero;
    if (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(0, minInt - intDigits.size(), '0');
    const int intCount = static_cast<int>(intDigits.size());
    const int fracCount = std::max(l.lastFracZero, std::clamp(n.count - n.scale, 0, l.fracPlaceholders));

    const auto emitInt = [&](int index) {
        out += intDigits[index];
        const int fromRight = intCount - index;
        if (l.grouping && fromRight > 1 && (fromRight - 1) % 3 == 0) out += ',';
    };
    int intSeen = 0, fracSeen = 0;
    bool overflowDone = false, afterPoint = false, afterExponent = false;
    const auto emitOverflow = [&] {
        if (overflowDone) return;
        overflowDone = true;
        for (int k = 0; k < intCount - l.intPlaceholders; ++k) emitInt(k);
    };

    for (std::size_t i = 0; i < f.size();) {
        const char c = f[i];
        if (c == '\\') {
            if (i + 1 < f.size()) out += f[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const std::size_t close = f.find(c, i + 1);
            const std::size_t stop = close == std::string_view::npos ? f.size() : close;
            out.append(f.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        if ((c == '0' || c == '#') && !afterExponent) {
            if (!afterPoint) {
                emitOverflow();
                const int fromRight = l.intPlaceholders - intSeen++;
                if (fromRight <= intCount) emitInt(intCount - fromRight);
            } else {
                if (fracSeen < fracCount) out += n.DigitAt(n.scale + fracSeen);
                ++fracSeen;
            }
        } else if (c == '.' && !afterPoint) {
            emitOverflow();
            afterPoint = true;
            if (fracCount > 0) out += '.';
        } else if (c == ',') {
            // grouping and scaling only
        } else if (const std::size_t e = afterExponent ? 0 : ExponentLength(f, i)) {
            emitOverflow();
            afterPoint = afterExponent = true;
            const bool plus = f[i + 1] == '+';
            const int zeros = static_cast<int>(e) - 1 - ((f[i + 1] == '+' || f[i + 1] == '-') ? 1 : 0);
            AppendExponent(out, c, exponent, plus, zeros);
            i += e;
            continue;
        } else {
            out += c;
        }
        ++i;
    }
}

void AppendCustom(std::string& out, const Number& original, std::string_view format) {
    const Sections sections = SplitSections(format);
    const auto pick = [&](bool negative, bool zero) {
        if (zero) return sections.count >= 3 && !sections.parts[2].empty() ? 2 : 0;
        if (negative) return sections.count >= 2 && !sections.parts[1].empty() ? 1 : 0;
        return 0;
    };
    int section = pick(original.negative, original.IsZero());
    for (bool retried = false;; retried = true) {
        const std::string_view f = sections.parts[section];
        const CustomLayout layout = Analyze(f);
        Number n = original;
        if (!n.IsZero()) n.scale += layout.scaleShift;
        int exponent = 0;
        if (layout.scientific) {
            RoundAt(n, std::max(layout.intPlaceholders + layout.fracPlaceholders, 1));
            if (!n.IsZero()) {
                exponent = n.scale - layout.intPlaceholders;
                n.scale = layout.intPlaceholders;
            }
        } else {
            RoundAt(n, n.scale + layout.fracPlaceholders);
        }
        // A value that rounds to zero takes the zero section, as the runtime did.
        if (n.IsZero() && !original.IsZero() && !retried && pick(false, true) != section) {
            section = pick(false, true);
            continue;
        }
        EmitCustom(out, n, exponent, layout, f, original.negative && !n.IsZero() && section == 0);
        return;
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string NotFor(std::string_view format, const char* kind) {
    return "the format \"" + std::string(format) + "\" does not apply to " + kind;
}

bool AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, int bits, std::string_view format,
                   std::string& error) {
    const Standard s = ParseStandard(format);
    const char letter = Upper(s.letter);
    if (format.empty() || (letter == 'G' && s.precision <= 0) || letter == 'D') {
        if (negative && magnitude != 0) out += '-';
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
        const int count = static_cast<int>(end - digits);
        if (letter == 'D' && s.precision > count) out.append(s.precision - count, '0');
        out.append(digits, end);
        return true;
    }
    if (s.letter == 0) {
        AppendCustom(out, FromMagnitude(negative, magnitude), format);
        return true;
    }
    if (letter == 'X') {
        std::uint64_t raw = negative ? ~magnitude + 1 : magnitude;  // two's complement at the value's width
        if (bits == 32) raw &= 0xFFFFFFFFull;
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, raw, 16).ptr;
        const int count = static_cast<int>(end - digits);
        if (s.precision > count) out.append(s.precision - count, '0');
        for (const char* p = digits; p < end; ++p) out += s.letter == 'X' ? Upper(*p) : *p;
        return true;
    }
    if (letter == 'G') {
        AppendGeneral(out, FromMagnitude(negative, magnitude), s.precision, s.letter == 'g' ? 'e' : 'E');
        return true;
    }
    if (AppendDecimalStandard(out, FromMagnitude(negative, magnitude), s)) return true;
    error = NotFor(format, "an integer");
    return false;
}

bool AppendReal(std::string& out, double value, bool single, std::string_view format, std::string& error) {
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return true;
    }
    const int digits = single ? 7 : 15;
    const int longDigits = single ? 9 : 17;
    const Standard s = ParseStandard(format);
    if (format.empty()) {
        AppendGeneral(out, FromReal(value, digits), digits, 'E');
        return true;
    }
    if (s.letter == 0) {
        AppendCustom(out, FromReal(value, digits), format);
        return true;
    }
    switch (Upper(s.letter)) {
        case 'R': {
            const Number n = single ? RoundTrip(static_cast<float>(value), digits, longDigits)
                                    : RoundTrip(value, digits, longDigits);
            AppendGeneral(out, n, n.count > digits ? longDigits : digits, s.letter == 'r' ? 'e' : 'E');
            return true;
        }
        case 'G': {
            const int precision = s.precision <= 0 ? digits : s.precision;
            AppendGeneral(out, FromReal(value, precision > digits ? longDigits : digits), precision,
                          s.letter == 'g' ? 'e' : 'E');
            return true;
        }
        case 'E':
            return AppendDecimalStandard(out, FromReal(value, s.precision >= digits ? longDigits : digits), s);
        case 'F':
        case 'N':
        case 'P':
            return AppendDecimalStandard(out, FromReal(value, digits), s);
        default:
            error = NotFor(format, "a real number");
            return false;
    }
}

struct ArgWriter {
    std::string& out;
    std::string_view format;
    std::string& error;

    bool operator()(int v) const {
        return AppendInteger(out, v < 0, Magnitude(v), 32, format, error);
    }
    bool operator()(std::int64_t v) const { return AppendInteger(out, v < 0, Magnitude(v), 64, format, error); }
    bool operator()(std::uint64_t v) const { return AppendInteger(out, false, v, 64, format, error); }
    bool operator()(double v) const { return AppendReal(out, v, false, format, error); }
    bool operator()(float v) const { return AppendReal(out, v, true, format, error); }
    bool operator()(bool v) const {
        out += v ? "True" : "False";
        return true;
    }
    bool operator()(std::string_view v) const {
        out += v;
        return true;
    }
    bool operator()(char v) const {
        out += v;
        return true;
    }

    static std::uint64_t Magnitude(std::int64_t v) {
        return v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
    }
};

bool AppendArg(std::string& out, const FormatArg& arg, std::string_view format, std::string& error) {
    return std::visit(ArgWriter{out, format, error}, arg.value());
}

void LogFormatError(std::string_view format, std::string_view reason) {
    Engine::Debug::LogError("[Format] " + std::string(reason) + " in \"" + std::string(format) + "\"");
}

}  // namespace

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    std::string spec, error;
    const std::size_t size = format.size();
    const auto fail = [&](const std::string& reason) {
        LogFormatError(format, reason);
        return std::string(format);
    };
    const auto skipSpaces = [&](std::size_t& i) {
        while (i < size && format[i] == ' ') ++i;
    };
    constexpr std::size_t Limit = 1000000;

    for (std::size_t i = 0; i < size;) {
        const char c = format[i++];
        if (c == '}') {
            if (i < size && format[i] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return fail("a '}' without its '{'");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i < size && format[i] == '{') {
            out += '{';
            ++i;
            continue;
        }

        if (i >= size || !IsDigit(format[i])) return fail("a placeholder without an argument index");
        std::size_t index = 0;
        for (; i < size && IsDigit(format[i]); ++i) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            if (index >= Limit) return fail("an argument index too large");
        }
        skipSpaces(i);
        std::size_t width = 0;
        bool left = false;
        if (i < size && format[i] == ',') {
            ++i;
            skipSpaces(i);
            if (i < size && format[i] == '-') {
                left = true;
                ++i;
            }
            if (i >= size || !IsDigit(format[i])) return fail("an alignment without digits");
            for (; i < size && IsDigit(format[i]); ++i) {
                width = width * 10 + static_cast<std::size_t>(format[i] - '0');
                if (width >= Limit) return fail("an alignment too large");
            }
            skipSpaces(i);
        }
        spec.clear();
        if (i < size && format[i] == ':') {
            for (++i;; ++i) {
                if (i >= size) return fail("an unclosed placeholder");
                const char ch = format[i];
                const bool doubled = i + 1 < size && format[i + 1] == ch;
                if (ch == '{' && !doubled) return fail("a '{' inside a format specifier");
                if (ch == '}' && !doubled) break;
                if (ch == '{' || ch == '}') ++i;
                spec += ch;
            }
        }
        if (i >= size || format[i] != '}') return fail("an unclosed placeholder");
        ++i;
        if (index >= args.size()) {
            return fail("argument index " + std::to_string(index) + " with " + std::to_string(args.size()) +
                        " arguments");
        }
        const std::size_t start = out.size();
        if (!AppendArg(out, args[index], spec, error)) return fail(error);
        if (width > 0) {
            const auto units = static_cast<std::size_t>(Utf16Length(std::string_view(out).substr(start)));
            if (units < width) {
                if (left) {
                    out.append(width - units, ' ');
                } else {
                    out.insert(start, width - units, ' ');
                }
            }
        }
    }
    return out;
}

std::string ToString(const FormatArg& value, std::string_view format) {
    std::string out, error;
    if (AppendArg(out, value, format, error)) return out;
    LogFormatError(format, error);
    out.clear();
    AppendArg(out, value, {}, error);
    return out;
}

}  // namespace Text
