/*
 * Turns constant arrays of names and numbers into the definition tables, and writes the texts
 * those tables refer to. A definition row mostly holds a string id, made of a base and an index,
 * and WriteStringRows puts the text under the same id from the same arrays. The bases, the array
 * order and the loop limits therefore have to change together. Tables are filled in memory first
 * and then saved one after another, stopping at the first failure.
 */
#include "tools/genplayers/Tables.h"

#include <cmath>

namespace GenPlayers {

namespace {

// String ids of the texts the definition tables name.
constexpr int PositionName = 1900000;     // + PlayerPosition 0 to 14
// Each base leaves room for its whole index range before the next: these names take 1900020 to
// 1900034, and the short slot names start at 1900040. A table that outgrows its gap would give two
// texts the same id.
constexpr int PositionEnglish = 1900020;  // + PlayerPosition 0 to 14
constexpr int SlotShort = 1900040;        // + PlayerLineupIndexType 0 to 25
constexpr int SlotFull = 1900070;         // + PlayerLineupIndexType 0 to 25
constexpr int PitchName = 1900100;        // + pitch id 1 to 15
constexpr int PitchEnglish = 1900120;     // + pitch id 1 to 15
constexpr int KindName = 1900140;         // + CardKindType 1 to 4
constexpr int LevelName = 1900150;        // + level band 1 to 5

// The English form has no column of its own: for positions and pitches it fills both language
// columns of a separate row, and for card kinds it becomes part of asset names.
struct Text3 {
    const char* korean;
    const char* chinese;
    const char* english;
};

// Indexed directly by PlayerPosition, so the order is fixed: 0 is DH, 10 is SP, 14 is ALL. The
// loops over it stop at a literal 14, not at the array size.
constexpr Text3 Positions[] = {
    {"지명타자", "指定打击", "DH"}, {"투수", "投手", "P"},          {"포수", "捕手", "C"},
    {"1루수", "一垒手", "1B"},      {"2루수", "二垒手", "2B"},      {"3루수", "三垒手", "3B"},
    {"유격수", "游击手", "SS"},     {"좌익수", "左外野手", "LF"},   {"중견수", "中外野手", "CF"},
    {"우익수", "右外野手", "RF"},   {"선발투수", "先发投手", "SP"}, {"구원투수", "中继投手", "RP"},
    {"마무리투수", "终结投手", "CP"}, {"벤치", "替补", "BENCH"},     {"전체", "全部", "ALL"},
};

struct SlotText {
    const char* shortName;  // the same in both languages
    const char* korean;
    const char* chinese;
};

// Indexed by PlayerLineupIndexType: 0 to 8 the starters, 9 to 13 the substitutes, 14 to 18 the
// starting pitchers, 19 to 24 the relievers and 25 the closer.
constexpr SlotText Slots[] = {
    {"C", "포수", "捕手"},          {"1B", "1루수", "一垒手"},      {"2B", "2루수", "二垒手"},
    {"3B", "3루수", "三垒手"},      {"SS", "유격수", "游击手"},     {"LF", "좌익수", "左外野手"},
    {"CF", "중견수", "中外野手"},   {"RF", "우익수", "右外野手"},   {"DH", "지명타자", "指定打击"},
    {"SUB1", "후보 1", "替补1"},    {"SUB2", "후보 2", "替补2"},    {"SUB3", "후보 3", "替补3"},
    {"SUB4", "후보 4", "替补4"},    {"SUB5", "후보 5", "替补5"},    {"SP1", "선발 1", "先发1"},
    {"SP2", "선발 2", "先发2"},     {"SP3", "선발 3", "先发3"},     {"SP4", "선발 4", "先发4"},
    {"SP5", "선발 5", "先发5"},     {"LR", "롱릴리프", "长中继"},   {"MR1", "중간계투 1", "中继1"},
    {"MR2", "중간계투 2", "中继2"}, {"MR3", "중간계투 3", "中继3"}, {"MR4", "중간계투 4", "中继4"},
    {"SU", "셋업", "布局"},         {"CP", "마무리", "终结"},
};

struct PitchKind {
    // Also the tail of the animation name, such as "P_throw_4FB", so an edit here changes that
    // cell too.
    const char* code;  // the column that the client never reads
    Text3 name;
    // Values 2 and 3 also flip the sign of the first two start offsets.
    int turn;          // break direction step of the indicator
    float distanceOffset;
};

// Entry id - 1 describes pitch id, so 4FB is 1, SLD is 12 and SPL is 15. Reordering would give the
// ids that cards use to other pitches.
constexpr PitchKind Pitches[] = {
    {"4FB", {"포심 패스트볼", "四缝线快速球", "4-Seam Fastball"}, 0, 0.10f},
    {"2FB", {"투심 패스트볼", "二缝线快速球", "2-Seam Fastball"}, 1, 0.15f},
    {"CCH", {"서클 체인지업", "圆形变速球", "Circle Change"}, 1, 0.25f},
    {"CHU", {"체인지업", "变速球", "Changeup"}, 4, 0.25f},
    {"CRV", {"커브", "曲球", "Curveball"}, 4, 0.40f},
    {"CUT", {"커터", "切球", "Cutter"}, 2, 0.15f},
    {"FRK", {"포크볼", "指叉球", "Forkball"}, 4, 0.35f},
    {"KCRV", {"너클 커브", "弹指曲球", "Knuckle Curve"}, 3, 0.40f},
    {"KNU", {"너클볼", "蝴蝶球", "Knuckleball"}, 0, 0.45f},
    {"SCR", {"스크류볼", "螺旋球", "Screwball"}, 1, 0.35f},
    {"SCRV", {"슬로 커브", "慢速曲球", "Slow Curve"}, 3, 0.50f},
    {"SLD", {"슬라이더", "滑球", "Slider"}, 2, 0.30f},
    {"SLV", {"슬러브", "滑曲球", "Slurve"}, 3, 0.35f},
    {"SNK", {"싱커", "伸卡球", "Sinker"}, 1, 0.20f},
    {"SPL", {"스플리터", "分指球", "Splitter"}, 4, 0.30f},
};

// Entry k - 1 belongs to CardKindType k. The English word is pasted as it stands into names like
// "card_bg_star", so its lower case matters.
constexpr Text3 Kinds[] = {
    {"노멀", "普通", "normal"}, {"스타", "明星", "star"}, {"MVP", "MVP", "mvp"}, {"레전드", "传奇", "legend"}};

constexpr Text3 Levels[] = {
    {"루키", "新秀", ""}, {"주전", "主力", ""}, {"베테랑", "老将", ""}, {"에이스", "王牌", ""}, {"레전드", "传奇", ""}};

// The grade bands of position and pitch values, best first, with contents colour ids.
struct Grade {
    // Both ends belong to the band, and whole numbers leave no gap: 89 is an A, 90 an S. Values
    // above 100 still get an S.
    int min, max;
    const char* name;
    int colorID;
};
constexpr Grade Grades[] = {{90, 999, "S", 301}, {80, 89, "A", 302}, {70, 79, "B", 303},
                            {60, 69, "C", 304},  {50, 59, "D", 305}, {0, 49, "F", 306}};

bool WriteCardDefinitions(const std::filesystem::path& folder) {
    Csv kind, emblem, enchant, level, rating;
    // For k = 3 the formulas give 9 jokers, 4 skill slots, a skill level cap of 10 and an enchant
    // cap of 20. Deck use by year starts at kind 3, by team at kind 2.
    for (int k = 1; k <= 4; ++k) {
        const std::string look = Kinds[k - 1].english;
        // Kind, grade name, deck use by year and team, joker item, joker count, skill slots,
        // skill level cap, emblem, enchant cap, background, frame, card effect.
        kind.Row({Num(k), Num(KindName + k), Num(k >= 3 ? 1 : 0), Num(k >= 2 ? 1 : 0), Num(50000 + k),
                  Num(k * k), Num(k + 1), Num(4 + k * 2), Num(k), Num(5 + k * 5), "card_bg_" + look,
                  "card_frame_" + look, k >= 2 ? "fx_card_" + look : ""});
        std::string upper = look;
        // Changes only a to z, by their fixed ASCII distance of 32, so the locale has no
        // influence.
        for (char& c : upper) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        emblem.Row({Num(k), upper, "emblem_" + look});
    }
    // Inclusive ranges that cover 0 to 10 without a gap. Only the last two bands, from 7 up, name
    // fx assets; the others write empty cells there, which keeps the later columns in place.
    const int enchantBands[][2] = {{0, 0}, {1, 3}, {4, 6}, {7, 9}, {10, 10}};
    for (int band = 0; band < 5; ++band) {
        const std::string step = Num(band + 1);
        enchant.Row({Num(band + 1), Num(enchantBands[band][0]), Num(enchantBands[band][1]), "strok_L_" + step,
                     band >= 3 ? "strok_L_fx_" + step : "", "strok_S_" + step, band >= 3 ? "strok_S_fx_" + step : "",
                     "mark_L_" + step, band >= 3 ? "mark_L_fx_" + step : "", "mark_S_" + step,
                     band >= 3 ? "mark_S_fx_" + step : "", Num(310 + band), Num(band >= 3 ? 2 : 1)});
        // The extra terms stretch the two end bands: the first runs from 1 to 9, the second from
        // 10 to 19, the last from 40 to 50. Level 0 belongs to no band.
        level.Row({Num(band + 1), Num(band * 10 + (band == 0 ? 1 : 0)), Num(band * 10 + 9 + (band == 4 ? 1 : 0)),
                   Num(LevelName + band + 1), Num(320 + band)});
    }
    // One row per added statistic: batter statistics (position type 1), pitcher statistics (2),
    // and all ten at once.
    for (int stat = 0; stat < 10; ++stat) rating.Row({Num(stat + 1), Num(stat < 5 ? 1 : 2), Num(stat), Num(10)});
    rating.Row({Num(11), Num(0), Num(51), Num(100)});
    // A failed save skips the ones after it, while files already written stay on disk.
    return kind.Save(folder / "PlayerDefineKind.csv") && emblem.Save(folder / "PlayerDefineEmblem.csv") &&
           enchant.Save(folder / "PlayerDefineEnchant.csv") && level.Save(folder / "PlayerDefineLevel.csv") &&
           rating.Save(folder / "PlayerDefineRating.csv");
}

bool WritePositionDefinitions(const std::filesystem::path& folder) {
    Csv mainPosition, lineup, overall, positionGrade, pitch, pitchGrade;
    for (int position = 0; position <= 14; ++position) {
        mainPosition.Row({Num(position), Num(PositionName + position), Num(PositionEnglish + position)});
    }
    // No Max row: a card that fits no slot gets no label.
    for (int slot = 0; slot <= 25; ++slot) lineup.Row({Num(slot), Num(SlotShort + slot), Num(SlotFull + slot)});
    // Stops at 13, the last position that OverallWeights covers, although the names above run to
    // 14.
    for (int position = 0; position <= 13; ++position) {
        std::vector<std::string> cells = {Num(position)};
        for (double weight : OverallWeights(position)) cells.push_back(Num(weight, 2));
        overall.Row(cells);
    }
    // Ids count from 1 in the order of Grades, so S is 1 and F is 6. Both grade tables take the
    // same rows, and an edit to Grades moves both.
    int gradeID = 1;
    for (const Grade& g : Grades) {
        positionGrade.Row({Num(gradeID), Num(g.min), Num(g.max), g.name, Num(g.colorID)});
        pitchGrade.Row({Num(gradeID), Num(g.min), Num(g.max), g.name, Num(g.colorID)});
        ++gradeID;
    }
    for (int id = 1; id <= PitchKinds; ++id) {
        const PitchKind& kind = Pitches[id - 1];
        // Id, ball kind, code, names, animation, turn, six thresholds, four start offsets, distance.
        std::vector<std::string> cells = {Num(id), Num(id), kind.code, Num(PitchName + id), Num(PitchEnglish + id),
                                          std::string("P_throw_") + kind.code, Num(kind.turn)};
        for (int section : {40, 50, 60, 70, 80, 90}) cells.push_back(Num(section));
        // A slider (turn 2) starts at -0.50, -0.20, 0.60, 0.25 and a sinker (turn 1) at 0.50,
        // 0.20, 0.60, 0.25.
        const float sign = kind.turn == 2 || kind.turn == 3 ? -1.0f : 1.0f;
        for (float start : {0.5f * sign, 0.2f * sign, 0.6f, 0.25f}) cells.push_back(Num(start, 2));
        cells.push_back(Num(kind.distanceOffset, 2));
        pitch.Row(cells);
    }
    return mainPosition.Save(folder / "PlayerDefineMainPosition.csv") &&
           lineup.Save(folder / "PlayerDefineLineupPosition.csv") &&
           overall.Save(folder / "PlayerDefineOverallValue.csv") &&
           positionGrade.Save(folder / "PlayerDefinePositionGrade.csv") && pitch.Save(folder / "PlayerDefinePitch.csv") &&
           pitchGrade.Save(folder / "PlayerDefinePitchGrade.csv");
}

// The gap of a pitcher's statistic over a batter's is held to -60..60 (the first two values of
// "CorrectionStatValue"), giving 121 steps of "CorrectionStatVs".
constexpr int GapLow = -60;
// The 2.0 in the curve of WriteConditionTables is this limit divided by 30, so it has to follow a
// change here.
constexpr int GapHigh = 60;

bool WriteConditionTables(const std::filesystem::path& folder) {
    Csv condition, buff, value, vs;
    // Condition ids and their five rates, worst to best.
    const int rates[][5] = {{5, 20, 50, 20, 5}, {10, 25, 40, 20, 5}, {5, 20, 40, 25, 10}, {15, 25, 35, 15, 10},
                            {0, 10, 60, 25, 5}};
    // The rates of each id add up to 100, as 15 + 25 + 35 + 15 + 10 do for id 4; keep that sum
    // when editing them.
    for (int id = 1; id <= 5; ++id) {
        const auto& r = rates[id - 1];
        condition.Row({Num(id), Num(r[0]), Num(r[1]), Num(r[2]), Num(r[3]), Num(r[4])});
    }
    // The value, then the member it stands for (a cell the client does not read).
    const char* qualities[] = {"Pitcher", "Control", "Pitcher", "Breaking", "Batter", "BattingEye", "Batter", "Contact"};
    const char* grades[] = {"Best", "Good", "Normal", "Bad", "Worst"};
    // The value of the best grade for each quality. It is halved as an integer, so an odd number
    // would lose its remainder.
    const int steps[] = {10, 8, 10, 8};
    for (int q = 0; q < 4; ++q) {
        for (int g = 0; g < 5; ++g) {
            // Qualities lie in pairs, so q = 1 and g = 0 give "Pitcher_Condition_Best_Breaking".
            const std::string member = std::string(qualities[q * 2]) + "_Condition_" + grades[g] + "_" + qualities[q * 2 + 1];
            // Normal (g = 2) gives 0 and the others lie evenly around it: 10, 5, 0, -5, -10 for a
            // step of 10, and 8, 4, 0, -4, -8 for 8.
            buff.Row({Num(steps[q] / 2 * (2 - g)), member});
        }
    }
    // With the member cell unread, only the row order tells the values apart, so the two gap
    // limits have to stay first.
    const std::pair<double, const char*> limits[] = {
        {GapLow, "Stat_Variation_Max"},       {GapHigh, "Stat_Variation_Min"},
        {165, "HittedFastBallSpeed_Limit"},   {150, "HittedBreakingBallSpeed_Limit"},
        {0.8, "NormalPitchTension_Limit"},    {0.3, "NormalPitchDirection_Limit"},
        {0.25, "NormalGuessRange_Limit"},     {1.2, "PinchPitchTension_Limit"},
        {0.2, "PinchPitchDirection_Limit"},   {0.15, "PinchGuessRange_Limit"},
        {15, "CareLessPitch_Limit"},          {3, "HBPPitch_Limit"},
        {2, "PastPitch_Limit"},
    };
    for (const auto& [limit, member] : limits) value.Row({Num(limit, 2), member});
    // Percent by gap: an S-curve from 70 (the batter far better) to 130 (the pitcher far better).
    for (int gap = GapLow; gap <= GapHigh; ++gap) {
        // Dividing by tanh(2) makes the ends land exactly on 70 and 130, since 60 / 30 = 2. A gap
        // of 0 gives 100.0, and a gap of 30 gives 123.7, most of the effect by halfway.
        const double percent = 100.0 + 30.0 * std::tanh(gap / 30.0) / std::tanh(2.0);
        vs.Row({Num(percent, 1), Num(gap)});
    }
    return condition.Save(folder / "PlayerCondition.csv") && buff.Save(folder / "ConditionBuff.csv") &&
           value.Save(folder / "CorrectionStatValue.csv") && vs.Save(folder / "CorrectionStatVs.csv");
}

}  // namespace

// The folder has to exist already, because opening a file for writing does not create it. False
// means that at least one table is missing or incomplete.
bool WriteDefinitionTables(const std::filesystem::path& folder) {
    return WriteCardDefinitions(folder) && WritePositionDefinitions(folder) && WriteConditionTables(folder);
}

// Covers every string id that the definition tables use, in ascending order. A new id there needs
// its row here, or it names no text.
bool WriteStringRows(const SampleSet& set, const std::filesystem::path& folder) {
    Csv names, texts;
    for (const Person& person : set.persons) {
        names.Row({Num(person.nameID), person.fullName, person.shortName, person.backName});
    }
    for (int position = 0; position <= 14; ++position) {
        const Text3& t = Positions[position];
        texts.Row({Num(PositionName + position), t.korean, t.chinese});
    }
    for (int position = 0; position <= 14; ++position) {
        const Text3& t = Positions[position];
        // The two text columns are Korean and Chinese; the English name fills both, so it reads
        // the same in either language.
        texts.Row({Num(PositionEnglish + position), t.english, t.english});
    }
    for (int slot = 0; slot <= 25; ++slot) {
        texts.Row({Num(SlotShort + slot), Slots[slot].shortName, Slots[slot].shortName});
    }
    for (int slot = 0; slot <= 25; ++slot) texts.Row({Num(SlotFull + slot), Slots[slot].korean, Slots[slot].chinese});
    for (int id = 1; id <= PitchKinds; ++id) {
        const Text3& t = Pitches[id - 1].name;
        texts.Row({Num(PitchName + id), t.korean, t.chinese});
    }
    for (int id = 1; id <= PitchKinds; ++id) {
        const Text3& t = Pitches[id - 1].name;
        texts.Row({Num(PitchEnglish + id), t.english, t.english});
    }
    for (int k = 1; k <= 4; ++k) texts.Row({Num(KindName + k), Kinds[k - 1].korean, Kinds[k - 1].chinese});
    // Bands count from 1 here but from 0 in WriteCardDefinitions, which adds the 1 itself; both
    // arrive at 1900151 to 1900155.
    for (int band = 1; band <= 5; ++band) {
        texts.Row({Num(LevelName + band), Levels[band - 1].korean, Levels[band - 1].chinese});
    }
    return names.Save(folder / "StringPlayer.rows.csv") && texts.Save(folder / "String.rows.csv");
}

}  // namespace GenPlayers
