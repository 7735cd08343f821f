/*
 * Works out the sheet's frame from the scene time on each update instead of counting steps, so a
 * renderer that was out of sight comes back on the frame it would have reached. The material is
 * touched only when the frame changes.
 */
#include "match/presentation/stadium/TileUVAnimator.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/serialize/ComponentRegistry.h"

#include <cmath>

void TileUVAnimator::Start() {
    render = gameObject()->GetComponent<Engine::MeshRenderer>();
    // No frame has index -1, so the first visible update writes an offset.
    currIndex = -1;
    if (tile_x <= 0 || tile_y <= 0) return;
    texScale_src = {1.0f / static_cast<float>(tile_x), 1.0f / static_cast<float>(tile_y)};
    if (render) {
        if (auto material = render->material()) texScale_dst = material->GetTextureScale("_MainTex");
    }
    if (tile_x == 1) texScale_dst.x = 1.0f;
}

void TileUVAnimator::Update() {
    if (tile_x <= 0 || tile_y <= 0) return;  // a zero sheet would divide by zero
    if (!render || !render->isVisible()) return;
    const int count = tile_x * tile_y;
    const auto frame = static_cast<long long>(std::trunc(Engine::Time::timeSinceLevelLoad() * fps));
    // The second modulo keeps a negative fps in range: frame -1 of 8 gives (-1 + 8) % 8 = 7.
    const int index = static_cast<int>(((frame % count) + count) % count);
    if (index == currIndex) return;
    auto material = render->material();
    if (!material) return;
    if (tile_x == 1) {
        currIndex = index;
        material->SetTextureOffset("_MainTex", {1.0f, 1.0f - static_cast<float>(index) / static_cast<float>(tile_y)});
    } else if (fps > 0.0f) {
        currIndex = index;
        const int column = index % tile_x;
        const int row = index / tile_x;
        // Frames run left to right, then down. With 4 columns, 2 rows and a texture scale of 0.25
        // by 0.5, index 6 is column 2, row 1, at offset (0.5, 0.5).
        material->SetTextureOffset("_MainTex", {texScale_dst.x * static_cast<float>(column),
                                                1.0f - texScale_dst.y * static_cast<float>(row)});
    }
}

VESK_COMPONENT(TileUVAnimator, "TileUVAnimator", Engine::MonoBehaviour) {
    f.Field("tile_x", &TileUVAnimator::tile_x);
    f.Field("tile_y", &TileUVAnimator::tile_y);
    f.Field("fps", &TileUVAnimator::fps);
}
