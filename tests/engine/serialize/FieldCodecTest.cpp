/*
 * Drives the field codec in both directions through one type, Sample, which has a field of many
 * different kinds. A table of small documents covers reading, including the exact complaint for a
 * wrong value; a full Sample is then written, compared with a literal document and read back. The
 * Read and Write helpers go through the registry's type information, so Sample must be registered
 * before any test runs.
 */
#include "engine/log/Debug.h"
#include "engine/serialize/ComponentRegistry.h"
#include "tests/engine/serialize/SerializeFixtures.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>

namespace FieldCodecTestLocal {

using namespace SerializeTest;
using Engine::Json;

namespace {

class FieldCodec : public ::testing::Test {
protected:
    void SetUp() override { Engine::Debug::SetConsoleEnabled(false); }
    void TearDown() override { Engine::Debug::SetConsoleEnabled(true); }

    // Dereferences the lookup at once, so an unregistered Sample would be a null dereference here.
    const Engine::TypeInfo& SampleType() { return *Engine::ComponentRegistry::Inst().Find<Sample>(); }

    // Starts from a default Sample, so a field that the document omits or gets wrong still shows
    // its default. The context's name becomes the start of each error message.
    Sample Read(const Json& fields) {
        Sample s;
        Engine::ReadContext ctx("sample");
        Engine::ComponentRegistry::Inst().ReadFields(SampleType(), &s, fields, ctx);
        return s;
    }

    Json Write(const Sample& s) {
        Json out;
        Engine::WriteContext ctx("sample");
        Engine::ComponentRegistry::Inst().WriteFields(SampleType(), &s, out, ctx);
        return out;
    }
};

// Number limits the table relies on: 2147483648 is one past the largest int, so count stays at its
// default 7. 9007199254740993 is 2^53 + 1, which no double can hold, so it survives only if
// integers are not read by way of a double. 1e39 is past the largest float, about 3.4e38. A whole
// real such as 4.0 is accepted as an integer, while 3.5 is refused and not rounded.
TEST_F(FieldCodec, ReadsEachKindAndKeepsTheValueOnAMismatch) {
    // A document, a test of the Sample read from it, and a part of the expected error text.
    struct Case {
        const char* fields;
        std::function<bool(const Sample&)> holds;
        const char* error;  // empty: no error
    };
    const Sample defaults;
    // Composite values fail in two ways. A list keeps its length and gives the bad element a
    // default, so [1, "x", 3] becomes 1, 0, 3; a vector of the wrong length is refused whole.
    // Errors name the path to the spot, as in squad[1].power. An enum takes a name or a number: 7
    // is Sleepy, and 3 is kept although it has no name. In "#FF000080" the last pair is alpha,
    // 0x80 = 128, hence 128/255.
    const Case cases[] = {
        {R"({"count": 42})", [](const Sample& s) { return s.count == 42; }, ""},
        {R"({"count": 4.0})", [](const Sample& s) { return s.count == 4; }, ""},
        {R"({"count": 3.5})", [](const Sample& s) { return s.count == 7; }, "field 'count': expected an integer, got 3.5"},
        {R"({"count": 2147483648})", [](const Sample& s) { return s.count == 7; }, "2147483648 is out of range"},
        {R"({"count": "9"})", [](const Sample& s) { return s.count == 7; }, "expected an integer, got \"9\""},
        {R"({"small": 255})", [](const Sample& s) { return s.small == 255; }, ""},
        {R"({"small": -1})", [](const Sample& s) { return s.small == 0; }, "-1 is out of range"},
        {R"({"big": 9007199254740993})", [](const Sample& s) { return s.big == 9007199254740993LL; }, ""},
        {R"({"ratio": 0.25})", [](const Sample& s) { return s.ratio == 0.25f; }, ""},
        {R"({"ratio": 1e39})", [](const Sample& s) { return s.ratio == 0.0f; }, "is out of range"},
        {R"({"ratio": "Infinity"})", [](const Sample& s) { return std::isinf(s.ratio) && s.ratio > 0; }, ""},
        {R"({"ratio": "0.5"})", [](const Sample& s) { return s.ratio == 0.0f; }, "expected a number"},
        {R"({"precise": 1e300})", [](const Sample& s) { return s.precise == 1e300; }, ""},
        {R"({"flag": true})", [](const Sample& s) { return s.flag; }, ""},
        {R"({"flag": 1})", [](const Sample& s) { return s.flag; }, ""},
        {R"({"flag": "yes"})", [](const Sample& s) { return !s.flag; }, "expected true or false"},
        {R"({"label": "홈런"})", [](const Sample& s) { return s.label == "홈런"; }, ""},
        {R"({"label": 5})", [](const Sample& s) { return s.label.empty(); }, "expected a text"},
        {R"({"mood": "Angry"})", [](const Sample& s) { return s.mood == Mood::Angry; }, ""},
        {R"({"mood": 7})", [](const Sample& s) { return s.mood == Mood::Sleepy; }, ""},
        {R"({"mood": 3})", [](const Sample& s) { return static_cast<int>(s.mood) == 3; }, ""},
        {R"({"mood": "Furious"})", [](const Sample& s) { return s.mood == Mood::Calm; },
         "SerializeTest.Mood has no member \"Furious\""},
        {R"({"bare": 2})", [](const Sample& s) { return s.bare == Bare::Two; }, ""},
        {R"({"bare": "Two"})", [](const Sample& s) { return s.bare == Bare::Zero; }, "has no member names"},
        {R"({"moods": ["Sleepy", 0]})",
         [](const Sample& s) { return s.moods == std::vector<Mood>{Mood::Sleepy, Mood::Calm}; }, ""},
        {R"({"numbers": [1, "x", 3]})", [](const Sample& s) { return s.numbers == std::vector<int>{1, 0, 3}; },
         "field 'numbers[1]': expected an integer"},
        {R"({"numbers": 5})", [](const Sample& s) { return s.numbers.empty(); }, "expected a list"},
        {R"({"switches": [true, false, true]})",
         [](const Sample& s) { return s.switches == std::vector<bool>{true, false, true}; }, ""},
        {R"({"v2": {"y": 2}})", [](const Sample& s) { return s.v2.x == 0 && s.v2.y == 2; }, ""},
        {R"({"v3": [1, 2, 3]})", [](const Sample& s) { return s.v3.Equals({1, 2, 3}); }, ""},
        {R"({"v3": [1, 2]})", [](const Sample& s) { return s.v3.Equals({0, 0, 0}); }, "expected a 3-vector"},
        {R"({"v4": {"w": 4, "q": 1}})", [](const Sample& s) { return s.v4.w == 0; }, "'q' is not a component of a 4-vector"},
        {R"({"turn": [0, 90, 0]})", [](const Sample& s) { return s.turn == Engine::Quaternion::Euler(0, 90, 0); }, ""},
        {R"({"turn": [0, 0.7071068, 0, 0.7071068]})",
         [](const Sample& s) { return s.turn.Equals({0, 0.7071068f, 0, 0.7071068f}); }, ""},
        {R"({"tint": "#FF000080"})",
         [](const Sample& s) { return s.tint.r == 1 && s.tint.g == 0 && s.tint.a == 128 / 255.0f; }, ""},
        {R"({"tint": [0.5, 0.25, 1]})", [](const Sample& s) { return s.tint.b == 1 && s.tint.a == 1; }, ""},
        {R"({"tint": "#GG0000"})", [](const Sample& s) { return s.tint.a == 0; }, "expected a colour"},
        {R"({"paint": [1, 2, 3, 4]})", [](const Sample& s) { return s.paint.r == 1 && s.paint.a == 4; }, ""},
        {R"({"paint": [1, 2, 3, 256]})", [](const Sample& s) { return s.paint.a == 0; }, "field 'paint[3]'"},
        {R"({"area": {"x": 1, "y": 2, "width": 3, "height": 4}})",
         [](const Sample& s) { return s.area.x == 1 && s.area.height == 4; }, ""},
        {R"({"inner": {"power": 9, "tags": ["a", "b"]}})",
         [](const Sample& s) { return s.inner.power == 9 && s.inner.tags == std::vector<std::string>{"a", "b"}; }, ""},
        {R"({"inner": {"pwr": 9}})", [](const Sample& s) { return s.inner.power == 0; },
         "field 'inner.pwr': SerializeTest.Stats has no such field"},
        {R"({"squad": [{"power": 1}, {"power": "x"}]})",
         [](const Sample& s) { return s.squad.size() == 2 && s.squad[0].power == 1 && s.squad[1].power == 0; },
         "field 'squad[1].power'"},
        {R"({"nope": 1, "count": 8})", [](const Sample& s) { return s.count == 8; },
         "field 'nope': SerializeTest.Sample has no such field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // Made inside the loop, so each case starts with no messages.
        Engine::LogCapture log;
        Sample s = Read(Json::parse(c.fields));
        EXPECT_TRUE(c.holds(s));
        std::vector<std::string> errors = log.Messages(Engine::LogType::Error);
        if (*c.error) {
            // Exactly one: a bad field is reported once, and the fields after it are still read
            // without further complaint, as the case with "nope" and count shows.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
            // A match at position 0 means the message begins with the context's name and the
            // field.
            EXPECT_EQ(errors[0].rfind("sample, field '", 0), 0u) << errors[0];
        } else {
            // Compared with an empty list, not by size, so that a failure prints the unexpected
            // messages.
            EXPECT_EQ(errors, std::vector<std::string>{});
        }
    }
}

TEST_F(FieldCodec, WritesEveryFieldInAFormThatReadsBackTheSame) {
    Sample s;
    s.flag = true;
    s.count = -3;
    s.small = 200;
    // Beyond the whole numbers a double can hold exactly, so a detour through a double would
    // change the last digit.
    s.big = -9007199254740993LL;
    // Must be written as 0.1. Widening the float directly to a double would give
    // 0.10000000149011612 and fail the comparison.
    s.ratio = 0.1f;
    s.precise = 0.1;
    s.label = "Ace";
    s.mood = Mood::Sleepy;
    s.bare = Bare::Two;
    s.v2 = {1.5f, -2};
    // JSON has no number for infinity, so it is written as the text "Infinity", which the reader
    // accepts.
    s.v3 = Engine::Vector3::positiveInfinity;
    s.v4 = {1, 2, 3, 4};
    s.turn = Engine::Quaternion::Euler(10, 20, 30);
    s.tint = {1, 0.5f, 0.25f, 0.75f};
    // Bytes become pairs of hex digits, each padded to two: 255, 16, 1, 0 gives #FF100100.
    s.paint = {255, 16, 1, 0};
    s.area = {1, 2, 3, 4};
    s.numbers = {1, 2};
    // The second value has no member name, so it is written as the number 3. Bare has no names at
    // all and is written as 2 for the same reason.
    s.moods = {Mood::Angry, static_cast<Mood>(3)};
    s.switches = {false, true};
    s.inner.power = 4;
    s.squad.resize(1);
    s.squad[0].tags = {"x"};

    Json written = Write(s);
    const Json expected = Json::parse(R"({
        "flag": true, "count": -3, "small": 200, "big": -9007199254740993, "ratio": 0.1, "precise": 0.1,
        "label": "Ace", "mood": "Sleepy", "bare": 2, "v2": [1.5, -2.0],
        "v3": ["Infinity", "Infinity", "Infinity"], "v4": [1.0, 2.0, 3.0, 4.0],
        "tint": [1.0, 0.5, 0.25, 0.75], "paint": "#FF100100", "area": [1.0, 2.0, 3.0, 4.0],
        "numbers": [1, 2], "moods": ["Angry", 3], "switches": [false, true],
        "inner": {"power": 4, "tags": [], "anchor": null},
        "squad": [{"power": 0, "tags": ["x"], "anchor": null}]
    })");
    // The quaternion's parts are computed, so they are left out of the literal comparison and
    // checked for their form, four numbers. Erasing from a copy keeps turn in the document that is
    // read back.
    Json withoutTurn = written;
    withoutTurn.erase("turn");
    EXPECT_EQ(withoutTurn, expected);
    ASSERT_TRUE(written["turn"].is_array());
    EXPECT_EQ(written["turn"].size(), 4u);

    Engine::LogCapture log;
    Sample back = Read(written);
    // Writing the Sample again and comparing documents covers all its written fields in one step.
    EXPECT_EQ(Write(back), written);
    EXPECT_TRUE(back.turn.Equals(s.turn));
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(FieldCodec, ReadingSomethingOtherThanAnObjectOfFieldsIsAnError) {
    Engine::LogCapture log;
    // Valid JSON but not an object, so no field is touched and count keeps its default 7.
    Sample s = Read(Json::parse("[1, 2]"));
    EXPECT_EQ(s.count, 7);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "expected an object of SerializeTest.Sample field values"));
}

}  // namespace

}  // namespace FieldCodecTestLocal
