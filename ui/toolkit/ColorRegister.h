#pragma once

#include "base/Singleton.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "tables/UIColor.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Font;
}

// The UI colour theme: every colour id with its colour, plus registered text effects and fonts,
// for the whole run between Initialize and Destroy (the app data fills it at each start-up from
// the contents colour table). Outside that span the lists are absent and every lookup misses.
// Entries are read by index too, for the colour markup of texts.
class ColorRegister : public Singleton<ColorRegister> {
public:
    // Font slots of the theme; the values index the font list.
    enum class FontStyle { None = -1, Midium = 0, Bold = 1, Max = 2 };

    struct ColorData {
        int ID = 0;
        Engine::Color color = Engine::Color::white;
        UIColor uiColor() const { return UIColor(color); }
    };

    struct EffectData : ColorData {
        int effectType = 0;   // the codes of ColorSetter::Effect
        Engine::Vector2 distance;
        bool isGraphicAlpha = false;
    };

    static void Initialize();
    static void LoadColor();
    static void Destroy();

    static int colorSize();
    static int effectSize();
    static int fontSize();

    // Appends, also for an id already present: lookups find the first entry of an id.
    static void SetColor(int id, Engine::Color color);
    // White when the id is missing or the register is not loaded.
    static Engine::Color GetColor(int id);
    static const ColorData* GetColorData(int id);
    static const ColorData* GetColorByIndex(int index);

    static void SetEffect(int id, int effectType, Engine::Color color, Engine::Vector2 distance, bool graphicAlpha);
    static const EffectData* GetEffectData(int id);

    // Only Midium and Bold name a slot; none for a slot the list lacks.
    static std::shared_ptr<Engine::Font> GetFont(FontStyle style);

protected:
    ColorRegister() = default;

private:
    std::optional<std::vector<ColorData>> mColorList;
    std::optional<std::vector<EffectData>> mEffectList;
    std::optional<std::vector<std::shared_ptr<Engine::Font>>> mFontList;
};
