#pragma once

#include "engine/ui/Image.h"
#include "ui/toolkit/ColorUnit.h"
#include "ui/toolkit/IStateHandler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class SpriteAtlas;
}

namespace Vesk::UI {

// An image that takes its sprite by name from a sprite atlas, and can switch sprites per state.
// The name is resolved at the graphic's material-dirty notification, and only when it differs
// from the name last resolved, so setting one name twice looks the atlas up once. Without a
// sprite it draws nothing (a plain image would draw a filled rectangle).
class UISpriteAtlas : public Engine::Image, public IStateHandler {
public:
    const std::string& spriteName() const { return m_SpriteName; }
    void SetSpriteName(std::string_view name);
    const std::shared_ptr<Engine::SpriteAtlas>& spriteAtlas() const { return m_SpriteAtlas; }
    void SetSpriteAtlas(std::shared_ptr<Engine::SpriteAtlas> atlas);

    void UpdateState(State state, bool applyChild) override;
    void UpdateState(int state, bool applyChild) override;
    void SetColorOption(State state);
    void SetColorOption(int customState);
    void SetGrayScale(State state);
    void SetGrayScale(int customState);

    void SetMaterialDirty() override;
    void Awake() override;

    std::vector<ColorUnit> mColors;

protected:
    void OnPopulateMesh(Engine::VertexHelper& vh) override;

private:
    VESK_SERIALIZED(UISpriteAtlas);

    void ApplyUnit(const ColorUnit* unit);

    std::string m_SpriteName;
    std::shared_ptr<Engine::SpriteAtlas> m_SpriteAtlas;
    std::string _lastSpriteName;
};

}  // namespace Vesk::UI
