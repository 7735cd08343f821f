/*
 * Answers which part id a player wears for a parts type, from the player's parts row, the team's
 * parts row and, if given, the card's equipment. The constructors look up the rows first, because
 * the player values and the body type may be taken from them. PartsSource::GetPartsID settles
 * arms, helmet and cap itself, takes other types from SharedRule and lets getStuffID replace some
 * of those ids. Analyst works from the same rows without equipment and offers helmets and pants by
 * variant. An id of -1 means that there is none.
 */
#include "appearance/PartsSource.h"

#include "appearance/PlayerScaleTBL.h"
#include "appearance/TeamPartsTBL.h"
#include "base/Format.h"
#include "engine/log/Debug.h"
#include "tables/card/PlayerTBL.h"
#include "tables/parts/PlayerPartsTBL.h"

using PartsSource = PlayerParts::PartsSource;
using CardInfo = PlayerParts::CardInfo;

namespace {

int Prio(int first, int second) { return PartsSource::PriorityPartsID(first, second); }

// The rule of every type whose id is the same with or without equipment, before the override;
// nullopt for the types whose rule differs between the source and the analyst.
std::optional<int> SharedRule(const PartsSource& s, partsType type) {
    const PlayerPartsData& p = *s.player;
    const TeamPartsData& t = *s.team;
    const TeamPartsUniform* u = s.uniformOfBody();
    switch (type) {
        case partsType::face: return p.common.face;
        case partsType::hair: return p.common.hair;
        case partsType::beard: return p.common.beard;
        case partsType::neck: return p.common.neck;
        case partsType::goggle: return p.common.goggle;
        case partsType::neckless: return p.common.neckless;
        case partsType::jersey: return u ? u->upperBody : -1;
        // Only the over_socks type has an id here. The normal type depends on the foot guard, so
        // GetPantsID and Analyst::GetPantsPartsID choose it.
        case partsType::pants: return p.type_pants == pantsType::over_socks && u ? u->lowerSocks : -1;
        case partsType::hand_L: return p.common.handL;
        case partsType::hand_R: return p.common.handR;
        case partsType::spike: return Prio(p.common.spike, t.common.spike);
        case partsType::bat_L: return Prio(p.batter.batL, t.batter.batL);
        case partsType::bat_R: return Prio(p.batter.batR, t.batter.batR);
        case partsType::arm_band_L: return p.batter.armGuardL;
        case partsType::arm_band_R: return p.batter.armGuardR;
        case partsType::elbow_guard_L: return p.batter.elbowGuardL;
        case partsType::elbow_guard_R: return p.batter.elbowGuardR;
        case partsType::foot_guard_L: return p.batter.footGuardL;
        case partsType::foot_guard_R: return p.batter.footGuardR;
        case partsType::glove_batter_L: return p.batter.batGloveL;
        case partsType::glove_batter_R: return p.batter.batGloveR;
        case partsType::glove_runner_L: return p.runner.runnerGloveL;
        case partsType::glove_runner_R: return p.runner.runnerGloveR;
        case partsType::glove_pitcher_L: return Prio(p.defense.pitcherGloveL, t.defense.pitcherGloveL);
        case partsType::glove_pitcher_R: return Prio(p.defense.pitcherGloveR, t.defense.pitcherGloveR);
        case partsType::glove_1stbase_L: return Prio(p.defense.fbGloveL, t.defense.fbGloveL);
        case partsType::glove_1stbase_R: return Prio(p.defense.fbGloveR, t.defense.fbGloveR);
        case partsType::glove_infield_L: return Prio(p.defense.infieldGloveL, t.defense.infieldGloveL);
        case partsType::glove_infield_R: return Prio(p.defense.infieldGloveR, t.defense.infieldGloveR);
        case partsType::glove_outfield_L: return Prio(p.defense.outfieldGloveL, t.defense.outfieldGloveL);
        case partsType::glove_outfield_R: return Prio(p.defense.outfieldGloveR, t.defense.outfieldGloveR);
        case partsType::catcher_helmet: return Prio(p.catcher.catcherHelmet, t.catcher.catcherHelmet);
        case partsType::catcher_chest_guard: return Prio(p.catcher.catcherBody, t.catcher.catcherBody);
        case partsType::catcher_foot_guard: return Prio(p.catcher.catcherGuard, t.catcher.catcherGuard);
        case partsType::catcher_glove_L: return Prio(p.catcher.catcherGloveL, t.catcher.catcherGloveL);
        case partsType::catcher_glove_R: return Prio(p.catcher.catcherGloveR, t.catcher.catcherGloveR);
        default: return std::nullopt;
    }
}

int NoRule(partsType type) {
    Engine::Debug::LogError(Text::Format("[ERROR] parts type : {0}", type));
    return -1;
}

// The types whose id may be replaced by the card's equipment, with the side they are asked for.
std::optional<bool> EquipSide(partsType type) {
    switch (type) {
        case partsType::goggle:
        case partsType::neckless:
        case partsType::spike: return false;  // the side comes from the card's hand
        case partsType::bat_L:
        case partsType::elbow_guard_L:
        case partsType::glove_batter_L:
        case partsType::glove_pitcher_L: return true;
        case partsType::bat_R:
        case partsType::elbow_guard_R:
        case partsType::glove_batter_R:
        case partsType::glove_pitcher_R: return false;
        default: return std::nullopt;
    }
}

}  // namespace

const StuffData* CardInfo::GetStuffSlotByKind(StuffKind kind) const {
    // The first slot of a kind counts if there are several. The returned pointer leads into this
    // card's own slots and is good no longer than they are.
    for (const StuffData& slot : stuffSlots) {
        if (slot.kind == kind) return &slot;
    }
    return nullptr;
}

PartsSource::PartsSource(const CardInfo& pb, int teamPartsTID) : playerBase(pb) {
    LookUp(pb.playerTID, teamPartsTID);
    TakePlayerValues();
    TakeBody(pb.playerTID);
}

// Two keys: the card's picks the table rows, the player's is tried first for the scale row that
// decides the body.
PartsSource::PartsSource(int playerTID, int playerCardTID, int teamPartsTID) {
    LookUp(playerCardTID, teamPartsTID);
    TakePlayerValues();
    TakeBody(playerTID);
}

PartsSource::PartsSource(int playerTID, int teamPartsTID) {
    LookUp(playerTID, teamPartsTID);
    TakePlayerValues();
    TakeBody(playerTID);
}

// Body, skin, number and name come from the caller, so only the rows are looked up;
// TakePlayerValues and TakeBody would overwrite them.
PartsSource::PartsSource(int playerCardTID, int teamPartsTID, bodyType body, int skin, std::string playerNo,
                         std::string playerName)
    : body(body), skin(skin), playerNo(std::move(playerNo)), playerName(std::move(playerName)) {
    LookUp(playerCardTID, teamPartsTID);
}

void PartsSource::LookUp(int cardTID, int teamPartsTID) {
    playerData = PlayerTBL::GetData(cardTID);
    player = PlayerPartsTBL::GetData(cardTID);
    team = TeamPartsTBL::GetData(teamPartsTID);
}

void PartsSource::TakePlayerValues() {
    if (!playerData) return;  // skin -1, empty number and name
    skin = playerData->skin;
    playerNo = Text::Format("{0}", playerData->backNO);
    playerName = playerData->uniformBackName();
}

// Tries the scale row under the given key, then the one named by the player's parts row, then
// falls back to normal. The second step reads player, so LookUp must have run before.
void PartsSource::TakeBody(int scaleKey) {
    const PlayerScaleData* scale = PlayerScaleTBL::GetData(scaleKey);
    if (!scale && player) scale = PlayerScaleTBL::GetData(player->scaleTID);
    body = scale ? scale->type : bodyType::normal;
}

// The body type serves as an index into the team's uniforms. With no team, or a body outside the
// list, callers get null and turn it into -1.
const TeamPartsUniform* PartsSource::uniformOfBody() const {
    const int b = static_cast<int>(body);
    if (!team || b < 0 || b >= static_cast<int>(team->uniform.size())) return nullptr;
    return &team->uniform[static_cast<size_t>(b)];
}

bool PartsSource::isLeftHand() const { return playerData && playerData->IsLeftHand(); }

// The player's own arm wins if its id is 1 or more; otherwise the team's arm for this body, arm
// type and side is used. An own id of 12 gives 12, an own id of 0 the team's.
int PartsSource::ArmID(bool left) const {
    const int own = player->common.getArm(static_cast<int>(player->type_arm), left);
    if (own >= 1) return own;
    return team->common.getArm(static_cast<int>(body), static_cast<int>(player->type_arm), left);
}

int PartsSource::HelmetID() const {
    const TeamPartsBatter& b = team->batter;
    switch (player->type_helmet) {
        case helmetType::normal: return isLeftHand() ? b.helmetNormalL : b.helmetNormalR;
        case helmetType::faceGuard: return isLeftHand() ? b.helmetGuardL : b.helmetGuardR;
        case helmetType::both: return b.helmetBoth;
        default: return -1;
    }
}

int PartsSource::CapID() const {
    switch (player->type_cap) {
        case capType::normal: return team->defense.capNormal;
        case capType::snapback: return team->defense.capSnapback;
        default: return -1;
    }
}

int PartsSource::GetPartsID(partsType type) const {
    if (!isValid()) return -1;
    // These types are settled first because SharedRule has no case for them and NoRule would log
    // an error.
    if (type == partsType::arm_L || type == partsType::arm_R) return ArmID(type == partsType::arm_L);
    if (type == partsType::helmet) return HelmetID();
    if (type == partsType::cap) return CapID();
    const std::optional<int> id = SharedRule(*this, type);
    if (!id) return NoRule(type);
    const std::optional<bool> side = EquipSide(type);
    // This tests whether a side was given, not whether it is left: bat_R holds false and still
    // goes through the equipment.
    return side ? getStuffID(*id, type, *side) : *id;
}

// Equipment depends on the role: a pitcher's card can replace goggles, necklace, spikes and
// pitcher glove, any other card goggles, spikes, bat, elbow guard and batting glove. Other types
// return the table id before a slot is searched, so a pitcher's bat_L stays as it was.
int PartsSource::getStuffID(int partsID, partsType type, bool bLeft) const {
    if (!playerBase) return partsID;
    const CardInfo& card = *playerBase;
    StuffKind kind = StuffKind::None;
    // Left and right types keep the side they were asked for, while goggles and spikes take it
    // from the card's hand: throwing for pitchers, hitting for the others.
    bool side = bLeft;
    if (card.isPitcher) {
        switch (type) {
            case partsType::goggle:
                kind = StuffKind::PitcherGoggles;
                side = card.isLeftThrowHand;
                break;
            case partsType::neckless:
                kind = StuffKind::PitcherNecklace;
                // The necklace is asked for as left whatever the hand, in place of the false from
                // EquipSide.
                side = true;
                break;
            case partsType::spike:
                kind = StuffKind::PitcherSpikes;
                side = card.isLeftThrowHand;
                break;
            case partsType::glove_pitcher_L:
            case partsType::glove_pitcher_R: kind = StuffKind::PitcherGlove; break;
            default: return partsID;
        }
    } else {
        switch (type) {
            case partsType::goggle:
                kind = StuffKind::BatterGoggles;
                side = card.isLeftHit;
                break;
            case partsType::spike:
                kind = StuffKind::BatterSpikes;
                side = card.isLeftHit;
                break;
            case partsType::bat_L:
            case partsType::bat_R: kind = StuffKind::Bat; break;
            case partsType::elbow_guard_L:
            case partsType::elbow_guard_R: kind = StuffKind::BatterGuard; break;
            case partsType::glove_batter_L:
            case partsType::glove_batter_R: kind = StuffKind::BatterGlove; break;
            default: return partsID;
        }
    }
    const StuffData* slot = card.GetStuffSlotByKind(kind);
    // The piece's id stands even when it is 0 or less: then no part of that type is built.
    return slot ? slot->getPartsID(side) : partsID;
}

// A footGuard of 0 or less counts as no guard and gives lowerNormal; otherwise the side is
// opposite to the hand, so a left-handed player gets lowerGuardR. With over_socks the guard makes
// no difference.
int PartsSource::GetPantsID(int footGuard) const {
    if (!isValid()) return -1;
    if (player->type_pants == pantsType::over_socks) return GetPartsID(partsType::pants);
    const TeamPartsUniform* u = uniformOfBody();
    if (!u) return -1;
    if (footGuard <= 0) return u->lowerNormal;
    return isLeftHand() ? u->lowerGuardR : u->lowerGuardL;
}

// Has to equal the key under which PartsRTTxResc::Build caches the texture, hence the unspaced
// name and the full font reference. The result is nullopt when the team shows no name or the name
// is empty.
std::optional<std::string> PartsSource::backName() const {
    if (!team || !team->useBackName || playerName.empty()) return std::nullopt;
    return Text::Format("{0}+{1}", playerName, team->nameFont);
}

// Unlike the front number, this one depends on no team switch, just as PartsRTTxNumberSRCs lists
// back numbers without asking for one.
std::optional<std::string> PartsSource::backNumber() const {
    if (!team || playerNo.empty()) return std::nullopt;
    return Text::Format("{0}+{1}", playerNo, team->backNumberFont);
}

std::optional<std::string> PartsSource::frontNumber() const {
    if (!team || !team->useFrontNumber || playerNo.empty()) return std::nullopt;
    return Text::Format("{0}+{1}", playerNo, team->frontNumberFont);
}

std::string PartsSource::ToString() const {
    const std::string playerTID = player ? Text::Format("{0}", player->TID) : "null";
    const std::string teamTID = team ? Text::Format("{0}", team->TID) : "null";
    return Text::Format("{0}, {1}, {2}, {3}, {4}, {5}", playerTID, teamTID, body, skin, playerNo, playerName);
}

int PlayerParts::Analyst::GetPartsID(partsType type, const PartsSource& src) {
    if (!src.isValid()) return -1;
    switch (type) {
        case partsType::arm_L:
        case partsType::arm_R:
        case partsType::cap: return src.GetPartsID(type);  // these never take equipment
        // Only the both type has a single helmet id; for normal and faceGuard, GetHelmetPartsID
        // gives one per variant.
        case partsType::helmet: return src.player->type_helmet == helmetType::both ? src.team->batter.helmetBoth : -1;
        default: break;
    }
    const std::optional<int> id = SharedRule(src, type);
    return id ? *id : NoRule(type);
}

// The variants cross the field names: left takes the R helmet and right the L one. Other variants
// give -1, and so does the both type, which GetPartsID answers.
int PlayerParts::Analyst::GetHelmetPartsID(helmetVar var, const PartsSource& src) {
    if (!src.isValid()) return -1;
    const TeamPartsBatter& b = src.team->batter;
    switch (src.player->type_helmet) {
        case helmetType::normal:
            if (var == helmetVar::left) return b.helmetNormalR;
            return var == helmetVar::right ? b.helmetNormalL : -1;
        case helmetType::faceGuard:
            if (var == helmetVar::left) return b.helmetGuardR;
            return var == helmetVar::right ? b.helmetGuardL : -1;
        default: return -1;
    }
}

// Here the variants match the field names, left with lowerGuardL. Only the normal type is handled,
// as over_socks has the one id that GetPartsID returns for pants.
int PlayerParts::Analyst::GetPantsPartsID(pantsVar var, const PartsSource& src) {
    if (!src.isValid() || src.player->type_pants != pantsType::normal) return -1;
    const TeamPartsUniform* u = src.uniformOfBody();
    if (!u) return -1;
    switch (var) {
        case pantsVar::off: return u->lowerNormal;
        case pantsVar::left: return u->lowerGuardL;
        case pantsVar::right: return u->lowerGuardR;
        default: return -1;
    }
}
