#include "tools/genplayers/Tables.h"

namespace GenPlayers {

namespace {

// Floats of the real-life record: counts whole, rates and decimal innings with three decimals
// (152.667 is 152 and two thirds), ERA and WHIP two.
std::string RecordCell(size_t index, double value) {
    switch (index) {
        case 2: case 10: case 11: case 12: case 14: case 24: return Num(value, 3);
        case 15: case 25: return Num(value, 2);
        default: return Num(static_cast<int>(value));
    }
}

template <size_t N>
void Append(std::vector<std::string>& cells, const std::array<int, N>& values) {
    for (int value : values) cells.push_back(Num(value));
}

}  // namespace

bool WritePlayerTables(const SampleSet& set, const std::filesystem::path& folder) {
    Csv player, stat, ballStat, baseRecord, position, skill, reportBatter, reportPitcher;
    for (const Card& card : set.cards) {
        const Person& person = *card.person;
        player.Row({Num(card.cardTID), Num(person.playerNO), Num(card.kind), Num(card.kind), Num(card.year),
                    Num(person.teamGroupTID), Num(card.teamTID), Num(person.nameID), Num(person.backNO),
                    Num(person.mainposition), Num(person.hithand), Num(person.throwhand), Num(card.skin), card.photo,
                    card.cheerSong, Num(card.tendencyID), Num(card.live ? 1 : 0)});

        std::vector<std::string> cells = {Num(card.cardTID), Num(card.rating), Num(card.ratingGap)};
        Append(cells, card.stats);
        stat.Row(cells);

        cells = {Num(card.cardTID)};
        for (size_t slot = 0; slot < 8; ++slot) {
            if (slot < card.pitches.size()) {
                const Pitch& p = card.pitches[slot];
                for (int v : {p.id, p.control, p.stuff, p.movement, p.velocityMin, p.velocityAvg, p.velocityMax}) {
                    cells.push_back(Num(v));
                }
            } else {
                cells.insert(cells.end(), 7, "0");
            }
        }
        ballStat.Row(cells);

        cells = {Num(card.cardTID)};
        for (size_t i = 0; i < card.record.size(); ++i) cells.push_back(RecordCell(i, card.record[i]));
        baseRecord.Row(cells);

        cells = {Num(card.cardTID)};
        Append(cells, card.fitness);
        position.Row(cells);

        cells = {Num(card.cardTID)};
        Append(cells, card.skills);
        skill.Row(cells);

        cells = {Num(card.cardTID)};
        Append(cells, card.zoneWeights);
        Append(cells, card.hitWeights);
        reportBatter.Row(cells);

        cells = {Num(card.cardTID)};
        Append(cells, card.courseWeights);
        Append(cells, card.pitchWeights);
        reportPitcher.Row(cells);
    }
    return player.Save(folder / "Player.csv") && stat.Save(folder / "PlayerStat.csv") &&
           ballStat.Save(folder / "PlayerBallStat.csv") && baseRecord.Save(folder / "PlayerBaseRecord.csv") &&
           position.Save(folder / "PlayerPosition.csv") && skill.Save(folder / "PlayerSkill.csv") &&
           reportBatter.Save(folder / "PlayerReportBatter.csv") && reportPitcher.Save(folder / "PlayerReportPitcher.csv");
}

}  // namespace GenPlayers
