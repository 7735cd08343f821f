#pragma once

#include "engine/object/Ref.h"
#include "engine/platform/DateTime.h"
#include "ui/framework/UIBase.h"

#include <functional>

namespace Engine {
class Image;
class RawImage;
}  // namespace Engine
namespace TeamUniform {
class SetInfo;
class UniformInfo;
}  // namespace TeamUniform

// One icon of the uniform row: the uniform's picture, shaded while it is expired or not owned,
// and the selection mark. The row it shows lives in the uniform box's set info.
class TeamUniformIconItemUI : public UIBase {
public:
    void Apply(const TeamUniform::UniformInfo* uniInfo);
    // Redraws the picture; the shade is set again only when the ownership changed.
    void Adjust();
    // Greys the icon once its running uniform has run out; nothing otherwise.
    void Tick(Engine::DateTime now);
    void SetSelected(const TeamUniform::SetInfo& setInfo);
    void SetSelected(bool value);
    void OnClickItem();

    std::function<void(const TeamUniform::UniformInfo*)> onClickEvent;
    Engine::Ref<Engine::RawImage> texture_Uniform;
    Engine::Ref<Engine::Image> sprite_Selected;
    const TeamUniform::UniformInfo* selUniInfo = nullptr;

private:
    int shownID_ = 0;
    int shownShade_ = -1;  // -1 before the first draw, then 0 lit or 1 shaded
};
