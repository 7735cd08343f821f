// Text forms of DateTime: the custom and standard format strings and the two parsers.
#include "engine/platform/DateTime.h"

#include "engine/log/Debug.h"
#include "engine/platform/WallClock.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

namespace Engine {

namespace {

constexpr std::array<std::string_view, 12> MonthNames = {"January", "February", "March",     "April",
                                                         "May",     "June",     "July",      "August",
                                                         "September", "October", "November", "December"};
constexpr std::array<std::string_view, 7> DayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};

struct Fields {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t fraction = 0;  // ticks below one second
};

void AppendNumber(std::string& out, long long value, int minDigits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", minDigits, value);
    out += buffer;
}

int RepeatCount(std::string_view format, size_t at) {
    size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return static_cast<int>(end - at);
}

std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd': return "MM/dd/yyyy";
        case 'D': return "dddd, dd MMMM yyyy";
        case 'f': return "dddd, dd MMMM yyyy HH:mm";
        case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g': return "MM/dd/yyyy HH:mm";
        case 'G': return "MM/dd/yyyy HH:mm:ss";
        case 'M': case 'm': return "MMMM dd";
        case 'O': case 'o': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
        case 'R': case 'r': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't': return "HH:mm";
        case 'T': return "HH:mm:ss";
        case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'Y': case 'y': return "yyyy MMMM";
        default: return {};
    }
}

void AppendOffset(std::string& out, std::int64_t offsetTicks, int count) {
    out += offsetTicks < 0 ? '-' : '+';
    const std::int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    const long long hours = magnitude / TimeSpan::TicksPerHour;
    const long long minutes = magnitude / TimeSpan::TicksPerMinute % 60;
    AppendNumber(out, hours, count == 1 ? 1 : 2);
    if (count >= 3) {
        out += ':';
        AppendNumber(out, minutes, 2);
    }
}

// Appends a quoted literal starting at the opening quote; returns the index after the closing one.
size_t AppendQuoted(std::string& out, std::string_view format, size_t at, bool& malformed) {
    const char quote = format[at];
    size_t i = at + 1;
    while (i < format.size() && format[i] != quote) {
        if (format[i] == '\\' && i + 1 < format.size()) ++i;
        out += format[i++];
    }
    if (i >= format.size()) malformed = true;
    return i + 1;
}

class Formatter {
public:
    Formatter(const DateTime& value, const Fields& fields) : value_(value), f_(fields) {}

    std::string Run(std::string_view format) {
        size_t i = 0;
        while (i < format.size()) i = Step(format, i);
        if (malformed_) Debug::LogError("[DateTime] malformed format \"" + std::string(format) + "\"; kept as text");
        return out_;
    }

private:
    // Handles the token at i and returns where the next one starts.
    size_t Step(std::string_view format, size_t i) {
        const char c = format[i];
        const int n = RepeatCount(format, i);
        switch (c) {
            case 'y': Year(n); return i + n;
            case 'M': Named(f_.month, n, MonthNames[f_.month - 1]); return i + n;
            case 'd':
                if (n >= 3) {
                    out_ += Abbreviate(DayNames[static_cast<int>(value_.DayOfWeek())], n);
                } else {
                    AppendNumber(out_, f_.day, n);
                }
                return i + n;
            case 'h': AppendNumber(out_, f_.hour % 12 == 0 ? 12 : f_.hour % 12, n >= 2 ? 2 : 1); return i + n;
            case 'H': AppendNumber(out_, f_.hour, n >= 2 ? 2 : 1); return i + n;
            case 'm': AppendNumber(out_, f_.minute, n >= 2 ? 2 : 1); return i + n;
            case 's': AppendNumber(out_, f_.second, n >= 2 ? 2 : 1); return i + n;
            case 'f': case 'F': Fraction(c == 'F', n, format.substr(i, n)); return i + n;
            case 't': out_ += n == 1 ? (f_.hour < 12 ? "A" : "P") : (f_.hour < 12 ? "AM" : "PM"); return i + n;
            case 'g': out_ += "A.D."; return i + n;
            case 'K': Kind(); return i + 1;
            case 'z': Zone(n); return i + n;
            case '\'': case '"': return AppendQuoted(out_, format, i, malformed_);
            case '\\':
                if (i + 1 >= format.size()) {
                    malformed_ = true;
                    out_ += c;
                    return i + 1;
                }
                out_ += format[i + 1];
                return i + 2;
            case '%':
                // "%d" is the custom day specifier alone, not the standard short date.
                if (i + 1 >= format.size() || format[i + 1] == '%') {
                    malformed_ = true;
                    out_ += c;
                    return i + 1;
                }
                return Step(format.substr(0, i + 2), i + 1);
            default: out_ += c; return i + 1;
        }
    }

    void Year(int n) {
        if (n <= 2) {
            AppendNumber(out_, f_.year % 100, n);
        } else {
            AppendNumber(out_, f_.year, n);
        }
    }

    void Named(int number, int n, std::string_view name) {
        if (n >= 3) {
            out_ += Abbreviate(name, n);
        } else {
            AppendNumber(out_, number, n);
        }
    }

    static std::string_view Abbreviate(std::string_view name, int n) { return n == 3 ? name.substr(0, 3) : name; }

    void Fraction(bool trim, int n, std::string_view token) {
        if (n > 7) {
            malformed_ = true;
            out_ += token;
            return;
        }
        std::int64_t digits = f_.fraction;
        for (int k = n; k < 7; ++k) digits /= 10;
        std::string text;
        AppendNumber(text, digits, n);
        if (trim) {
            while (!text.empty() && text.back() == '0') text.pop_back();
            // An all-zero optional fraction takes its decimal point with it.
            if (text.empty() && !out_.empty() && out_.back() == '.') out_.pop_back();
        }
        out_ += text;
    }

    void Kind() {
        if (value_.Kind() == DateTimeKind::Utc) {
            out_ += 'Z';
        } else if (value_.Kind() == DateTimeKind::Local) {
            AppendOffset(out_, WallClock::LocalOffset().Ticks(), 3);
        }
    }

    void Zone(int n) {
        const std::int64_t offset = value_.Kind() == DateTimeKind::Utc ? 0 : WallClock::LocalOffset().Ticks();
        AppendOffset(out_, offset, n);
    }

    const DateTime& value_;
    const Fields& f_;
    std::string out_;
    bool malformed_ = false;
};

Fields FieldsOf(const DateTime& value) {
    Fields f;
    f.year = value.Year();
    f.month = value.Month();
    f.day = value.Day();
    f.hour = value.Hour();
    f.minute = value.Minute();
    f.second = value.Second();
    f.fraction = value.Ticks() % TimeSpan::TicksPerSecond;
    return f;
}

std::optional<DateTime> Build(const Fields& f, DateTimeKind kind) {
    if (f.year < 1 || f.year > 9999 || f.month < 1 || f.month > 12) return std::nullopt;
    if (f.day < 1 || f.day > DateTime::DaysInMonth(f.year, f.month)) return std::nullopt;
    if (f.hour < 0 || f.hour > 23 || f.minute < 0 || f.minute > 59 || f.second < 0 || f.second > 59) return std::nullopt;
    const DateTime date(f.year, f.month, f.day, f.hour, f.minute, f.second, kind);
    return DateTime(date.Ticks() + f.fraction, kind);
}

// Reads between minDigits and maxDigits decimal digits.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<int> Digits(int minDigits, int maxDigits, int* count = nullptr) {
        int value = 0;
        int read = 0;
        while (read < maxDigits && pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            value = value * 10 + (text_[pos_++] - '0');
            ++read;
        }
        if (count != nullptr) *count = read;
        if (read < minDigits) return std::nullopt;
        return value;
    }

    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<char> TakeAny(std::string_view choices) {
        if (pos_ < text_.size() && choices.find(text_[pos_]) != std::string_view::npos) return text_[pos_++];
        return std::nullopt;
    }

    // Longest case-insensitive match among the names; returns its index.
    std::optional<int> Name(const auto& names, bool abbreviated) {
        for (size_t k = 0; k < names.size(); ++k) {
            const std::string_view name = abbreviated ? names[k].substr(0, 3) : names[k];
            if (text_.size() - pos_ < name.size()) continue;
            bool same = true;
            for (size_t j = 0; j < name.size() && same; ++j) {
                same = std::tolower(static_cast<unsigned char>(text_[pos_ + j])) ==
                       std::tolower(static_cast<unsigned char>(name[j]));
            }
            if (same) {
                pos_ += name.size();
                return static_cast<int>(k);
            }
        }
        return std::nullopt;
    }

    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

std::int64_t FractionTicks(int digits, int count) {
    std::int64_t ticks = digits;
    for (int k = count; k < 7; ++k) ticks *= 10;
    return ticks;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool ParseTime(Reader& in, Fields& f) {
    auto hour = in.Digits(1, 2);
    if (!hour || !in.Take(':')) return false;
    auto minute = in.Digits(2, 2);
    if (!minute) return false;
    f.hour = *hour;
    f.minute = *minute;
    if (!in.Take(':')) return true;
    auto second = in.Digits(2, 2);
    if (!second) return false;
    f.second = *second;
    if (!in.Take('.')) return true;
    int count = 0;
    auto fraction = in.Digits(1, 7, &count);
    if (!fraction) return false;
    f.fraction = FractionTicks(*fraction, count);
    return true;
}

}  // namespace

std::string DateTime::ToString(std::string_view format) const {
    if (format.empty()) format = "G";
    const DateTime* value = this;
    DateTime universal;
    if (format.size() == 1) {
        const std::string_view pattern = StandardPattern(format[0]);
        if (pattern.empty()) {
            Debug::LogError("[DateTime] unknown standard format \"" + std::string(format) + "\"; kept as text");
            return std::string(format);
        }
        // The RFC 1123 form is always in universal time.
        if ((format[0] == 'R' || format[0] == 'r') && kind_ == DateTimeKind::Local) {
            universal = ToUniversalTime();
            value = &universal;
        }
        format = pattern;
    }
    const Fields fields = FieldsOf(*value);
    return Formatter(*value, fields).Run(format);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Reader in(Trim(text));
    Fields f;
    auto year = in.Digits(4, 4);
    if (!year) return std::nullopt;
    const auto separator = in.TakeAny("-/.");
    if (!separator) return std::nullopt;
    auto month = in.Digits(1, 2);
    if (!month || !in.Take(*separator)) return std::nullopt;
    auto day = in.Digits(1, 2);
    if (!day) return std::nullopt;
    f.year = *year;
    f.month = *month;
    f.day = *day;
    if (in.TakeAny(" T") && !ParseTime(in, f)) return std::nullopt;
    const DateTimeKind kind = in.Take('Z') ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    if (!in.AtEnd()) return std::nullopt;
    return Build(f, kind);
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view format, DateTimeKind kind) {
    Reader in(text);
    Fields f;
    std::optional<bool> afternoon;
    bool twelveHour = false;
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        const int n = RepeatCount(format, i);
        std::optional<int> number;
        switch (c) {
            case 'y':
                number = n <= 2 ? in.Digits(1, 2) : in.Digits(std::max(n, 4), std::max(n, 4));
                if (!number) return std::nullopt;
                // Two-digit years fall in 1930..2029.
                f.year = n <= 2 ? (*number < 30 ? 2000 + *number : 1900 + *number) : *number;
                break;
            case 'M':
                number = n >= 3 ? in.Name(MonthNames, n == 3) : in.Digits(n, 2);
                if (!number) return std::nullopt;
                f.month = n >= 3 ? *number + 1 : *number;
                break;
            case 'd':
                number = n >= 3 ? in.Name(DayNames, n == 3) : in.Digits(n, 2);
                if (!number) return std::nullopt;
                if (n < 3) f.day = *number;
                break;
            case 'H': case 'h': case 'm': case 's':
                number = in.Digits(std::min(n, 2), 2);
                if (!number) return std::nullopt;
                if (c == 'm') f.minute = *number;
                if (c == 's') f.second = *number;
                if (c == 'H' || c == 'h') f.hour = *number;
                twelveHour = twelveHour || c == 'h';
                break;
            case 'f': case 'F': {
                if (n > 7) return std::nullopt;
                int count = 0;
                number = in.Digits(c == 'f' ? n : 0, n, &count);
                if (!number) return std::nullopt;
                f.fraction = FractionTicks(*number, count);
                break;
            }
            case 't': {
                const auto letter = in.TakeAny("AaPp");
                if (!letter || (n >= 2 && !in.TakeAny("Mm"))) return std::nullopt;
                afternoon = *letter == 'P' || *letter == 'p';
                break;
            }
            case '\'': case '"': {
                std::string literal;
                bool malformed = false;
                const size_t next = AppendQuoted(literal, format, i, malformed);
                if (malformed) return std::nullopt;
                for (char l : literal) {
                    if (!in.Take(l)) return std::nullopt;
                }
                i = next;
                continue;
            }
            case '\\':
                if (i + 1 >= format.size() || !in.Take(format[i + 1])) return std::nullopt;
                i += 2;
                continue;
            case '%':
                i += 1;
                continue;
            default:
                for (int k = 0; k < n; ++k) {
                    if (!in.Take(c)) return std::nullopt;
                }
                break;
        }
        i += static_cast<size_t>(n);
    }
    if (!in.AtEnd()) return std::nullopt;
    if (twelveHour) {
        if (f.hour < 1 || f.hour > 12) return std::nullopt;
        f.hour %= 12;
    }
    if (afternoon.value_or(false)) {
        if (f.hour >= 12) return std::nullopt;
        f.hour += 12;
    }
    return Build(f, kind);
}

}  // namespace Engine
