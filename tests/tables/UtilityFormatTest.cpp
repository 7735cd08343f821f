#include "core/app/Utility.h"

#include "base/settings/Config.h"
#include "engine/asset/AssetBundle.h"
#include "engine/asset/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tables/ExpireTimer.h"
#include "tables/content/CommonMoneyTypeTBL.h"
#include "tests/core/UtilityFixture.h"
#include "ui/toolkit/UISpriteAtlas.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace UtilityFormatTestLocal {

namespace {

namespace Utility = Manage::Utility;

class UtilityFormatTest : public UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        Strings({{1050086, "{0}K"}, {1050087, "{0}M"}, {1050088, "{0}B"},
                 {1100082, "st"}, {1100083, "nd"}, {1100084, "rd"}, {1100085, "th"},
                 {1000001, "{0}d"}, {1000002, "{0}h"}, {1000003, "{0}m"}, {1000004, "{0}s"},
                 {1000005, "{0}d{1}h"}, {1000006, "{0}h{1}m"}, {1000007, "{0}m{1}s"},
                 {1000011, "r{0}s"}, {1000012, "r{0}d{1}h"}, {1000013, "r{0}h{1}m"}, {1000014, "r{0}m{1}s"},
                 {1101010, "online"}, {1101011, "in a match"}, {1101012, "just now"}, {1101013, "{0} min ago"},
                 {1101014, "{0} h ago"}, {1101015, "{0} days ago"}, {1101016, "long ago"},
                 {100101, "{0} G"}, {100102, "{0} C"}, {1100047, "Bronze"}, {1100051, "Legend"},
                 {936331, "leave?"}, {936364, "a"}, {936365, "b"}, {936366, "c"}, {936367, "d"}, {936368, "e"},
                 {936369, "f"}, {936370, "g"}, {936371, "h"}});
    }
    static ExpireTimer TimerIn(int seconds) {
        ExpireTimer timer;
        timer.Active(seconds);
        return timer;
    }
};

TEST_F(UtilityFormatTest, NumbersAreGroupedByCommas) {
    EXPECT_EQ(Utility::GetNumberString(1234567), "1,234,567");
    EXPECT_EQ(Utility::GetNumberString(-1000), "-1,000");
    EXPECT_EQ(Utility::GetMoneyText(std::int64_t{9'000'000'000}), "9,000,000,000");
}

TEST_F(UtilityFormatTest, PercentagesAreTruncatedNotRounded) {
    struct Case {
        float value;
        int precision;
        std::string_view text;
    };
    const Case cases[] = {{0.12349f, 2, "12.34%"}, {0.5f, 0, "50%"}, {0.999f, 0, "99%"}, {1.0f, 1, "100.0%"},
                          {-0.12349f, 2, "-12.34%"}, {0.0f, 3, "0.000%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Utility::GetPercentString(c.value, c.precision), c.text);
    }
}

TEST_F(UtilityFormatTest, PercentagesOfAPartAreClampedAndSurviveAZeroWhole) {
    struct Case {
        float part, whole;
        int precision;
        std::string_view text;
    };
    const Case cases[] = {{1, 3, 1, "33.3%"}, {2, 3, 0, "66%"}, {3, 2, 0, "100%"}, {-1, 2, 0, "0%"},
                          {5, 0, 2, "100.00%"}, {0, 0, 2, "0.00%"}, {-1, 0, 0, "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << "/" << c.whole);
        EXPECT_EQ(Utility::GetPercentString(c.part, c.whole, c.precision), c.text);
    }
}

TEST_F(UtilityFormatTest, NotationShortensByThousands) {
    struct Case {
        std::int64_t value;
        std::string_view text;
    };
    const Case cases[] = {{999, "999"},          {1000, "1K"},           {999'999, "999K"},
                          {1'234'567, "1M"},     {1'000'000'000, "1B"},  {999'999'999'999, "999B"},
                          {1'000'000'000'000, "-"}, {0, "0"},            {-5000, "-5000"},
                          {std::numeric_limits<std::int64_t>::max(), "-"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Utility::GetNotationString(c.value), c.text);
    }
}

TEST_F(UtilityFormatTest, OrdinalEndings) {
    struct Case {
        int number;
        std::string_view text;
    };
    const Case cases[] = {{1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},    {11, "11th"},
                          {12, "12th"},   {13, "13th"}, {21, "21st"}, {22, "22nd"},  {23, "23rd"},
                          {101, "101st"}, {111, "111th"}, {112, "112th"}, {0, "0th"}, {-1, "-1th"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Utility::GetOrdinalNumberString(c.number), c.text);
    }
}

TEST_F(UtilityFormatTest, EllipsisCutsByCharacters) {
    EXPECT_EQ(Utility::GetEllipsisString("abcdefghij", 10), "abcdefghij");
    EXPECT_EQ(Utility::GetEllipsisString("abcdefghij", 4), "abcd...");
    EXPECT_EQ(Utility::GetEllipsisString("가나다라", 2), "가나...");
    EXPECT_EQ(Utility::GetEllipsisString("abc", -1), "...");
}

TEST_F(UtilityFormatTest, TierNamesOnlyForTheFiveGrades) {
    EXPECT_EQ(Utility::GetTierNameByGrade(1), "Bronze");
    EXPECT_EQ(Utility::GetTierNameByGrade(5), "Legend");
    EXPECT_EQ(Utility::GetTierNameByGrade(0), "0");  // the text of id 0, its digits
    EXPECT_EQ(Utility::GetTierNameByGrade(6), "0");
}

TEST_F(UtilityFormatTest, DurationsShowTheTwoLargestUnits) {
    struct Case {
        int seconds;
        std::string_view text;
    };
    const Case cases[] = {{90061, "1d 1h"}, {86400, "1d 0h"}, {3725, "1h 2m"}, {61, "1m 1s"},
                          {59, "59s"},      {0, "0s"},        {-5, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Utility::ToTimeString(c.seconds), c.text);
    }
}

TEST_F(UtilityFormatTest, CountdownsUseStrictBoundsThatDropTheLargerUnit) {
    struct Case {
        int seconds;
        std::string_view expire, remain;
    };
    const Case cases[] = {{90061, "1d1h", "r1d1h"}, {86400, "0h0m", "r0h0m"}, {3601, "1h0m", "r1h0m"},
                          {3600, "0m0s", "r0m0s"},  {61, "1m1s", "r1m1s"},    {60, "0s", "r0s"},
                          {5, "5s", "r5s"},         {-5, "0s", "r0s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const ExpireTimer timer = TimerIn(c.seconds);
        EXPECT_EQ(Utility::ToExpireTimerString(timer), c.expire);
        EXPECT_EQ(Utility::ToExpireTimerString_Remain(timer), c.remain);
    }
}

TEST_F(UtilityFormatTest, ColonCountdownsPadEveryPart) {
    struct Case {
        int seconds;
        std::string_view text;
    };
    const Case cases[] = {{3725, "01  : 02  : 05 "}, {90061, "01  : 01  : 01  : 01 "}, {61, "01  : 01 "},
                          {60, "00 "},               {59, "59 "},                      {0, "00 "},
                          {-3, "00 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Utility::ToExpireTimerString_Colon(c.seconds), c.text);
        EXPECT_EQ(Utility::ToExpireTimerString_Colon(TimerIn(c.seconds)), c.text);
    }
}

TEST_F(UtilityFormatTest, ConnectionStates) {
    struct Case {
        int state, seconds;
        std::string_view text;
    };
    const Case cases[] = {{2, 0, "in a match"},       {1, 999, "online"},        {0, 2'592'001, "long ago"},
                          {0, 2'592'000, "30 days ago"}, {0, 90000, "1 days ago"}, {0, 7200, "2 h ago"},
                          {0, 120, "2 min ago"},       {0, 60, "just now"},      {0, 0, "just now"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " " << c.seconds);
        EXPECT_EQ(Utility::GetUserConnectState(c.state, c.seconds), c.text);
    }
}

TEST_F(UtilityFormatTest, MoneyTexts) {
    EXPECT_EQ(Utility::GetMoneyValue(MoneyType::Gold, 1234567, true), "1,234,567 G");
    EXPECT_EQ(Utility::GetMoneyValue(MoneyType::Cash, 1234567, false), "1234567 C");
    EXPECT_EQ(Utility::GetMoneyValue(MoneyType::Charge, 500, true), "");
    EXPECT_EQ(Utility::GetMoneyString(MoneyType::Gold), "C_CASH_001");
    EXPECT_EQ(Utility::GetMoneyString(MoneyType::Cash), "C_CASH_002");
    EXPECT_EQ(Utility::GetMoneyString(MoneyType::Charge), "");
    const std::vector<MoneyType> converted = {Utility::ConvertMoneyType(0), Utility::ConvertMoneyType(1),
                                              Utility::ConvertMoneyType(100), Utility::ConvertMoneyType(-1)};
    EXPECT_EQ(converted, (std::vector<MoneyType>{MoneyType::Gold, MoneyType::Cash, MoneyType::Max, MoneyType::Max}));
}

TEST_F(UtilityFormatTest, MoneyLabelsTakeTheMoneyText) {
    Engine::GameObject* go = Engine::GameObject::Create("Price");
    go->AddComponent<Engine::RectTransform>();
    auto* label = go->AddComponent<Engine::Text>();
    Utility::SetMoneyValue(label, 1, 2500, true, false);
    EXPECT_EQ(label->text(), "2,500 C");
    Utility::SetMoneyValue(label, 100, 2500, true, true);
    EXPECT_EQ(label->text(), "");
    Utility::SetMoneyValue(nullptr, MoneyType::Gold, 1, true, false);
    Engine::Object::DestroyImmediate(go);
}

TEST_F(UtilityFormatTest, CheckUserMoneyHoldsGoldAndCashAgainstTheAccount) {
    UserInfo::SetMoney(MoneyType::Gold, 100);
    UserInfo::SetMoney(MoneyType::Cash, 5);
    UserInfo::SetMoney(MoneyType::Charge, 1000);
    struct Case {
        int type;
        std::int64_t value;
        bool enough;
    };
    const Case cases[] = {{0, 100, true}, {0, 101, false}, {1, 5, true},   {1, 6, false}, {100, 0, true},
                          {100, 1, false}, {100, -3, true}, {7, 0, true},  {7, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
        EXPECT_EQ(Utility::CheckUserMoney(c.type, c.value), c.enough);
    }
    EXPECT_FALSE(Utility::CheckUserMoney(MoneyType::Charge, 1));
    EXPECT_TRUE(Utility::CheckUserMoney(MoneyType::Max, 0));
}

TEST_F(UtilityFormatTest, MoneyIconsComeFromTheMoneyTable) {
    Load(CommonMoneyTypeTBL::Inst(), "CommonMoneyType", "0,11,gold_cost,gold_hold\n1,12,cash_cost,cash_hold\n");
    EXPECT_EQ(Utility::GetMoneyIconName(MoneyType::Gold, true), "gold_cost");
    EXPECT_EQ(Utility::GetMoneyIconName(MoneyType::Cash, false), "cash_hold");
    Engine::LogCapture log;
    EXPECT_EQ(Utility::GetMoneyIconName(MoneyType::Charge, true), "");
    EXPECT_EQ(log.Messages(Engine::LogType::Error),
              std::vector<std::string>{"[TBL] CommonMoneyTypeTBL(2) : moneyType(Charge) is not exists!"});
}

TEST_F(UtilityFormatTest, TheCommonAtlasOfTheSampleBundleHoldsTheMoneyIcons) {
    auto bundle = Engine::AssetBundle::LoadFromFile(std::string(VESK_BUNDLE_DIR) + "/bundles/spriteatlas.g");
    ASSERT_TRUE(bundle);
    AssetLoader::LoadBundls("spriteatlas", bundle);
    CFG::CommonData patchMode;  // bundles answer only in patch mode
    patchMode.patchMode = true;
    Config::commonConfig = patchMode;
    Load(CommonMoneyTypeTBL::Inst(), "CommonMoneyType",
         "0,11,C_CASH_001,C_CASH_001_L\n1,12,C_CASH_002,C_CASH_002_L\n100,13,C_CASH_003,C_CASH_003_L\n");

    const auto atlas = Utility::GetSpriteAtlas(SpriteAtlasType::Common_New);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas, Utility::GetSpriteAtlas("Common_New"));
    for (std::string_view name : {"C_CASH_001", "C_CASH_002", "C_CASH_003", "C_CASH_001_L"}) {
        EXPECT_TRUE(atlas->GetSprite(name)) << name;
    }
    Engine::GameObject* go = Engine::GameObject::Create("Icon");
    go->AddComponent<Engine::RectTransform>();
    auto* image = go->AddComponent<Vesk::UI::UISpriteAtlas>();
    Utility::SetMoneyIcon(image, 1, false);
    EXPECT_TRUE(image->sprite());
    EXPECT_EQ(image->spriteName(), "C_CASH_002");
    Engine::Object::DestroyImmediate(go);
    Config::commonConfig.reset();
}

TEST_F(UtilityFormatTest, AnAbsentAtlasIsNull) { EXPECT_FALSE(Utility::GetSpriteAtlas(SpriteAtlasType::Event)); }

TEST_F(UtilityFormatTest, TheWithdrawalNoticeColoursItsFirstTwoLines) {
    EXPECT_EQ(Utility::GetWithdrawalComment(), "leave?");
    EXPECT_EQ(Utility::GetWithdrawalText(), "[95D2FF]a[-]\n[FF0000]b[-]\n\nc\nd\n\ne\nf\ng\nh");
}

}  // namespace

}  // namespace UtilityFormatTestLocal
