/*
 * Holds the theme's colours, effects and fonts in three optional lists inside one singleton,
 * reached through static methods. Initialize creates the lists and fills the colours from the
 * table; Destroy drops them, after which sizes are 0 and lookups find nothing.
 */
#include "ui/toolkit/ColorRegister.h"

#include "engine/asset/Font.h"
#include "tables/content/ContentsColorTBL.h"

void ColorRegister::Initialize() {
    ColorRegister& reg = Inst();
    // Replaces an existing list with an empty one, so a repeated Initialize does not double the
    // entries.
    reg.mColorList.emplace();
    reg.mEffectList.emplace();
    reg.mFontList.emplace();
    // Has to follow the creation of the lists, since SetColor silently drops colours while there
    // is none.
    LoadColor();
}

void ColorRegister::Destroy() {
    ColorRegister& reg = Inst();
    reg.mFontList.reset();
    reg.mColorList.reset();
    reg.mEffectList.reset();
}

int ColorRegister::colorSize() {
    const auto& list = Inst().mColorList;
    return list ? static_cast<int>(list->size()) : 0;
}

int ColorRegister::effectSize() {
    const auto& list = Inst().mEffectList;
    return list ? static_cast<int>(list->size()) : 0;
}

int ColorRegister::fontSize() {
    const auto& list = Inst().mFontList;
    return list ? static_cast<int>(list->size()) : 0;
}

void ColorRegister::SetColor(int id, Engine::Color color) {
    auto& list = Inst().mColorList;
    if (list) list->push_back(ColorData{id, color});
}

Engine::Color ColorRegister::GetColor(int id) {
    const ColorData* data = GetColorData(id);
    return data ? data->color : Engine::Color::white;
}

const ColorRegister::ColorData* ColorRegister::GetColorData(int id) {
    const auto& list = Inst().mColorList;
    if (!list) return nullptr;
    for (const ColorData& data : *list) {
        // The pointer leads into the vector, so a later SetColor may invalidate it; use it at once
        // or copy the entry.
        if (data.ID == id) return &data;
    }
    return nullptr;
}

const ColorRegister::ColorData* ColorRegister::GetColorByIndex(int index) {
    // The size is 0 for an absent list, so this test also guards the access to the optional below.
    if (index < 0 || index >= colorSize()) return nullptr;
    return &(*Inst().mColorList)[static_cast<size_t>(index)];
}

void ColorRegister::SetEffect(int id, int effectType, Engine::Color color, Engine::Vector2 distance,
                              bool graphicAlpha) {
    auto& list = Inst().mEffectList;
    if (!list) return;
    EffectData data;
    data.ID = id;
    data.color = color;
    data.effectType = effectType;
    data.distance = distance;
    data.isGraphicAlpha = graphicAlpha;
    list->push_back(data);
}

const ColorRegister::EffectData* ColorRegister::GetEffectData(int id) {
    const auto& list = Inst().mEffectList;
    if (!list) return nullptr;
    for (const EffectData& data : *list) {
        if (data.ID == id) return &data;
    }
    return nullptr;
}

std::shared_ptr<Engine::Font> ColorRegister::GetFont(FontStyle style) {
    // Turns away None, whose -1 would become a huge index in the cast below, and Max.
    if (style != FontStyle::Midium && style != FontStyle::Bold) return nullptr;
    const int slot = static_cast<int>(style);
    if (slot >= fontSize()) return nullptr;
    return (*Inst().mFontList)[static_cast<size_t>(slot)];
}

void ColorRegister::LoadColor() {
    // Appends to what is there, so calling this again without Initialize repeats every colour and
    // raises colorSize().
    for (const auto& [tid, row] : ContentsColorTBL::GetDicData()) SetColor(row.TID, row.color);
}
