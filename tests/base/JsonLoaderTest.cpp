#include "base/JsonLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace JsonLoaderTestLocal {

namespace {

struct Pair {
    std::string name;
    int value = 0;
};

void from_json(const nlohmann::json& j, Pair& p) {
    j.at("name").get_to(p.name);
    j.at("value").get_to(p.value);
}

TEST(JsonLoader, MapsTextOntoAType) {
    const auto pairs = JsonLoader::Load<std::vector<Pair>>(R"([{"name":"a","value":1},{"name":"b","value":2}])");
    ASSERT_EQ(pairs.size(), 2u);
    EXPECT_EQ(pairs[1].name, "b");
    EXPECT_EQ(pairs[1].value, 2);
    EXPECT_EQ(JsonLoader::Load("{\"k\":3}")["k"], 3);
}

TEST(JsonLoader, TextOfNothingRaisesTheNullError) {
    for (const char* text : {"null", "", "  \r\n"}) {
        SCOPED_TRACE(text);
        try {
            JsonLoader::Load<std::vector<Pair>>(text);
            FAIL() << "no error";
        } catch (const JsonLoader::JsonLoaderError& e) {
            EXPECT_STREQ(e.what(), "[ JSON LOADER ] jsonClass is Null!");
        }
    }
}

TEST(JsonLoader, ReaderErrorsReachTheCallerAsLoaderErrors) {
    for (const char* text : {"[{\"name\":", "{\"name\":\"a\"}", "[{\"name\":\"a\",\"value\":\"x\"}]"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JsonLoader::Load<std::vector<Pair>>(text), JsonLoader::JsonLoaderError);
    }
}

}  // namespace

}  // namespace JsonLoaderTestLocal
