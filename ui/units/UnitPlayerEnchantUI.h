#pragma once

#include "engine/object/MonoBehaviour.h"
#include "engine/object/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Unit {

// The enchant level of a card: its value text and two images of the template.
class UnitPlayerEnchantUI : public Engine::MonoBehaviour {
public:
    void Apply(int enchant) { SetValue(enchant); }
    void SetValue(int enchant);

    Engine::Ref<Engine::Text> text_enchantValue;
    Engine::Ref<Engine::Image> img_enchant;
    Engine::Ref<Engine::Image> img_enchantIcon;
};

}  // namespace Unit
