#pragma once

#include "engine/object/Ref.h"
#include "ui/framework/UIBase.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class RawImage;
class RenderTexture;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

// The logo screen: plays the first two intro clips one after the other into a render texture
// shown in imageLogo, then calls onNextScene.
class LogoSceneUI : public UIBase {
public:
    LogoSceneUI() = default;
    LogoSceneUI(const LogoSceneUI& other)
        : UIBase(other), videoPlayer(other.videoPlayer), clips(other.clips), imageLogo(other.imageLogo) {}

    void Init() override;
    void Clear() override;
    // The player reached the end of a clip (or the start): the next clip, or the next scene.
    void EndReached(Engine::VideoPlayer* player);

    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    std::vector<std::shared_ptr<Engine::VideoClip>> clips;
    Engine::Ref<Engine::RawImage> imageLogo;

    std::function<void()> onNextScene;
    std::shared_ptr<Engine::RenderTexture> renderTexture;
    std::vector<std::shared_ptr<Engine::VideoClip>> listClip;
    int playIndex = 0;
};
