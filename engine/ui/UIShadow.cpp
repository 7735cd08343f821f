/*
 * Adds shadow and outline copies to a graphic's mesh. Both ModifyMesh methods follow the same
 * path: flatten the mesh into a triangle stream, let ApplyCopies extend it using a table of
 * factors, then replace the mesh with the result. The tables are the only difference between the
 * styles.
 */
#include "engine/ui/UIShadow.h"

#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/VertexHelper.h"

#include <vector>

namespace Engine {

namespace {

// Each pair scales the effect distance per axis: with a distance of (2, -3), the factor {1, 0}
// gives (2, 0) and {-1, 1} gives (-2, -3).
constexpr Vector2 ShadowFactors[] = {{1, 1}};
constexpr Vector2 Shadow3Factors[] = {{1, 1}, {1, 0}, {0, 1}};
constexpr Vector2 OutlineFactors[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr Vector2 Outline8Factors[] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

void UIShadow::SetStyle(ShadowStyle value) {
    style_ = value;
    SetGraphicDirty();
}

void UIShadow::ModifyMesh(VertexHelper& vh) {
    if (!IsActive() || style_ == ShadowStyle::None) return;
    // Stream() is held by reference, so the copies land in the same vector that is written back
    // below.
    std::vector<UIVertex>& stream = Stream();
    vh.GetUIVertexStream(stream);
    switch (style_) {
        case ShadowStyle::Shadow: ApplyCopies(stream, ShadowFactors); break;
        case ShadowStyle::Shadow3: ApplyCopies(stream, Shadow3Factors); break;
        case ShadowStyle::Outline: ApplyCopies(stream, OutlineFactors); break;
        case ShadowStyle::Outline8: ApplyCopies(stream, Outline8Factors); break;
        // Already ruled out by the early return; listed so that the switch names every style.
        case ShadowStyle::None: break;
    }
    vh.AddUIVertexTriangleStream(stream);
}

// Has no style to choose: when active, it applies the same eight factors as UIShadow's Outline8.
void SmoothOutline::ModifyMesh(VertexHelper& vh) {
    if (!IsActive()) return;
    std::vector<UIVertex>& stream = Stream();
    vh.GetUIVertexStream(stream);
    ApplyCopies(stream, Outline8Factors);
    vh.AddUIVertexTriangleStream(stream);
}

VESK_REGISTER_ENUM(UIShadow::ShadowStyle, "Engine.UIShadow.ShadowStyle", {"None", UIShadow::ShadowStyle::None},
                   {"Shadow", UIShadow::ShadowStyle::Shadow}, {"Outline", UIShadow::ShadowStyle::Outline},
                   {"Outline8", UIShadow::ShadowStyle::Outline8}, {"Shadow3", UIShadow::ShadowStyle::Shadow3})

VESK_COMPONENT_FIELDS(Engine::UIShadow, "Engine.UIShadow", Engine::Shadow) { f.Field("style", &UIShadow::style_); }

VESK_COMPONENT(Engine::SmoothOutline, "Engine.SmoothOutline", Engine::Shadow) {}

}  // namespace Engine
