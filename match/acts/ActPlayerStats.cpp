/*
 * Reads a match player's numbers for the acts and draws the computer pitcher's choices. The
 * getters go through the player or its card and give 0 when either is missing, so callers need no
 * null checks of their own. The two random functions look up a scouting report by the card's
 * playerTID, draw an index by weight, and fall back to a fixed choice when there is no report or
 * nothing is drawn.
 */
#include "match/acts/ActPlayerStats.h"

#include "base/values/WeightedDraw.h"
#include "club/card/PlayerBase.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "match/hub/MatchUtility.h"
#include "match/state/Player.h"
#include "match/state/PlayerAttribute.h"
#include "tables/card/PlayerReportPitcherTBL.h"

#include <vector>

namespace Match::ActPlayerStats {

namespace {

const PlayerBase* CardOf(const Player* player) { return player ? player->playerBase().get() : nullptr; }

}  // namespace

float Stat(const Player* player, PlayerStat stat) { return player ? player->GetStat(stat) : 0.0f; }

float CardStat(const Player* player, PlayerStat stat) {
    const PlayerBase* card = CardOf(player);
    return card ? static_cast<float>(card->GetStat(stat)) : 0.0f;
}

float PitchStat(const Player* player, int pitchTID, PitchStatType type) {
    const PlayerAttribute* attribute = player ? player->playerAttribute() : nullptr;
    return attribute ? attribute->GetPitchStat(pitchTID, type) : 0.0f;
}

int PitchTID(const Player* player, PitchType slot) {
    const PlayerBase* card = CardOf(player);
    // Max is the number of slots, not a slot, so it must not reach the card.
    if (!card || slot == PitchType::Max) return 0;
    const int tid = card->GetPitchTID(slot);
    // Negative ids become 0, so callers only have to test for a value above 0.
    return tid > 0 ? tid : 0;
}

int FirstPitchTID(const Player* player) {
    for (int i = 0; i < static_cast<int>(PitchType::Max); ++i) {
        const int tid = PitchTID(player, static_cast<PitchType>(i));
        if (tid > 0) return tid;
    }
    return 0;
}

int RandomPitchTID(const Player* player) {
    const PlayerBase* card = CardOf(player);
    const PlayerReportPitcherData* report = card ? PlayerReportPitcherTBL::GetData(card->playerTID()) : nullptr;
    if (report) {
        std::vector<int> weights;
        for (int i = 0; i < static_cast<int>(PitchType::Max); ++i) {
            const bool held = PitchTID(player, static_cast<PitchType>(i)) > 0;
            // An empty slot is kept with weight 0 instead of being skipped, so a position in the
            // list stays equal to the slot number. With pitches in slots 0 and 2 the list might be
            // 30, 0, 70, and a drawn index of 2 casts straight back to slot 2.
            weights.push_back(held ? report->pitchWeight[static_cast<std::size_t>(i)] : 0);
        }
        if (const auto slot = DrawWeighted(weights, [](int w) { return w; }))
            return PitchTID(player, static_cast<PitchType>(*slot));
    }
    return FirstPitchTID(player);
}

Engine::Vector2 RandomPitchPos(const Player* player, bool center) {
    // The middle cell also stays in force when the card or the report is missing or the draw gives
    // nothing.
    int cell = 4;
    if (!center) {
        const PlayerBase* card = CardOf(player);
        const PlayerReportPitcherData* report = card ? PlayerReportPitcherTBL::GetData(card->playerTID()) : nullptr;
        if (report) {
            // Course weights 1..9 are the cells 0..8.
            const std::vector<int> weights(report->courseWeight.begin() + 1, report->courseWeight.begin() + 10);
            if (const auto drawn = DrawWeighted(weights, [](int w) { return w; })) cell = static_cast<int>(*drawn);
        }
    }
    const Engine::Rect zone = MatchUtility::strikeZoneSize();
    const float w = zone.width / 3.0f;
    const float h = zone.height / 3.0f;
    // The column is the remainder and the row the quotient, with rows counted down from the upper
    // edge. Cell 5 is column 2, row 1: in a zone 0.6 wide and 0.9 high the point lies 0.4 to 0.6
    // from the left edge and 0.3 to 0.6 below the top.
    const float left = zone.xMin() + static_cast<float>(cell % 3) * w;
    const float top = zone.yMax() - static_cast<float>(cell / 3) * h;
    return {Engine::Random::Range(left, left + w), Engine::Random::Range(top - h, top)};
}

bool IsLeftBatter(const Player* player) {
    const PlayerBase* card = CardOf(player);
    return card && MatchUtility::IsLeftHand(false, card->playerHand());
}

int CardTID(const Player* player) { return player ? player->cardTID() : 0; }

}  // namespace Match::ActPlayerStats
