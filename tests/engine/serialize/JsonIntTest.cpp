/*
 * Checks the conversion of JSON numbers to 32-bit integers, which accepts a value only if it is
 * whole and fits the target type. The first test runs a table of literals through JsonInt for int
 * and for uint32; the second looks keys up in an object, with a fallback, and checks the kind and
 * text of the exceptions.
 */
#include "engine/serialize/JsonInt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace JsonIntTestLocal {

namespace {

// What a document's number becomes as an int and as a uint32; nothing where it is refused.
struct Case {
    const char* text;
    std::optional<int> asInt;
    std::optional<std::uint32_t> asUnsigned;
};

// Turns a refusal into nullopt so that it can stand in the table. It catches the library's base
// exception, so range and type errors look alike here; the second test tells them apart.
template <class T>
std::optional<T> Read(const nlohmann::json& value) {
    try {
        return Engine::JsonInt<T>(value, "n");
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

TEST(JsonInt, ANumberMustBeWholeAndFit) {
    // The large integers would pass if they were merely cut to 32 bits: 18446744073709551615 would
    // become -1 as an int, and -9223372036854775808 would become 0. The lowest int is spelled
    // -2147483647 - 1 because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"5", 5, 5u},
        {"-1", -1, std::nullopt},
        {"2147483647", 2147483647, 2147483647u},
        {"2147483648", std::nullopt, 2147483648u},
        {"4294967295", std::nullopt, 4294967295u},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"-9223372036854775808", std::nullopt, std::nullopt},
        // A whole real is the number it names, at either end of the range too.
        {"3.0", 3, 3u},
        {"1e3", 1000, 1000u},
        {"-0.0", 0, 0u},
        {"2147483647.0", 2147483647, 2147483647u},
        {"-2147483648.0", -2147483647 - 1, std::nullopt},
        {"2147483648.0", std::nullopt, 2147483648u},
        {"4294967296.0", std::nullopt, std::nullopt},
        {"999999999999999999990", std::nullopt, std::nullopt},  // read as a real
        {"1e300", std::nullopt, std::nullopt},
        // A fraction is refused, however near a whole number and wherever it lies.
        {"3.5", std::nullopt, std::nullopt},
        {"-0.5", std::nullopt, std::nullopt},
        {"7.000001", std::nullopt, std::nullopt},
        {"2147483647.5", std::nullopt, std::nullopt},
        {"\"5\"", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Parsing settles how the number is stored: "5" as an integer, "3.0" and "1e3" as reals,
        // so both routes are covered.
        const nlohmann::json value = nlohmann::json::parse(c.text);
        EXPECT_EQ(Read<int>(value), c.asInt);
        EXPECT_EQ(Read<std::uint32_t>(value), c.asUnsigned);
    }
}

TEST(JsonInt, AMissingOrNullKeyGivesTheFallbackAndAPresentOneIsChecked) {
    const nlohmann::json doc = nlohmann::json::parse(R"({"size": 20, "none": null, "huge": 1e21, "half": 3.5})");
    EXPECT_EQ(Engine::JsonInt(doc, "size", 14), 20);
    EXPECT_EQ(Engine::JsonInt(doc, "absent", 14), 14);
    EXPECT_EQ(Engine::JsonInt(doc, "none", 14), 14);
    // Caught by hand to look at the message. 1e21 is whole but too large, so it must be
    // out_of_range, and the fallback must not hide it.
    try {
        Engine::JsonInt(doc, "huge", 14);
        FAIL() << "a number past the range was read";
    } catch (const nlohmann::json::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"huge\" is out of range"), std::string::npos) << e.what();
    }
    // 3.5 lies within the range but is not whole, which is a type_error instead.
    try {
        Engine::JsonInt(doc, "half", 14);
        FAIL() << "a fraction was read";
    } catch (const nlohmann::json::type_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"half\" is not a whole number"), std::string::npos) << e.what();
    }
}

}  // namespace JsonIntTestLocal
