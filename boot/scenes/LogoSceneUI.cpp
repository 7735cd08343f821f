/*
 * Plays the intro as a small loop driven by the video player's end event. Init prepares the clip
 * list and the texture shared by player and image, then calls EndReached itself to start the first
 * clip. Each later EndReached starts the next clip or, when none is left, calls onNextScene;
 * playIndex carries the position between calls.
 */
#include "boot/scenes/LogoSceneUI.h"

#include "base/Format.h"
#include "engine/asset/VideoClip.h"
#include "engine/log/Debug.h"
#include "engine/render/RenderTexture.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

VESK_COMPONENT(LogoSceneUI, "LogoSceneUI", UIBase) {
    f.Field("videoPlayer", &LogoSceneUI::videoPlayer);
    f.Field("clips", &LogoSceneUI::clips);
    f.Field("imageLogo", &LogoSceneUI::imageLogo);
}

namespace {
constexpr int TextureWidth = 1280;
constexpr int TextureHeight = 720;
// Kept as the screen has always asked for it, though no depth buffer has 100 bits.
constexpr int TextureDepth = 100;
constexpr int IntroClips = 2;
}  // namespace

void LogoSceneUI::Init() {
    UIBase::Init();
    playIndex = 0;
    listClip.clear();
    // Takes at most two clips and accepts fewer. Null entries are kept, so the number logged by
    // EndReached matches the position in clips.
    for (std::size_t i = 0; i < clips.size() && i < IntroClips; ++i) listClip.push_back(clips[i]);
    Engine::VideoPlayer* player = videoPlayer.get();
    if (!player) {
        Engine::Debug::LogError("[LogoScene] the logo screen has no video player; the intro is skipped");
        if (onNextScene) onNextScene();
        return;
    }
    player->SetDirectAudioVolume(0, 1.0f);
    player->loopPointReached.Add(this, &LogoSceneUI::EndReached);
    renderTexture = std::make_shared<Engine::RenderTexture>(TextureWidth, TextureHeight, TextureDepth);
    if (imageLogo) imageLogo->SetTexture(renderTexture);
    player->SetTargetTexture(renderTexture);
    // Uses the end-of-clip path to start: playIndex is 0, so the first clip plays, and an empty
    // list leads straight to onNextScene.
    EndReached(player);
}

void LogoSceneUI::Clear() {
    listClip.clear();
    UIBase::Clear();
}

// playIndex names the next clip to try, not the one playing. With two clips the calls start index
// 0, then index 1, and the third, at 2, calls onNextScene. If the first is null, the opening call
// logs clip 1 and plays the second.
void LogoSceneUI::EndReached(Engine::VideoPlayer* player) {
    // A clip the scene lacks would never end: it is passed over.
    while (playIndex < static_cast<int>(listClip.size()) && !listClip[playIndex]) {
        Engine::Debug::LogError(Text::Format("[LogoScene] intro clip {0} is missing; passed over", playIndex + 1));
        ++playIndex;
    }
    if (player && playIndex < static_cast<int>(listClip.size())) {
        player->SetClip(listClip[playIndex]);
        player->Play();
        ++playIndex;
        return;
    }
    if (onNextScene) onNextScene();
}
