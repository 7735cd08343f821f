/*
 * Builds a player's whole parts tree from one source by walking a fixed table of steps and handing
 * each to the builder for its kind. Those builders resolve part TIDs through the source or the
 * analyst, and every object comes from one function that calls the current maker, attaches the
 * result to the target and hides it. The maker is the only shared state, so replacing it affects
 * builds that start afterwards. Composite parts wrap their variants in nodes of their own, which
 * the top list does not hold directly.
 */
#include "appearance/PartsBuilder.h"

#include "appearance/PartsSource.h"
#include "appearance/ResourceBuilder.h"
#include "base/Format.h"
#include "base/scene/GameObjectUtil.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

#include <array>
#include <utility>

using Builder = PlayerParts::Builder;

namespace {

Builder::PartsItemMaker DefaultMaker() {
    return [](Engine::GameObject* target, int tid, const PlayerParts::PartsSource& src) {
        return ResourceBuilder::BuildPartsItem(target, tid, src);
    };
}

// The maker lives in a function-local static, so it is created on first use, whatever the order in
// which other static objects start. Callers get a reference, which lets the setter below swap it
// in place.
Builder::PartsItemMaker& Maker() {
    static Builder::PartsItemMaker maker = DefaultMaker();
    return maker;
}

// Both arrays list the glove roles in the same order, so a given index means the same role on
// either hand. Keep them in step: the hand node receives its gloves by position.
constexpr std::array<partsType, 7> GlovesL = {partsType::glove_batter_L,  partsType::glove_runner_L,
                                              partsType::glove_pitcher_L, partsType::glove_1stbase_L,
                                              partsType::glove_infield_L, partsType::glove_outfield_L,
                                              partsType::catcher_glove_L};
constexpr std::array<partsType, 7> GlovesR = {partsType::glove_batter_R,  partsType::glove_runner_R,
                                              partsType::glove_pitcher_R, partsType::glove_1stbase_R,
                                              partsType::glove_infield_R, partsType::glove_outfield_R,
                                              partsType::catcher_glove_R};

// Picks the builder function for a step. Base parts are a single object, while the other three
// kinds also carry variants or attached pieces.
enum class Kind { Base, Pants, Hand, Helmet };
struct Step {
    partsType type;
    Kind kind;
};
// The order here is the order in which objects are attached and nodes enter the list. Gloves and
// foot guards have no step because the hand and pants builders make them; adding them here would
// build them twice.
constexpr std::array<Step, 24> BuildOrder = {{
    {partsType::face, Kind::Base},
    {partsType::hair, Kind::Base},
    {partsType::beard, Kind::Base},
    {partsType::goggle, Kind::Base},
    {partsType::neck, Kind::Base},
    {partsType::neckless, Kind::Base},
    {partsType::jersey, Kind::Base},
    {partsType::pants, Kind::Pants},
    {partsType::arm_L, Kind::Base},
    {partsType::arm_R, Kind::Base},
    {partsType::hand_L, Kind::Hand},
    {partsType::hand_R, Kind::Hand},
    {partsType::spike, Kind::Base},
    {partsType::helmet, Kind::Helmet},
    {partsType::bat_L, Kind::Base},
    {partsType::bat_R, Kind::Base},
    {partsType::arm_band_L, Kind::Base},
    {partsType::arm_band_R, Kind::Base},
    {partsType::elbow_guard_L, Kind::Base},
    {partsType::elbow_guard_R, Kind::Base},
    {partsType::cap, Kind::Base},
    {partsType::catcher_helmet, Kind::Base},
    {partsType::catcher_chest_guard, Kind::Base},
    {partsType::catcher_foot_guard, Kind::Base},
}};

// A variant node of a composite, or null when its object was not made.
std::unique_ptr<PlayerParts::PartsBase> Variant(Engine::GameObject* target, const PlayerParts::PartsSource& src,
                                                partsType type, int tid) {
    // The object is made first, so a TID of 0 or a maker that returns null gives no node at all,
    // rather than a node around a null object.
    Engine::GameObject* go = Builder::BuildPartsObject(target, src, tid);
    return go ? std::make_unique<PlayerParts::PartsBase>(type, tid, go) : nullptr;
}

}  // namespace

// An empty maker is swapped for the default before it is stored, since calling an empty
// std::function would throw. Passing the returned maker back in later restores the earlier
// behaviour.
Builder::PartsItemMaker Builder::SetPartsItemMaker(PartsItemMaker maker) {
    PartsItemMaker previous = std::exchange(Maker(), maker ? std::move(maker) : DefaultMaker());
    return previous;
}

// Returns null for a null target or an invalid source. Otherwise the result is a list, even if no
// part could be made.
std::unique_ptr<PlayerParts::IParts> Builder::Build(Engine::GameObject* target, const PartsSource& src) {
    if (!target || !src.isValid()) return nullptr;
    auto list = std::make_unique<PartsList>(25);
    for (const Step& step : BuildOrder) {
        std::unique_ptr<PartsBase> node;
        switch (step.kind) {
            case Kind::Base: node = BuildBaseParts(target, src, step.type); break;
            case Kind::Pants: node = BuildPantsParts(target, src, step.type); break;
            case Kind::Hand: node = BuildHandParts(target, src, step.type); break;
            case Kind::Helmet: node = BuildHelmetParts(target, src, step.type); break;
        }
        // Parts that could not be made are left out, so a position in the list does not identify a
        // part; a player without a beard shifts everything after it by one.
        if (node) list->Add(std::move(node));
    }
    return list;
}

std::unique_ptr<PlayerParts::IParts> Builder::Build(Engine::GameObject* target, int playerTID, int playerCardTID,
                                                    int teamPartsTID) {
    return Build(target, PartsSource(playerTID, playerCardTID, teamPartsTID));
}

// The single route by which part objects are made. A TID of 0 or below means no part and returns
// null without calling the maker, and a null from the maker is passed on, so callers must check
// the result.
Engine::GameObject* Builder::BuildPartsObject(Engine::GameObject* target, const PartsSource& src, int tid) {
    if (tid <= 0) return nullptr;
    Engine::GameObject* go = Maker()(target, tid, src);
    if (!go) return nullptr;
    GameObjectUtil::AttachObject(target, go);
    // Each part starts hidden because alternatives for the same place, such as the pants variants,
    // are all built under one target.
    go->SetActive(false);
    return go;
}

// Also serves the composite builders for gloves and foot guards. Null is a normal result here and
// is not logged.
std::unique_ptr<PlayerParts::PartsBase> Builder::BuildBaseParts(Engine::GameObject* target, const PartsSource& src,
                                                                partsType type) {
    const int tid = src.GetPartsID(type);
    return Variant(target, src, type, tid);
}

// Unlike the pants and helmet builders, this one gives up when its main object is missing: it logs
// an error and returns null before any glove is made.
std::unique_ptr<PlayerParts::PartsBase> Builder::BuildHandParts(Engine::GameObject* target, const PartsSource& src,
                                                                partsType type) {
    if (type != partsType::hand_L && type != partsType::hand_R) {
        Engine::Debug::LogError(Text::Format("[PARTS] Hand parts type error! : {0}", type));
        return nullptr;
    }
    const int tid = Analyst::GetPartsID(type, src);
    Engine::GameObject* hand = BuildPartsObject(target, src, tid);
    if (!hand) {
        Engine::Debug::LogError(Text::Format("[PARTS] Hand parts build failed! : {0}, {1}", type, tid));
        return nullptr;
    }
    std::vector<std::unique_ptr<PartsBase>> gloves;
    gloves.reserve(GlovesL.size());
    // Gloves that were not made are still pushed as null, so the vector keeps its full length and
    // each index keeps its role. If only the fourth glove exists, it stays at index 3.
    for (partsType glove : type == partsType::hand_L ? GlovesL : GlovesR)
        gloves.push_back(BuildBaseParts(target, src, glove));
    return std::make_unique<OverrapParts>(type, tid, hand, std::move(gloves));
}

// The node is returned even when the main object or some variants are null, so the pants node must
// cope with missing pieces. The TID kept on the node is that of the main pants, while each variant
// carries its own.
std::unique_ptr<PlayerParts::PartsBase> Builder::BuildPantsParts(Engine::GameObject* target, const PartsSource& src,
                                                                 partsType type) {
    if (type != partsType::pants) {
        Engine::Debug::LogError(Text::Format("[PARTS] Pants parts type error! : {0}", type));
        return nullptr;
    }
    const int tid = Analyst::GetPartsID(partsType::pants, src);
    Engine::GameObject* pants = BuildPartsObject(target, src, tid);
    auto off = Variant(target, src, partsType::pants, Analyst::GetPantsPartsID(pantsVar::off, src));
    auto left = Variant(target, src, partsType::pants, Analyst::GetPantsPartsID(pantsVar::left, src));
    auto right = Variant(target, src, partsType::pants, Analyst::GetPantsPartsID(pantsVar::right, src));
    // Foot guards are separate part types looked up through the source, not pants variants, yet
    // the pants node owns them.
    auto guardL = BuildBaseParts(target, src, partsType::foot_guard_L);
    auto guardR = BuildBaseParts(target, src, partsType::foot_guard_R);
    return std::make_unique<PantsParts>(partsType::pants, tid, pants, std::move(off), std::move(left),
                                        std::move(right), std::move(guardL), std::move(guardR));
}

// Works like the pants builder: a missing helmet or side variant is passed on as null and the node
// is still returned.
std::unique_ptr<PlayerParts::PartsBase> Builder::BuildHelmetParts(Engine::GameObject* target, const PartsSource& src,
                                                                  partsType type) {
    if (type != partsType::helmet) {
        Engine::Debug::LogError(Text::Format("[PARTS] Helmet parts type error! : {0}", type));
        return nullptr;
    }
    const int tid = Analyst::GetPartsID(partsType::helmet, src);
    Engine::GameObject* helmet = BuildPartsObject(target, src, tid);
    auto left = Variant(target, src, partsType::helmet, Analyst::GetHelmetPartsID(helmetVar::left, src));
    auto right = Variant(target, src, partsType::helmet, Analyst::GetHelmetPartsID(helmetVar::right, src));
    return std::make_unique<HelmetParts>(partsType::helmet, tid, helmet, std::move(left), std::move(right));
}
