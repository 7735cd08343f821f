/*
 * Keeps the resolver for asset references and a table from an asset's address to the text that
 * found it. The table holds weak pointers, so remembering a text does not keep its asset alive.
 */
#include "engine/serialize/AssetReferences.h"

#include "engine/asset/Asset.h"
#include "engine/asset/Resources.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Engine {

namespace {

struct Remembered {
    std::weak_ptr<Asset> asset;
    std::string text;
};

std::shared_ptr<Asset> FromResources(std::string_view kind, std::string_view name) {
    std::optional<AssetKind> k = AssetKindFromName(kind);
    return k ? Resources::Load(name, *k) : nullptr;
}

struct State {
    AssetResolver resolver = &FromResources;
    std::unordered_map<const Asset*, Remembered> texts;
    size_t sweepAt = 64;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

const AssetResolver& AssetReferences::DefaultResolver() { return Shared().resolver; }

void AssetReferences::SetDefaultResolver(AssetResolver resolver) { Shared().resolver = std::move(resolver); }

void AssetReferences::Remember(const std::shared_ptr<Asset>& asset, std::string text) {
    State& s = Shared();
    // Entries of freed assets stay until the table reaches sweepAt, which then becomes twice the
    // survivors but at least 64: 100 survivors put the next sweep at 200, 10 put it at 64. This
    // spreads the cost of a sweep over many inserts.
    if (s.texts.size() >= s.sweepAt) {
        std::erase_if(s.texts, [](const auto& entry) { return entry.second.asset.expired(); });
        s.sweepAt = std::max<size_t>(64, s.texts.size() * 2);
    }
    s.texts[asset.get()] = {asset, std::move(text)};
}

std::optional<std::string> AssetReferences::TextOf(const Asset& asset) {
    State& s = Shared();
    auto it = s.texts.find(&asset);
    // A freed asset's address may be reused by another one.
    if (it == s.texts.end() || it->second.asset.lock().get() != &asset) return std::nullopt;
    return it->second.text;
}

}  // namespace Engine
