/*
 * Turns a sprite into the mesh, layout size and hit test of a UI graphic. The setters store a
 * value and mark the graphic dirty; OnPopulateMesh later picks a generator by type, and each
 * generator combines a position box from the rectangle with a texture box from the sprite. Boxes
 * travel as Vector4 in the order left, bottom, right, top. Filled radial shapes are split into
 * halves or quarters, and RadialCut trims each piece in positions and texture coordinates alike.
 * Everything reads the sprite through activeSprite, so an override replaces the picture, the size
 * and the hit test together.
 */
#include "engine/ui/Image.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace Engine {

namespace {

using Quad = std::array<Vector2, 4>;

// Corners are expected in the order bottom-left, top-left, top-right, bottom-right. The radial
// code relies on the same order when it addresses a corner by number.
void AddQuad(VertexHelper& vh, const Quad& xy, Color32 color, const Quad& uv) {
    const int start = vh.currentVertCount();
    for (int i = 0; i < 4; ++i) {
        vh.AddVert({xy[static_cast<size_t>(i)].x, xy[static_cast<size_t>(i)].y, 0.0f}, color, uv[static_cast<size_t>(i)]);
    }
    // The indices are relative to the vertex count read before adding, so several quads can share
    // one helper. The two triangles meet along the diagonal from corner 0 to corner 2.
    vh.AddTriangle(start, start + 1, start + 2);
    vh.AddTriangle(start + 2, start + 3, start);
}

// Expands two opposite corners into the four-corner order that the other overload takes.
void AddQuad(VertexHelper& vh, Vector2 posMin, Vector2 posMax, Color32 color, Vector2 uvMin, Vector2 uvMax) {
    AddQuad(vh, {Vector2(posMin.x, posMin.y), Vector2(posMin.x, posMax.y), Vector2(posMax.x, posMax.y), Vector2(posMax.x, posMin.y)},
            color, {Vector2(uvMin.x, uvMin.y), Vector2(uvMin.x, uvMax.y), Vector2(uvMax.x, uvMax.y), Vector2(uvMax.x, uvMin.y)});
}

// Cuts a quad along a ray from the given corner, with the angle measured from the horizontal edge
// at that corner. Without invert the part between that edge and the ray stays, with invert the
// part between the ray and the vertical edge. For corner 0 of a unit square at 22.5 degrees
// without invert, the points become (0,0), (1,0.41), (1,0.41), (1,0). The corner must be 0 to 3,
// and the quad must still be an uncut rectangle, since the corner and its opposite give the
// bounds.
void RadialCutPoints(Quad& xy, float cos, float sin, bool invert, int corner) {
    const size_t i0 = static_cast<size_t>(corner);
    const size_t i1 = static_cast<size_t>((corner + 1) % 4);
    const size_t i2 = static_cast<size_t>((corner + 2) % 4);
    const size_t i3 = static_cast<size_t>((corner + 3) % 4);
    // At odd corners the next point lies along the horizontal edge, at even corners along the
    // vertical one, so the two branches swap the roles of the neighbours.
    if ((corner & 1) == 1) {
        if (sin > cos) {
            // Dividing by the larger of the two moves the ray's end from the unit circle to the
            // border of the unit square. The smaller value then tells how far along that border
            // the ray lands, and the divisor cannot be zero.
            cos /= sin;
            sin = 1.0f;
            // Here the kept part is a triangle, so two points collapse onto the ray's end. In the
            // opposite case a four-sided shape stays and only the single point moved further down
            // changes.
            if (invert) {
                xy[i1].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i2].x = xy[i1].x;
            }
        } else if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                xy[i2].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i3].y = xy[i2].y;
            }
        } else {
            // At exactly 45 degrees the ray ends in the opposite corner, so both factors are 1.
            cos = 1.0f;
            sin = 1.0f;
        }
        if (!invert) {
            xy[i3].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
        } else {
            xy[i1].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
        }
    } else {
        // Mirror of the odd case: below 45 degrees the ray ends on the far vertical side, above it
        // on the far horizontal side.
        if (cos > sin) {
            sin /= cos;
            cos = 1.0f;
            if (!invert) {
                xy[i1].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
                xy[i2].y = xy[i1].y;
            }
        } else if (sin > cos) {
            cos /= sin;
            sin = 1.0f;
            if (invert) {
                xy[i2].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
                xy[i3].x = xy[i2].x;
            }
        } else {
            cos = 1.0f;
            sin = 1.0f;
        }
        if (invert) {
            xy[i3].y = Mathf::Lerp(xy[i0].y, xy[i2].y, sin);
        } else {
            xy[i1].x = Mathf::Lerp(xy[i0].x, xy[i2].x, cos);
        }
    }
}

// Cuts one quarter of a radial fill; false when nothing of it shows.
bool RadialCut(Quad& xy, Quad& uv, float fill, bool invert, int corner) {
    // A sliver this thin is dropped, so the caller adds no quad for it.
    if (fill < 0.001f) return false;
    // Invert arrives as the clockwise flag. Sweeping clockwise starts at the vertical edge for
    // even corners but at the horizontal edge for odd ones, hence the flip.
    if ((corner & 1) == 1) invert = !invert;
    // A full piece needs no cut. The inverted case may go on, because its angle comes out near 0
    // and leaves the quad practically whole.
    if (!invert && fill > 0.999f) return true;
    float angle = Mathf::Clamp01(fill);
    // The inverted cut keeps what lies beyond the ray, so the angle is the unfilled share: a fill
    // of 0.25 puts the ray at 67.5 degrees and keeps the last 22.5.
    if (invert) angle = 1.0f - angle;
    angle *= 90.0f * Mathf::Deg2Rad;
    const float cos = std::cos(angle);
    const float sin = std::sin(angle);
    RadialCutPoints(xy, cos, sin, invert, corner);
    // Applying the same cut to the texture coordinates keeps the picture in place while its
    // outline changes; cutting only the positions would distort it.
    RadialCutPoints(uv, cos, sin, invert, corner);
    return true;
}

// Resets both quads to a part of the full boxes v and t, given as fractions per axis. It
// overwrites all eight coordinates of each quad, so what a previous RadialCut did to them does not
// carry over.
void SetQuarter(Quad& xy, Quad& uv, Vector4 v, Vector4 t, float fx0, float fx1, float fy0, float fy1) {
    xy[0].x = Mathf::Lerp(v.x, v.z, fx0);
    xy[1].x = xy[0].x;
    xy[2].x = Mathf::Lerp(v.x, v.z, fx1);
    xy[3].x = xy[2].x;
    xy[0].y = Mathf::Lerp(v.y, v.w, fy0);
    xy[1].y = Mathf::Lerp(v.y, v.w, fy1);
    xy[2].y = xy[1].y;
    xy[3].y = xy[0].y;
    uv[0].x = Mathf::Lerp(t.x, t.z, fx0);
    uv[1].x = uv[0].x;
    uv[2].x = Mathf::Lerp(t.x, t.z, fx1);
    uv[3].x = uv[2].x;
    uv[0].y = Mathf::Lerp(t.y, t.w, fy0);
    uv[1].y = Mathf::Lerp(t.y, t.w, fy1);
    uv[2].y = uv[1].y;
    uv[3].y = uv[0].y;
}

}  // namespace

// Everything is marked dirty, not just the vertices, because the texture and the preferred size
// depend on the sprite as well.
void Image::SetSprite(std::shared_ptr<Sprite> value) {
    if (sprite_ == value) return;
    sprite_ = std::move(value);
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> value) {
    if (overrideSprite_ == value) return;
    overrideSprite_ = std::move(value);
    SetAllDirty();
}

void Image::SetType(Type value) {
    if (type_ == value) return;
    type_ = value;
    SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
    if (preserveAspect_ == value) return;
    preserveAspect_ = value;
    SetVerticesDirty();
}

void Image::SetFillCenter(bool value) {
    if (fillCenter_ == value) return;
    fillCenter_ = value;
    SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod value) {
    if (fillMethod_ == value) return;
    fillMethod_ = value;
    SetVerticesDirty();
    // Origin numbers mean different sides or corners under each method, so a kept number would
    // point somewhere unrelated. Callers who want another origin must set it after the method.
    fillOrigin_ = 0;
}

void Image::SetFillAmount(float value) {
    // Clamping comes before the comparison, so setting 1.5 on a full image counts as no change.
    value = Mathf::Clamp01(value);
    if (fillAmount_ == value) return;
    fillAmount_ = value;
    SetVerticesDirty();
}

void Image::SetFillClockwise(bool value) {
    if (fillClockwise_ == value) return;
    fillClockwise_ = value;
    SetVerticesDirty();
}

void Image::SetFillOrigin(int value) {
    if (fillOrigin_ == value) return;
    fillOrigin_ = value;
    SetVerticesDirty();
}

bool Image::hasBorder() const {
    const auto& s = activeSprite();
    if (!s) return false;
    const Vector4 b = s->border();
    return b.x != 0.0f || b.y != 0.0f || b.z != 0.0f || b.w != 0.0f;
}

// Divides the sprite's density by the canvas reference, each taken as 100 when absent. A sprite
// with 200 against a reference of 100 gives 2, so 200 of its pixels cover 100 canvas units. A
// reference of 0 or less gives 1 rather than a division by it.
float Image::pixelsPerUnit() const {
    const float spritePixelsPerUnit = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return reference > 0.0f ? spritePixelsPerUnit / reference : 1.0f;
}

std::shared_ptr<Texture> Image::mainTexture() const {
    // With an active sprite its texture is returned even when null; the material's texture is used
    // only without a sprite.
    if (const auto& s = activeSprite()) return s->texture();
    return material() ? material()->mainTexture() : nullptr;
}

void Image::SetNativeSize() {
    const auto& s = activeSprite();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // Bringing the anchors together makes the size delta the size itself instead of an offset from
    // the stretched anchor area. It therefore has to go with the next line.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({s->rect().width / ppu, s->rect().height / ppu});
    SetAllDirty();
}

float Image::preferredWidth() const {
    const auto& s = activeSprite();
    if (!s) return 0.0f;
    // Sliced and tiled images ask only for the left and right borders, since the middle can take
    // any width. Borders of 10 and 14 pixels at a density of 2 give 12 units.
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().x + s->border().z) / pixelsPerUnit();
    return s->rect().width / pixelsPerUnit();
}

float Image::preferredHeight() const {
    const auto& s = activeSprite();
    if (!s) return 0.0f;
    if (type_ == Type::Sliced || type_ == Type::Tiled) return (s->border().y + s->border().w) / pixelsPerUnit();
    return s->rect().height / pixelsPerUnit();
}

// The sprite's rectangle as fractions of its texture: 32 pixels starting at 64 in a texture 128
// wide run from 0.5 to 0.75. Without a usable texture the full 0 to 1 range is returned, which
// also avoids dividing by a zero size.
Vector4 Image::OuterUV() const {
    const auto& s = activeSprite();
    if (!s || !s->texture() || s->texture()->width() <= 0 || s->texture()->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(s->texture()->width());
    const float h = static_cast<float>(s->texture()->height());
    const Rect r = s->rect();
    return {r.xMin() / w, r.yMin() / h, r.xMax() / w, r.yMax() / h};
}

// The outer box moved inwards by the border on each side, in texture pixels. Canvas density plays
// no part here, unlike for the positions in GenerateSlicedSprite.
Vector4 Image::InnerUV() const {
    const auto& s = activeSprite();
    if (!s || !s->texture() || s->texture()->width() <= 0 || s->texture()->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    const float w = static_cast<float>(s->texture()->width());
    const float h = static_cast<float>(s->texture()->height());
    const Rect r = s->rect();
    const Vector4 b = s->border();
    return {(r.xMin() + b.x) / w, (r.yMin() + b.y) / h, (r.xMax() - b.z) / w, (r.yMax() - b.w) / h};
}

// The box to draw in, in local units. To preserve the aspect it shrinks one axis and never
// enlarges the other, then shares out the freed space by the pivot. A 200 by 100 sprite in a 100
// by 100 rectangle becomes 50 high and, with a pivot of 0.5, moves up by 25.
Vector4 Image::GetDrawingDimensions(bool shouldPreserveAspect) const {
    Rect r = GetPixelAdjustedRect();
    const auto& s = activeSprite();
    const Vector2 size = s ? s->rect().size() : Vector2::zero;
    // Empty sprites and flat rectangles skip the correction, as the ratios below would divide by
    // zero.
    if (shouldPreserveAspect && size.sqrMagnitude() > 0.0f && size.y > 0.0f && r.height > 0.0f) {
        const float spriteRatio = size.x / size.y;
        const float rectRatio = r.width / r.height;
        const Vector2 pivot = rectTransform() ? rectTransform()->pivot() : Vector2(0.5f, 0.5f);
        if (spriteRatio > rectRatio) {
            const float oldHeight = r.height;
            r.height = r.width * (1.0f / spriteRatio);
            r.y += (oldHeight - r.height) * pivot.y;
        } else {
            const float oldWidth = r.width;
            r.width = r.height * spriteRatio;
            r.x += (oldWidth - r.width) * pivot.x;
        }
    }
    return {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
}

void Image::GenerateSimpleSprite(VertexHelper& vh, bool shouldPreserveAspect) const {
    const Vector4 v = GetDrawingDimensions(shouldPreserveAspect);
    const Vector4 uv = OuterUV();
    vh.Clear();
    AddQuad(vh, {v.x, v.y}, {v.z, v.w}, Color32(color_), {uv.x, uv.y}, {uv.z, uv.w});
}

void Image::GenerateSlicedSprite(VertexHelper& vh) const {
    // Without borders the nine cells would reduce to the middle one, so a single quad does. The
    // aspect flag is false because slicing always fills the rectangle.
    if (!hasBorder()) {
        GenerateSimpleSprite(vh, false);
        return;
    }
    const Vector4 outer = OuterUV();
    const Vector4 inner = InnerUV();
    const Rect rect = GetPixelAdjustedRect();
    const float ppu = pixelsPerUnit();
    Vector4 border = activeSprite()->border();
    border = {border.x / ppu, border.y / ppu, border.z / ppu, border.w / ppu};
    // Borders wider than the rectangle shrink to fit instead of overlapping.
    const float combinedX = border.x + border.z;
    // Both sides shrink by the same ratio: borders of 30 and 10 in a width of 20 become 15 and 5,
    // which leaves a middle of zero width.
    if (rect.width < combinedX && combinedX != 0.0f) {
        const float ratio = rect.width / combinedX;
        border.x *= ratio;
        border.z *= ratio;
    }
    const float combinedY = border.y + border.w;
    if (rect.height < combinedY && combinedY != 0.0f) {
        const float ratio = rect.height / combinedY;
        border.y *= ratio;
        border.w *= ratio;
    }
    // Four points on the diagonal hold the grid lines of both axes: each cell takes its x from one
    // index and its y from another. The texture points below are laid out the same way, so the
    // indices must stay in step.
    const std::array<Vector2, 4> pos = {Vector2(rect.x, rect.y), Vector2(rect.x + border.x, rect.y + border.y),
                                        Vector2(rect.x + rect.width - border.z, rect.y + rect.height - border.w),
                                        Vector2(rect.x + rect.width, rect.y + rect.height)};
    const std::array<Vector2, 4> uv = {Vector2(outer.x, outer.y), Vector2(inner.x, inner.y), Vector2(inner.z, inner.w),
                                       Vector2(outer.z, outer.w)};
    vh.Clear();
    const Color32 c(color_);
    for (size_t x = 0; x < 3; ++x) {
        for (size_t y = 0; y < 3; ++y) {
            // Leaves a hole in the middle, so that only the frame is drawn.
            if (!fillCenter_ && x == 1 && y == 1) continue;
            AddQuad(vh, {pos[x].x, pos[y].y}, {pos[x + 1].x, pos[y + 1].y}, c, {uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y});
        }
    }
}

// Horizontal and vertical fills trim one quad; radial fills cut one, two or four pieces. The
// helper is cleared first, so an amount near zero yields an empty mesh rather than the previous
// one.
void Image::GenerateFilledSprite(VertexHelper& vh, bool shouldPreserveAspect) const {
    vh.Clear();
    if (fillAmount_ < 0.001f) return;
    Vector4 v = GetDrawingDimensions(shouldPreserveAspect);
    const Vector4 outer = OuterUV();
    float tx0 = outer.x, ty0 = outer.y, tx1 = outer.z, ty1 = outer.w;
    if (fillMethod_ == FillMethod::Horizontal) {
        // The texture range shrinks by the same fraction as the box, so the sprite is revealed
        // rather than squeezed. For a box from 0 to 100 filled to 0.25 from the right, the left
        // edge moves to 75.
        const float fill = (tx1 - tx0) * fillAmount_;
        if (fillOrigin_ == 1) {
            v.x = v.z - (v.z - v.x) * fillAmount_;
            tx0 = tx1 - fill;
        } else {
            v.z = v.x + (v.z - v.x) * fillAmount_;
            tx1 = tx0 + fill;
        }
    } else if (fillMethod_ == FillMethod::Vertical) {
        const float fill = (ty1 - ty0) * fillAmount_;
        if (fillOrigin_ == 1) {
            v.y = v.w - (v.w - v.y) * fillAmount_;
            ty0 = ty1 - fill;
        } else {
            v.w = v.y + (v.w - v.y) * fillAmount_;
            ty1 = ty0 + fill;
        }
    }
    Quad xy = {Vector2(v.x, v.y), Vector2(v.x, v.w), Vector2(v.z, v.w), Vector2(v.z, v.y)};
    Quad uv = {Vector2(tx0, ty0), Vector2(tx0, ty1), Vector2(tx1, ty1), Vector2(tx1, ty0)};
    const Color32 c(color_);
    const Vector4 t(tx0, ty0, tx1, ty1);
    const bool radial = fillMethod_ != FillMethod::Horizontal && fillMethod_ != FillMethod::Vertical;
    // Trimmed linear fills and complete radial fills are both just one quad.
    if (!radial || fillAmount_ >= 1.0f) {
        AddQuad(vh, xy, c, uv);
        return;
    }
    if (fillMethod_ == FillMethod::Radial90) {
        // The origin number doubles as the corner number here, which is why Origin90 follows the
        // quad's corner order.
        if (RadialCut(xy, uv, fillAmount_, fillClockwise_, fillOrigin_)) AddQuad(vh, xy, c, uv);
    } else if (fillMethod_ == FillMethod::Radial180) {
        for (int side = 0; side < 2; ++side) {
            float fx0 = 0.0f, fx1 = 1.0f, fy0 = 0.0f, fy1 = 1.0f;
            // For origins 2 and 3 the halves swap places, so that side 0 remains the first one a
            // clockwise sweep meets.
            const int even = fillOrigin_ > 1 ? 1 : 0;
            if (fillOrigin_ == 0 || fillOrigin_ == 2) {
                if (side == even) {
                    fx1 = 0.5f;
                } else {
                    fx0 = 0.5f;
                }
            } else {
                if (side == even) {
                    fy0 = 0.5f;
                } else {
                    fy1 = 0.5f;
                }
            }
            SetQuarter(xy, uv, v, t, fx0, fx1, fy0, fy1);
            // Doubling the amount gives each half its own 0 to 1 range. At 0.75 clockwise, side 0
            // gets 1.5, clamped to full, and side 1 gets 0.5; the other direction swaps the two.
            const float val = fillClockwise_ ? fillAmount_ * 2.0f - static_cast<float>(side)
                                             : fillAmount_ * 2.0f - static_cast<float>(1 - side);
            // The corner formula picks the point both halves share on the origin's side. For the
            // bottom origin, side 0 turns about corner 3 of the left half and side 1 about corner
            // 0 of the right half, both at the bottom centre.
            if (RadialCut(xy, uv, Mathf::Clamp01(val), fillClockwise_, (side + fillOrigin_ + 3) % 4)) AddQuad(vh, xy, c, uv);
        }
    } else {
        for (int corner = 0; corner < 4; ++corner) {
            const float fx0 = corner < 2 ? 0.0f : 0.5f;
            const float fx1 = corner < 2 ? 0.5f : 1.0f;
            const float fy0 = (corner == 0 || corner == 3) ? 0.0f : 0.5f;
            const float fy1 = (corner == 0 || corner == 3) ? 0.5f : 1.0f;
            SetQuarter(xy, uv, v, t, fx0, fx1, fy0, fy1);
            // Each quarter covers one fourth of the sweep, and the origin shifts which one goes
            // first. At 0.6 clockwise from origin 0 the total is 2.4, so quarters 0 and 1 are
            // full, quarter 2 gets 0.4 and quarter 3 none.
            const float val = fillClockwise_ ? fillAmount_ * 4.0f - static_cast<float>((corner + fillOrigin_) % 4)
                                             : fillAmount_ * 4.0f - static_cast<float>(3 - ((corner + fillOrigin_) % 4));
            // The opposite corner of each quarter is the centre of the image, the point about
            // which the sweep turns.
            if (RadialCut(xy, uv, Mathf::Clamp01(val), fillClockwise_, (corner + 2) % 4)) AddQuad(vh, xy, c, uv);
        }
    }
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    if (!activeSprite()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    switch (type_) {
        case Type::Simple: GenerateSimpleSprite(vh, preserveAspect_); break;
        case Type::Sliced:
        case Type::Tiled: GenerateSlicedSprite(vh); break;
        case Type::Filled: GenerateFilledSprite(vh, preserveAspect_); break;
    }
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A threshold of 0 or less turns the alpha test off, so the whole rectangle takes hits. Above
    // 1 nothing can pass, since alpha does not exceed 1.
    if (alphaHitTestMinimumThreshold_ <= 0.0f) return true;
    if (alphaHitTestMinimumThreshold_ > 1.0f) return false;
    const auto& s = activeSprite();
    const RectTransform* rt = rectTransform();
    // With no sprite or texture there is no alpha to look at, and the hit is accepted.
    if (!s || !rt) return true;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, screenPoint, eventCamera);
    if (!local) return false;
    const Rect r = rt->rect();
    if (r.width <= 0.0f || r.height <= 0.0f) return false;
    const auto texture = s->texture();
    if (!texture) return true;
    // Maps the point to a fraction of the rectangle and then to a pixel of the sprite's area in
    // the texture. Halfway across, a sprite 32 pixels wide starting at 64 is sampled at pixel 80.
    const float u = (local->x - r.x) / r.width;
    const float v = (local->y - r.y) / r.height;
    const Rect sr = s->rect();
    const int px = static_cast<int>(std::floor(sr.x + u * sr.width));
    const int py = static_cast<int>(std::floor(sr.y + v * sr.height));
    return texture->GetPixel(px, py).a >= alphaHitTestMinimumThreshold_;
}

VESK_REGISTER_ENUM(Image::Type, "Engine.Image.Type", {"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
          {"Tiled", Image::Type::Tiled}, {"Filled", Image::Type::Filled})
VESK_REGISTER_ENUM(Image::FillMethod, "Engine.Image.FillMethod", {"Horizontal", Image::FillMethod::Horizontal},
          {"Vertical", Image::FillMethod::Vertical}, {"Radial90", Image::FillMethod::Radial90},
          {"Radial180", Image::FillMethod::Radial180}, {"Radial360", Image::FillMethod::Radial360})

VESK_COMPONENT_FIELDS(Engine::Image, "Engine.Image", Engine::MaskableGraphic) {
    // Bound to the members rather than the setters, so writing through these entries neither
    // clamps the amount nor resets the origin.
    f.Field("sprite", &Image::sprite_);
    f.Field("overrideSprite", &Image::overrideSprite_);
    f.Field("type", &Image::type_);
    f.Field("preserveAspect", &Image::preserveAspect_);
    f.Field("fillCenter", &Image::fillCenter_);
    f.Field("fillMethod", &Image::fillMethod_);
    f.Field("fillAmount", &Image::fillAmount_);
    f.Field("fillClockwise", &Image::fillClockwise_);
    f.Field("fillOrigin", &Image::fillOrigin_);
    f.Field("alphaHitTestMinimumThreshold", &Image::alphaHitTestMinimumThreshold_);
}

}  // namespace Engine
