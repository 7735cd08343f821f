#pragma once

#include <cstddef>
#include <string_view>

class PlayerBackCard;
class PlayerCard;
class PlayerDualCard;

namespace Engine {
class GameObject;
}

namespace Unit {
class UnitIconUI;
}

// Shortcuts to the templates that screens copy: the three card templates, asked of the asset
// source at every use, and the four item-icon templates, loaded once, at the first use of any
// of these. The template objects live, switched off, under one hidden holder "[AppResc]" that
// outlives scene changes (only an engine reset takes it, and the next use starts afresh); the
// answers are the templates themselves, for the caller to copy.
class AppResc {
public:
    // The component on the root of the template; none, after logging, when the template or
    // the component is missing.
    static PlayerCard* playerCard();
    static PlayerBackCard* playerBackCard();
    static PlayerDualCard* playerDualCard();

    // None when the template was missing at the first use.
    static Unit::UnitIconUI* ItemIcon_100();
    static Unit::UnitIconUI* ItemIcon_140();
    static Unit::UnitIconUI* ItemIcon_172();
    static Unit::UnitIconUI* ItemIcon_256();

private:
    // The holder, made with the item icons under it when there is none.
    static Engine::GameObject* Holder();
    static Engine::GameObject* CardTemplate(std::string_view name);
    static Unit::UnitIconUI* Icon(std::size_t index);
};
