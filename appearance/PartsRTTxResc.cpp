/*
 * Renders listed texts into textures and caches them in the texture table, a limited number per
 * call. Setup has to succeed first, since it makes the builder copy; Build is then called
 * repeatedly with the same source and goes on from the stored index, and Remove destroys the
 * builder and forgets the source. The source classes collect their names or numbers from the card
 * and team tables in their constructors, so Build needs only the finished source.
 */
#include "appearance/PartsRTTxResc.h"

#include "appearance/ResourceBuilder.h"
#include "appearance/SafeCacheLoad.h"
#include "appearance/TeamPartsTBL.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/text/TextSpacing.h"
#include "base/text/Utf16.h"
#include "club/card/PlayerBase.h"
#include "club/roster/TeamInfo.h"
#include "engine/asset/PrefabAsset.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/serialize/Prefab.h"
#include "tables/card/PlayerTBL.h"

using PartsRTTxResc = ResourceCaching::PartsRTTxResc;
using Vesk::Models::Resource;

// PartsSource::backName, backNumber and frontNumber put their keys together in this same form, so
// a change here must be made there too or the keys no longer match. Number 7 with the font
// reference "F/A" gives "7+F/A".
std::string PartsRTTxResc::TextureKey(std::string_view text, std::string_view fontName) {
    return Text::Format("{0}+{1}", text, fontName);
}

bool PartsRTTxResc::Setup(std::string_view folder, std::string_view file) {
    // A second set-up replaces the builder instead of leaving the first one in the scene.
    if (_objBuilder) Engine::Object::DestroyImmediate(_objBuilder->gameObject());
    _objBuilder = {};
    const std::string key(file);
    auto prefab = SafeCacheLoad<Engine::PrefabAsset>(Resource::ModelTable(), key, folder, file);
    if (!prefab) return false;
    Engine::GameObject* copy = Engine::Prefab::Instantiate(*prefab);
    if (!copy) return false;
    auto* builder = copy->GetComponent<Vesk::RenderTextureBuilder>();
    if (!builder) {
        Resource::ModelTable().Remove(key);
        Engine::Object::DestroyImmediate(copy);
        return false;
    }
    _objBuilder = Engine::Ref<Vesk::RenderTextureBuilder>(builder);
    _keyBuilder = key;
    copy->SetActive(true);
    return true;
}

// True means only that there is a source and a builder, not that the list is done. With five texts
// and a buildCount of 2, three calls take texts 0-1, 2-3 and 4; later calls render nothing and
// still return true.
bool PartsRTTxResc::Build(const ISources* source, int buildCount) {
    // The position belongs to the source's address: a different source, or null, starts again at
    // the first text, so passing two sources in turn restarts both every time.
    if (source != _buildSrc) {
        _buildSrc = source;
        _buildIndex = 0;
    }
    Vesk::RenderTextureBuilder* builder = _objBuilder.get();
    if (!source || !builder) return false;
    const std::shared_ptr<Engine::Font> font = source->font();
    const std::vector<std::string>* list = source->list();
    while (list && _buildIndex < source->count() && buildCount > 0) {
        const std::string& text = (*list)[static_cast<size_t>(_buildIndex)];
        // Advanced before anything can be skipped or fail: a text whose texture comes back null is
        // passed over, not tried again on the next call.
        ++_buildIndex;
        --buildCount;
        // The key takes the text as listed, not as drawn, because PartsSource builds its keys from
        // the unspaced name.
        const std::string key = TextureKey(text, source->fontName());
        if (Resource::TextureTable().ContainsKey(key)) continue;
        const std::string drawn = source->Convert(text);
        // Measured on the converted text, so inserted spaces count: 6 units are drawn at 1.0, 7 at
        // 0.8.
        const float scale = Text::Utf16Length(drawn) >= 7 ? 0.8f : 1.0f;
        if (auto texture = builder->Build(drawn, scale, scale, scale, font)) {
            Resource::TextureTable().Add(key, std::move(texture), false);
        }
    }
    builder->gameObject()->SetActive(false);
    return true;
}

void PartsRTTxResc::Remove() {
    // With the source forgotten, the next Build sees a change and starts from index 0, even for
    // the same source.
    _buildSrc = nullptr;
    if (!_keyBuilder.empty()) {
        Resource::ModelTable().Remove(_keyBuilder);
        _keyBuilder.clear();
    }
    if (Vesk::RenderTextureBuilder* builder = _objBuilder.get()) Engine::Object::DestroyImmediate(builder->gameObject());
    _objBuilder = {};
}

// Creates the list, so the constructors call it before their first push_back. One that returns
// earlier leaves list() null and count() 0, and Build then has nothing to render.
void PartsRTTxResc::Source::UseFont(const std::string& reference, size_t capacity) {
    fontName_ = reference;
    font_ = LoadPartsRTTxFont(ResourceBuilder::RescPath(reference).value_or(std::string()),
                              ResourceBuilder::RescName(reference).value_or(std::string()));
    // The builder would draw these texts in its own font without a word.
    if (!font_) Vesk::Log::Error(Tag, "font find failed! : '{0}', the texts fall back to the default font", reference);
    list_.emplace();
    list_->reserve(capacity);
}

namespace {

const TeamPartsData* TeamRow(int teamPartsTID) { return TeamPartsTBL::GetData(teamPartsTID); }

const PlayerData* CardRow(int cardTID) { return PlayerTBL::GetData(cardTID); }

std::string NumberText(const PlayerData& row) { return Text::Format("{0}", row.backNO); }

const std::string& NumberFont(const TeamPartsData& team, bool back) {
    return back ? team.backNumberFont : team.frontNumberFont;
}

}  // namespace

PartsRTTxNameSRCs::PartsRTTxNameSRCs(int cardTID, int teamPartsTID) {
    const TeamPartsData* team = TeamRow(teamPartsTID);
    if (!team || !team->useBackName) return;
    UseFont(team->nameFont, 1);
    if (const PlayerData* row = CardRow(cardTID)) list_->push_back(row->uniformBackName());
}

PartsRTTxNameSRCs::PartsRTTxNameSRCs(const Match::TeamInfo* info) {
    if (!info) return;
    const TeamPartsData* team = TeamRow(info->uniformTID());
    if (!team || !team->useBackName) return;
    UseFont(team->nameFont, info->players.size());
    for (const auto& card : info->players) {
        if (!card) continue;
        if (const PlayerData* row = CardRow(card->playerTID())) list_->push_back(row->uniformBackName());
    }
}

std::string PartsRTTxNameSRCs::Convert(std::string_view text) const { return Text::SpaceShortName(text); }

PartsRTTxNumberSRCs::PartsRTTxNumberSRCs(int cardTID, int teamPartsTID, bool back) {
    const TeamPartsData* team = TeamRow(teamPartsTID);
    // The front number has a switch in the team row, the back number has none;
    // PartsSource::frontNumber and backNumber follow the same rule.
    if (!team || (!back && !team->useFrontNumber)) return;
    UseFont(NumberFont(*team, back), 1);
    if (const PlayerData* row = CardRow(cardTID)) list_->push_back(NumberText(*row));
}

PartsRTTxNumberSRCs::PartsRTTxNumberSRCs(const Match::TeamInfo* info, bool back) {
    if (!info) return;
    const TeamPartsData* team = TeamRow(info->uniformTID());
    if (!team || (!back && !team->useFrontNumber)) return;
    UseFont(NumberFont(*team, back), info->players.size());
    for (const auto& card : info->players) {
        if (!card) continue;
        if (const PlayerData* row = CardRow(card->playerTID())) list_->push_back(NumberText(*row));
    }
}
