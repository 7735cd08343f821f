/*
 * Generates three clubs of invented players and their cards from one seed. Build() first creates
 * every person, then the cards, which point back to those persons. Within a card the statistics
 * come first, since pitches, season record, reports and rating are worked out from them. All
 * random values are drawn from one shared Rng in sequence, so adding, dropping or moving a draw
 * changes what is generated after it. OverallWeights and OverallValue reduce a card's statistics
 * to a single number that depends on the main position.
 */
#include "tools/genplayers/Cards.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace GenPlayers {

namespace {

// One syllable in two spellings: the hangul builds the full and short names, the roman one the
// name on the back.
struct Syllable {
    const char* hangul;
    const char* roman;
};

// Family names and given-name syllables, combined at random: the names are invented.
constexpr Syllable Families[] = {
    {"김", "KIM"}, {"이", "LEE"}, {"박", "PARK"}, {"최", "CHOI"}, {"정", "JUNG"}, {"강", "KANG"}, {"조", "CHO"},
    {"윤", "YOON"}, {"장", "JANG"}, {"임", "LIM"}, {"한", "HAN"}, {"오", "OH"}, {"서", "SEO"}, {"신", "SHIN"},
    {"권", "KWON"}, {"황", "HWANG"}, {"안", "AHN"}, {"송", "SONG"}, {"류", "RYU"}, {"홍", "HONG"},
    {"문", "MOON"}, {"배", "BAE"}, {"백", "BAEK"}, {"남", "NAM"}, {"노", "NOH"}, {"구", "KOO"}, {"차", "CHA"},
    {"주", "JOO"}, {"우", "WOO"}, {"탁", "TAK"},
};
// With 30 family names and 20 syllables in each given-name list there are 12000 full names for 78
// players, so the redraws in MakeName stay few. Shortening the lists a lot would make them
// frequent, and fewer names than players would never end.
constexpr Syllable FirstSyllables[] = {
    {"도", "DO"}, {"서", "SEO"}, {"하", "HA"}, {"민", "MIN"}, {"우", "WOO"}, {"가", "GA"}, {"태", "TAE"},
    {"은", "EUN"}, {"재", "JAE"}, {"지", "JI"}, {"시", "SI"}, {"현", "HYUN"}, {"유", "YU"}, {"승", "SEUNG"},
    {"건", "GEON"}, {"라", "RA"}, {"로", "RO"}, {"담", "DAM"}, {"솔", "SOL"}, {"별", "BYEOL"},
};
constexpr Syllable SecondSyllables[] = {
    {"윤", "YUN"}, {"준", "JUN"}, {"람", "RAM"}, {"혁", "HYEOK"}, {"진", "JIN"}, {"온", "ON"}, {"결", "GYEOL"},
    {"호", "HO"}, {"빈", "BIN"}, {"찬", "CHAN"}, {"율", "YUL"}, {"겸", "GYEOM"}, {"훈", "HUN"}, {"후", "HU"},
    {"원", "WON"}, {"석", "SEOK"}, {"환", "HWAN"}, {"담", "DAM"}, {"솔", "SOL"}, {"한", "HAN"},
};

template <class T, size_t N>
const T& Pick(Rng& rng, const T (&items)[N]) {
    // Range includes both of its ends, hence N - 1 as the highest index.
    return items[static_cast<size_t>(rng.Range(0, static_cast<int>(N) - 1))];
}

int Clamp(int value, int lo, int hi) { return std::clamp(value, lo, hi); }

// The 26 players of a club by index: main position and whether they start.
struct Spot {
    int position;
    bool regular;
};
// The order matters: the index goes into the player, name and card numbers, and the star numbers
// in Build() count into this list from one. There 4 is the regular TB, 15 the first SP and 26 the
// CP.
constexpr Spot ClubSpots[] = {
    {C, true},   {FB, true},  {SB, true},  {TB, true},  {SS, true},  {LF, true},  {CF, true},
    {RF, true},  {DH, true},  {C, false},  {SB, false}, {SS, false}, {LF, false}, {CF, false},
    {SP, true},  {SP, true},  {SP, true},  {SP, true},  {SP, true},  {RP, true},  {RP, true},
    {RP, true},  {RP, true},  {RP, true},  {RP, true},  {CP, true},
};
constexpr int ClubSize = static_cast<int>(std::size(ClubSpots));

// Team groups 1 and 2 are the clubs the user can take; 3 is the computer team's club.
constexpr int ClubGroups[] = {1, 2, 3};
constexpr int SeasonYear = 2023;

// Year 2023 and group 1 give 202301. The group has to stay below 100, or it would run into the
// year.
int TeamTID(int year, int group) { return year * 100 + group; }

// Carries the random stream and the names already given through one run. The Make methods fill a
// person or card in place and rely on fields set earlier, so their order in Build() and MakeCard()
// is part of how they work.
class Builder {
public:
    explicit Builder(std::uint64_t seed) : rng_(seed) {}

    SampleSet Build();

private:
    void MakeName(Person& person);
    void MakeHands(Person& person);
    Card MakeCard(const Person& person, int cardTID, int kind, int year, int boost);
    void MakeBatterStats(Card& card, int quality);
    void MakePitcherStats(Card& card, int quality);
    void MakePitches(Card& card, int quality);
    void MakeBatterRecord(Card& card);
    void MakePitcherRecord(Card& card);
    void MakeFitness(Card& card);
    void MakeReports(Card& card);

    Rng rng_;
    // Shared by all clubs, unlike the back numbers, which are unique only within one club.
    std::set<std::string> usedNames_;
};

void Builder::MakeName(Person& person) {
    // A full name is given once in the whole set.
    for (;;) {
        const Syllable& family = Pick(rng_, Families);
        const Syllable& first = Pick(rng_, FirstSyllables);
        const Syllable& second = Pick(rng_, SecondSyllables);
        std::string given = std::string(first.hangul) + second.hangul;
        std::string full = std::string(family.hangul) + given;
        // insert reports false in second when the name is already taken, and all three parts are
        // then drawn again.
        if (!usedNames_.insert(full).second) continue;
        person.fullName = std::move(full);
        person.shortName = std::move(given);
        // KIM with a first syllable DO becomes "KIM D".
        person.backName = std::string(family.roman) + " " + first.roman[0];
        return;
    }
}

// Needs mainposition to be set, as pitchers and fielders follow different odds.
void Builder::MakeHands(Person& person) {
    if (IsPitcherPosition(person.mainposition)) {
        const int roll = rng_.Range(1, 100);
        // The limits are cumulative: codes 0 to 4 come up in 50, 12, 8, 22 and 8 of 100 rolls.
        person.throwhand = roll <= 50 ? 0 : roll <= 62 ? 1 : roll <= 70 ? 2 : roll <= 92 ? 3 : 4;
        person.hithand = person.throwhand >= 3 ? 3 : 0;  // left arms bat left
        return;
    }
    // Catchers and infielders other than first base throw right.
    const bool rightArmOnly = person.mainposition == C || (person.mainposition >= SB && person.mainposition <= SS);
    const int roll = rng_.Range(1, 100);
    // Codes 0, 1, 3, 4 and 5 come up in 63, 22, 8, 5 and 2 of 100 rolls.
    int hand = roll <= 63 ? 0 : roll <= 85 ? 1 : roll <= 93 ? 3 : roll <= 98 ? 4 : 5;
    // Swaps a code that throws left for one that throws right. A catcher who rolls 90 gets 3,
    // which becomes 1, and so throwhand 0 below.
    if (rightArmOnly && (hand == 3 || hand == 5)) hand = hand == 3 ? 1 : 4;
    person.hithand = hand;
    const bool throwsLeft = hand == 2 || hand == 3 || hand == 5;
    person.throwhand = throwsLeft ? 3 : 0;
}

// Per main position, which of the five batter statistics lean high.
std::array<int, 5> BatterLean(int position) {
    // The first three entries are contact, power and running, the order in which MakeBatterRecord
    // reads the statistics.
    switch (position) {
        case C: return {0, 2, -12, 10, 12};
        case FB: return {4, 12, -8, -2, -4};
        case SB: return {6, -6, 8, 8, 2};
        case TB: return {2, 8, -4, 4, 8};
        case SS: return {2, -4, 8, 12, 10};
        case LF: return {6, 6, 2, -2, 0};
        case CF: return {4, 0, 14, 8, 4};
        case RF: return {2, 6, 2, 2, 12};
        default: return {8, 14, -10, -20, -10};  // the designated hitter
    }
}

void Builder::MakeBatterStats(Card& card, int quality) {
    const auto lean = BatterLean(card.person->mainposition);
    for (int i = 0; i < 5; ++i) {
        // A CF of quality 80 gets 40 + 40 + 14 = 94 for running, give or take 6. The clamp keeps
        // extreme sums between 20 and 110.
        card.stats[static_cast<size_t>(i)] = Clamp(40 + quality / 2 + lean[static_cast<size_t>(i)] + rng_.Range(-6, 6), 20, 110);
    }
    // Slots 5 to 9 are the pitching statistics; a batter gets low values there.
    for (int i = 5; i < 10; ++i) card.stats[static_cast<size_t>(i)] = rng_.Range(8, 25);
}

void Builder::MakePitcherStats(Card& card, int quality) {
    const int position = card.person->mainposition;
    // Control, stuff, movement, physical, mental: starters last longer, closers hold their nerve.
    const std::array<int, 5> lean = position == SP ? std::array<int, 5>{4, 0, 2, 10, 0}
                                    : position == RP ? std::array<int, 5>{0, 6, 2, -6, 2}
                                                     : std::array<int, 5>{2, 10, 4, -10, 12};
    for (int i = 0; i < 5; ++i) {
        // Pitching statistics sit five slots after the batting ones. An SP of quality 90 gets 40 +
        // 45 + 10 = 95 for physical, give or take 6.
        card.stats[static_cast<size_t>(5 + i)] = Clamp(40 + quality / 2 + lean[static_cast<size_t>(i)] + rng_.Range(-6, 6), 20, 110);
    }
    for (int i = 0; i < 5; ++i) card.stats[static_cast<size_t>(i)] = rng_.Range(10, 30);
}

// Average velocity in km/h of each kind, by pitch id.
constexpr int KindVelocity[PitchKinds + 1] = {0, 146, 143, 127, 125, 116, 138, 130, 120, 105, 123, 100, 131, 123, 140, 132};

// Reads the control, stuff and movement in card.stats, so MakePitcherStats has to run before it.
void Builder::MakePitches(Card& card, int quality) {
    // The first pitch is id 1 or 2, and neither is in the list below, so a pitcher has exactly one
    // of the two.
    std::vector<int> kinds = {rng_.Chance(80) ? 1 : 2};
    const int count = rng_.Range(3, 5);
    // Breaking and off-speed pitches; the knuckleball is rare.
    constexpr int Others[] = {12, 5, 4, 6, 7, 15, 14, 3, 13, 8, 10, 11, 9};
    while (static_cast<int>(kinds.size()) < count) {
        const int kind = Others[static_cast<size_t>(rng_.Range(0, static_cast<int>(std::size(Others)) - 1))];
        if (kind == 9 && !rng_.Chance(20)) continue;
        // A kind already in the list is skipped and the loop draws again until count different
        // ones are found.
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    const int control = card.stats[5], stuff = card.stats[6], movement = card.stats[7];
    for (size_t slot = 0; slot < kinds.size(); ++slot) {
        Pitch pitch;
        pitch.id = kinds[slot];
        // The first pitch is the best known: the others fall off a little.
        const int drop = static_cast<int>(slot) * 3;
        pitch.control = Clamp(control - drop + rng_.Range(-5, 5), 20, 110);
        pitch.stuff = Clamp(stuff - drop + rng_.Range(-5, 5), 20, 110);
        pitch.movement = Clamp(movement - drop + rng_.Range(-5, 5), 20, 110);
        // Quality moves the speed only slightly: id 1 at quality 90 gives 146 + 40 / 8 = 151, give
        // or take 2. The integer division drops fractions, so quality 45 changes nothing.
        pitch.velocityAvg = KindVelocity[pitch.id] + (quality - 50) / 8 + rng_.Range(-2, 2);
        // The spread is at least 3 on both sides, so minimum, average and maximum stay in order.
        pitch.velocityMin = pitch.velocityAvg - rng_.Range(3, 6);
        pitch.velocityMax = pitch.velocityAvg + rng_.Range(3, 6);
        card.pitches.push_back(pitch);
    }
}

// Indices of PlayerBaseRecord.
enum Record {
    // The names are positions in card.record: 0 to 12 for batting, 13 to 25 for pitching. A name
    // inserted in the middle shifts every one after it.
    B_GAME, B_AB, B_AVG, B_HIT, B_HOMERUN, B_RBI, B_Runs, B_Balls, B_SB, B_SO, B_OBP, B_SLG, B_OPS,
    P_GAME, P_INNING, P_ERA, P_WIN, P_LOSE, P_HOLD, P_SAVE, P_HOMERUN, P_Runs, P_SO, P_Balls, P_AVG, P_WHIP
};

// Rounds halves away from zero: 0.28571 with 3 decimals becomes 286 / 1000 = 0.286.
double Round(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

// Draws the basic counts and derives the rates from them, so that the figures of one season agree
// with each other.
void Builder::MakeBatterRecord(Card& card) {
    auto& r = card.record;
    const int contact = card.stats[0], power = card.stats[1], running = card.stats[2];
    const int games = card.person->regular ? rng_.Range(112, 144) : rng_.Range(38, 92);
    // Even the lowest draw, 38 games at 1.8, leaves 68 at bats, so the divisions below never meet
    // zero.
    const int atBats = static_cast<int>(games * (card.person->regular ? rng_.Real(3.4, 3.9) : rng_.Real(1.8, 2.6)));
    // Contact 80 gives 0.180 + 0.128 = 0.308, shifted by at most 0.015.
    const double average = std::clamp(0.180 + contact * 0.0016 + rng_.Real(-0.015, 0.015), 0.190, 0.350);
    const int hits = static_cast<int>(std::lround(atBats * average));
    // Power 75 over 500 at bats gives 500 * 40 * 0.00075 = 15, give or take 2. Power below 35
    // makes the product negative, which max lifts to 0.
    const int homeRuns = std::max(0, static_cast<int>(std::lround(atBats * (power - 35) * 0.00075 + rng_.Range(-2, 2))));
    const int doubles = static_cast<int>(std::lround(hits * 0.18));
    const int triples = running > 75 ? rng_.Range(2, 7) : rng_.Range(0, 2);
    const int walks = static_cast<int>(std::lround(atBats * rng_.Real(0.06, 0.13)));
    r[B_GAME] = games;
    r[B_AB] = atBats;
    r[B_HIT] = hits;
    r[B_AVG] = Round(static_cast<double>(hits) / atBats, 3);
    r[B_HOMERUN] = homeRuns;
    r[B_RBI] = std::lround(homeRuns * 2.4 + hits * 0.27 + rng_.Range(0, 8));
    r[B_Runs] = std::lround(hits * 0.42 + homeRuns + running * 0.12);
    r[B_Balls] = walks;
    r[B_SB] = running > 75 ? rng_.Range(12, 38) : rng_.Range(0, 7);
    r[B_SO] = std::lround(atBats * rng_.Real(0.12, 0.24));
    r[B_OBP] = Round(static_cast<double>(hits + walks) / (atBats + walks), 3);
    // Total bases: each hit already counts one, so a double adds one more, a triple two and a home
    // run three.
    r[B_SLG] = Round(static_cast<double>(hits + doubles + 2 * triples + 3 * homeRuns) / atBats, 3);
    // Adds the rounded values, so the sum matches the two figures stored beside it.
    r[B_OPS] = Round(r[B_OBP] + r[B_SLG], 3);
}

void Builder::MakePitcherRecord(Card& card) {
    auto& r = card.record;
    const int position = card.person->mainposition;
    const int quality = (card.stats[5] + card.stats[6] + card.stats[7]) / 3;
    const int games = position == SP ? rng_.Range(22, 30) : rng_.Range(48, 70);
    // Counting outs keeps innings to whole thirds: 458 outs are 152.667 innings.
    const int outs = position == SP ? rng_.Range(360, 570) : rng_.Range(140, 225);  // innings in thirds
    const double innings = outs / 3.0;
    const double era = std::clamp(6.2 - quality * 0.045 + rng_.Real(-0.4, 0.4), 1.6, 6.5);
    // The drawn average only serves to find a whole number of runs, and the stored one is worked
    // out again from that. At 150 innings 3.05 gives 50.8, so 51 runs, and P_ERA becomes 51 * 9 /
    // 150 = 3.06.
    const int runs = static_cast<int>(std::lround(era * innings / 9.0));
    const int hits = static_cast<int>(std::lround(innings * rng_.Real(0.78, 1.08)));
    const int walks = static_cast<int>(std::lround(innings * rng_.Real(0.24, 0.44)));
    r[P_GAME] = games;
    r[P_INNING] = Round(innings, 3);  // decimal innings: 152.667 is 152 and two thirds
    r[P_ERA] = Round(runs * 9.0 / innings, 2);
    r[P_WIN] = position == SP ? rng_.Range(6, 17) : rng_.Range(1, 6);
    r[P_LOSE] = position == SP ? rng_.Range(4, 12) : rng_.Range(1, 5);
    r[P_HOLD] = position == RP ? rng_.Range(4, 26) : 0;
    r[P_SAVE] = position == CP ? rng_.Range(18, 40) : position == RP ? rng_.Range(0, 3) : 0;
    r[P_HOMERUN] = std::lround(innings * rng_.Real(0.05, 0.12));
    r[P_Runs] = runs;
    r[P_SO] = std::lround(innings * rng_.Real(0.62, 1.12));
    r[P_Balls] = walks;
    // Outs plus hits serve as the at bats faced: 140 hits and 450 outs give 140 / 590 = 0.237.
    r[P_AVG] = Round(hits / (outs + static_cast<double>(hits)), 3);
    r[P_WHIP] = Round((hits + walks) / innings, 2);
}

// Fitness ranges, lowest and highest, of the positions next to a main position; index 0 is C.
void Builder::MakeFitness(Card& card) {
    // The index is the distance from C, so the positions from C to CP must stay consecutive.
    auto set = [&](int position, int lo, int hi) { card.fitness[static_cast<size_t>(position - C)] = rng_.Range(lo, hi); };
    // A low base for every position; the later steps overwrite it, so their order decides what
    // remains.
    for (int position = C; position <= CP; ++position) set(position, 0, IsPitcherPosition(position) ? 0 : 15);
    switch (card.person->mainposition) {
        case C: set(FB, 40, 60); break;
        case FB: set(TB, 40, 60); set(LF, 30, 50); set(RF, 30, 50); break;
        case SB: set(SS, 60, 75); set(TB, 40, 55); break;
        case TB: set(FB, 50, 65); set(SS, 40, 55); break;
        case SS: set(SB, 65, 80); set(TB, 55, 70); break;
        case LF: set(RF, 60, 75); set(CF, 45, 60); set(FB, 30, 45); break;
        case CF: set(LF, 70, 85); set(RF, 70, 85); break;
        case RF: set(LF, 60, 75); set(CF, 45, 60); break;
        case DH: set(FB, 40, 60); set(LF, 30, 45); break;
        case SP: set(RP, 55, 70); set(CP, 40, 55); break;
        case RP: set(SP, 40, 60); set(CP, 60, 75); break;
        case CP: set(RP, 75, 85); set(SP, 20, 40); break;
        default: break;
    }
    if (IsPitcherPosition(card.person->mainposition)) {
        // Runs after the switch and holds a pitcher to 5 at most in the field.
        for (int position = C; position <= RF; ++position) set(position, 0, 5);
    }
    // Comes last so that nothing overwrites the main position. A DH is left out and is raised only
    // at FB and LF.
    if (card.person->mainposition != DH) set(card.person->mainposition, 85, 100);
}

void Builder::MakeReports(Card& card) {
    // Power hitters like the middle of the zone, contact hitters spread their swings.
    const bool power = card.stats[1] > card.stats[0];
    for (size_t zone = 0; zone < card.zoneWeights.size(); ++zone) {
        const bool middle = zone == 4 || zone == 3 || zone == 5 || zone == 1 || zone == 7;
        // A power hitter's middle zones end up between 8 and 22, all other zones between 4 and 12.
        card.zoneWeights[zone] = rng_.Range(4, 12) + (power && middle ? rng_.Range(4, 10) : 0);
    }
    for (int& weight : card.hitWeights) weight = rng_.Range(5, 30);
    // Control pitchers work the corners.
    const bool control = card.stats[5] >= card.stats[6];
    for (size_t course = 0; course < card.courseWeights.size(); ++course) {
        const bool corner = course == 0 || course == 2 || course == 6 || course == 8;
        // The first nine courses are the ones with corners; for a control pitcher those corners
        // reach 8 to 20, against 5 to 12 elsewhere among the nine.
        card.courseWeights[course] = course < 9 ? rng_.Range(5, 12) + (control && corner ? rng_.Range(3, 8) : 0)
                                                : rng_.Range(5, 15);
    }
    // Batters have no pitches and keep these zeros, as do a pitcher's unused slots.
    card.pitchWeights.fill(0);
    if (!card.pitches.empty()) {
        int left = 100;
        card.pitchWeights[0] = rng_.Range(35, 50);
        left -= card.pitchWeights[0];
        for (size_t slot = 1; slot < card.pitches.size(); ++slot) {
            // The last pitch takes what is left, so the weights add up to exactly 100. With three
            // pitches and 40 for the first, the second gets 60 / 2 = 30 plus a shift, say 32, and
            // the third the other 28.
            const int share = slot + 1 == card.pitches.size() ? left : left / static_cast<int>(card.pitches.size() - slot) + rng_.Range(-3, 3);
            card.pitchWeights[slot] = share;
            left -= share;
        }
    }
}

Card Builder::MakeCard(const Person& person, int cardTID, int kind, int year, int boost) {
    Card card;
    card.cardTID = cardTID;
    // The card keeps only a pointer, so the person must stay at the same address for as long as
    // the card is used.
    card.person = &person;
    card.kind = kind;
    card.year = year;
    card.teamTID = TeamTID(year, person.teamGroupTID);
    card.skin = rng_.Range(1, 6);
    card.photo = "photo_" + std::to_string(cardTID);
    // Only some players have a cheer song of their own.
    card.cheerSong = person.regular && rng_.Chance(60) ? "Sound/Cheer/cheer_" + std::to_string(person.playerNO) : "";
    const bool pitcher = IsPitcherPosition(person.mainposition);
    card.tendencyID = pitcher ? 201 : 101;
    card.live = year == SeasonYear;
    // Boosts stop at 100: a star of 95 with a boost of 14 counts as 100, not 109.
    const int quality = std::min(100, person.quality + boost);
    if (pitcher) {
        MakePitcherStats(card, quality);
        MakePitches(card, quality);
        MakePitcherRecord(card);
    } else {
        MakeBatterStats(card, quality);
        MakeBatterRecord(card);
    }
    MakeFitness(card);
    MakeReports(card);
    // Needs the finished statistics. An overall value of 70 on a card of kind 3 gives 700 + 100 =
    // 800.
    card.rating = OverallValue(card) * 10 + (kind - 1) * 50;
    card.ratingGap = (kind - 1) * 10;
    const int skillBase = pitcher ? 2001 : 1001;
    std::vector<int> skills;
    // Draws until all slots hold different skills. Only 20 ids are on offer, so more slots than
    // that would keep the loop running forever.
    while (skills.size() < card.skills.size()) {
        const int skill = skillBase + rng_.Range(0, 19);
        if (std::find(skills.begin(), skills.end(), skill) == skills.end()) skills.push_back(skill);
    }
    std::copy(skills.begin(), skills.end(), card.skills.begin());
    return card;
}

SampleSet Builder::Build() {
    SampleSet set;
    // All persons are in place before the first card takes a pointer to one. Adding persons later
    // could make the vector reallocate and leave those pointers dangling.
    set.persons.reserve(std::size(ClubGroups) * ClubSize);
    for (int group : ClubGroups) {
        std::set<int> numbers;
        for (int index = 0; index < ClubSize; ++index) {
            Person person;
            // The first player of group 2 gets player number 2001 and name id 310201.
            person.playerNO = group * 1000 + index + 1;
            person.nameID = 310000 + group * 100 + index + 1;
            person.teamGroupTID = group;
            person.mainposition = ClubSpots[index].position;
            person.regular = ClubSpots[index].regular;
            person.quality = person.regular ? rng_.Range(45, 95) : rng_.Range(30, 60);
            MakeName(person);
            MakeHands(person);
            do {
                person.backNO = rng_.Range(1, 99);
            } while (!numbers.insert(person.backNO).second);
            set.persons.push_back(std::move(person));
        }
    }
    for (int group : ClubGroups) {
        // Finds a club's first person, 26 for group 2. This holds only while the groups are
        // numbered from 1 without gaps, in the order they were added.
        const int first = (group - 1) * ClubSize;
        for (int index = 0; index < ClubSize; ++index) {
            const Person& person = set.persons[static_cast<size_t>(first + index)];
            const int kind = person.quality >= 85 ? 2 : 1;
            // Card numbers of group 1 run from 10001 to 10026. The extra cards below start at
            // 10100 and 10200, so none collide.
            set.cards.push_back(MakeCard(person, group * 10000 + index + 1, kind, SeasonYear, 0));
        }
        if (group == 3) continue;  // the computer's club has this season's cards only
        // A few stars of the user clubs have older cards as well: an MVP season and a legend.
        constexpr int Stars[] = {4, 15, 26};  // the cleanup hitter, the ace, the closer
        for (int index : Stars) {
            const Person& person = set.persons[static_cast<size_t>(first + index - 1)];
            set.cards.push_back(MakeCard(person, group * 10000 + 100 + index, 3, SeasonYear - 1, 8));
        }
        const Person& legend = set.persons[static_cast<size_t>(first + Stars[0] - 1)];
        // The same person as the first star, eight seasons back in 2015, with the highest kind and
        // the largest boost.
        set.cards.push_back(MakeCard(legend, group * 10000 + 200 + Stars[0], 4, SeasonYear - 8, 14));
    }
    return set;
}

}  // namespace

SampleSet BuildSampleSet(std::uint64_t seed) { return Builder(seed).Build(); }

// The five weights of each row add up to 1, so the overall value stays on the scale of the
// statistics. The rows are static, so the returned reference remains valid after the call.
const std::array<double, 5>& OverallWeights(int position) {
    static const std::array<double, 5> Catcher{0.25, 0.2, 0.05, 0.3, 0.2};
    static const std::array<double, 5> Corner{0.35, 0.35, 0.1, 0.1, 0.1};
    static const std::array<double, 5> Middle{0.3, 0.15, 0.2, 0.25, 0.1};
    static const std::array<double, 5> Outfield{0.3, 0.25, 0.2, 0.15, 0.1};
    static const std::array<double, 5> Hitter{0.45, 0.45, 0.1, 0.0, 0.0};
    static const std::array<double, 5> Starter{0.25, 0.25, 0.2, 0.1, 0.2};
    static const std::array<double, 5> Reliever{0.25, 0.3, 0.2, 0.15, 0.1};
    static const std::array<double, 5> Closer{0.2, 0.35, 0.2, 0.2, 0.05};
    static const std::array<double, 5> Even{0.2, 0.2, 0.2, 0.2, 0.2};
    switch (position) {
        case DH: return Hitter;
        case P: case SP: return Starter;
        case C: return Catcher;
        case FB: case TB: return Corner;
        case SB: case SS: return Middle;
        case LF: case CF: case RF: return Outfield;
        case RP: return Reliever;
        case CP: return Closer;
        default: return Even;
    }
}

int OverallValue(const Card& card) {
    const int position = card.person->mainposition;
    const auto& w = OverallWeights(position);
    const auto& s = card.stats;
    // Pitchers weigh mental fourth and physical fifth, the reverse of the statistics' order.
    const double sum = IsPitcherPosition(position) ? w[0] * s[5] + w[1] * s[6] + w[2] * s[7] + w[3] * s[9] + w[4] * s[8]
                                                   : w[0] * s[0] + w[1] * s[1] + w[2] * s[2] + w[3] * s[3] + w[4] * s[4];
    // Drops the fraction: a DH with contact 90, power 80 and running 50 gets 40.5 + 36 + 5 = 81.5,
    // stored as 81.
    return static_cast<int>(std::floor(sum));
}

}  // namespace GenPlayers
