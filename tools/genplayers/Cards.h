#pragma once

#include "tools/genplayers/Csv.h"

#include <array>
#include <string>
#include <vector>

// The invented players of the sample set: two full clubs the user can take and the club of the
// computer team, 26 players each (nine starters, five substitutes, five starters of the staff,
// six relievers and a closer), and older cards of a few stars.
namespace GenPlayers {

// PlayerPosition values.
enum Position { DH = 0, P = 1, C = 2, FB = 3, SB = 4, TB = 5, SS = 6, LF = 7, CF = 8, RF = 9, SP = 10, RP = 11, CP = 12 };

inline bool IsPitcherPosition(int position) { return position >= SP && position <= CP; }

// Pitch ids equal their ball kind: 1 the four-seam fastball to 15 the splitter.
constexpr int PitchKinds = 15;

struct Pitch {
    int id = 0;
    int control = 0, stuff = 0, movement = 0;
    int velocityMin = 0, velocityAvg = 0, velocityMax = 0;
};

// One real player, shared by all of their cards.
struct Person {
    int playerNO = 0;
    int nameID = 0;  // the player-string id
    std::string fullName, shortName, backName;
    int teamGroupTID = 0;
    int mainposition = 0;
    int hithand = 0;    // PlayerHand
    int throwhand = 0;  // PlayerPitcherHand
    int backNO = 0;
    int quality = 0;  // 0 to 100
    bool regular = false;
};

struct Card {
    int cardTID = 0;
    const Person* person = nullptr;
    int kind = 1;  // CardKindType
    int year = 0;
    int teamTID = 0;
    int skin = 0;
    std::string photo, cheerSong;
    int tendencyID = 0;
    bool live = false;

    std::array<int, 10> stats{};  // PlayerStat order
    int rating = 0, ratingGap = 0;
    std::vector<Pitch> pitches;  // in slot order, at most eight
    std::array<double, 26> record{};  // PlayerBaseRecord order
    std::array<int, 11> fitness{};    // C to CP
    std::array<int, 5> skills{};
    std::array<int, 9> zoneWeights{};
    std::array<int, 8> hitWeights{};
    std::array<int, 13> courseWeights{};
    std::array<int, 8> pitchWeights{};
};

struct SampleSet {
    std::vector<Person> persons;  // stable: cards point into it
    std::vector<Card> cards;      // in file order
};

SampleSet BuildSampleSet(std::uint64_t seed);

// The weights of PlayerDefineOverallValue by main position (0 to 13): batters weigh contact,
// power, running, defense and throw; pitchers control, stuff, movement, mental and physical.
const std::array<double, 5>& OverallWeights(int position);
int OverallValue(const Card& card);

}  // namespace GenPlayers
