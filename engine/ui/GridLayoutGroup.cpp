/*
 * Lays out children in a grid of equal cells. The two Calculate methods turn the child count and
 * the constraint into column and row counts and report the space these need; the two SetLayout
 * methods then share SetCellsAlongAxis, which sizes the children in the horizontal step and places
 * them in the vertical one. Order matters: the flexible row count is read from the width of the
 * rectangle, so that width has to be settled before the vertical input is calculated. Setters mark
 * the layout dirty when a value really changes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/math/Mathf.h"
#include "engine/serialize/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {

int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int ClampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace

void GridLayoutGroup::SetStartCorner(Corner value) {
    if (startCorner_ == value) return;
    startCorner_ = value;
    SetDirty();
}

void GridLayoutGroup::SetStartAxis(Axis value) {
    if (startAxis_ == value) return;
    startAxis_ = value;
    SetDirty();
}

void GridLayoutGroup::SetCellSize(Vector2 value) {
    if (cellSize_.x == value.x && cellSize_.y == value.y) return;
    cellSize_ = value;
    SetDirty();
}

void GridLayoutGroup::SetSpacing(Vector2 value) {
    if (spacing_.x == value.x && spacing_.y == value.y) return;
    spacing_ = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraint(Constraint value) {
    if (constraint_ == value) return;
    constraint_ = value;
    SetDirty();
}

void GridLayoutGroup::SetConstraintCount(int value) {
    // Clamped before the comparison, so passing 0 while the count is 1 changes nothing. The count
    // is used as a divisor below, hence the lower limit.
    value = std::max(1, value);
    if (constraintCount_ == value) return;
    constraintCount_ = value;
    SetDirty();
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren_.size());
    int minColumns = 0;
    int preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up to whole columns: 7 children in 3 rows give 2.333, so 3 columns. The small
        // subtraction keeps a float quotient that lands a hair above a whole number from adding a
        // column; 6 in 3 rows becomes 1.999 and still rounds to 2.
        minColumns = preferredColumns = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
    } else {
        // Flexible can shrink to a single column but prefers a roughly square grid: 10 children
        // have a root of about 3.16, so 4 columns.
        minColumns = 1;
        preferredColumns = CeilToInt(std::sqrt(static_cast<float>(count)));
    }
    const float h = static_cast<float>(padding_.horizontal());
    // Each column brings one spacing, and the last one is taken off again. Three columns of 100
    // with spacing 10 and padding 20 need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(constraintCount_) - 0.001f);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        const float width = rectTransform()->rect().width;
        // One spacing is added to the width because the last column needs no gap after it. Width
        // 320 without padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns, and 7
        // children then need 3 rows. The 0.001 keeps an exact fit from being rounded down to one
        // column fewer.
        const int cellCountX = std::max(
            1, FloorToInt((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x)));
        minRows = CeilToInt(static_cast<float>(count) / static_cast<float>(cellCountX));
    }
    // Cells have a fixed size, so minimum and preferred height are the same.
    const float minSpace = static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    // Sizes are set in the horizontal step; both positions in the vertical one (setting a
    // position changes no child's layout, so the horizontal-before-vertical rule holds).
    if (axis == 0) {
        // Both anchors sit on the same point, which makes the size delta the child's actual size,
        // independent of the parent's.
        for (RectTransform* rect : rectChildren_) {
            rect->SetAnchorMin(Vector2::up);
            rect->SetAnchorMax(Vector2::up);
            rect->SetSizeDelta(cellSize_);
        }
        return;
    }
    const Rect r = rectTransform()->rect();
    const int count = static_cast<int>(rectChildren_.size());
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns give 2 full rows plus 1 for the
        // remainder.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A cell plus spacing of zero or less can't be divided by, so the line is treated as
        // endless; the clamp further down cuts it back to the number of children.
        cellCountX = cellSize_.x + spacing_.x <= 0.0f
                         ? INT_MAX
                         : std::max(1, FloorToInt((r.width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                                  (cellSize_.x + spacing_.x)));
        cellCountY = cellSize_.y + spacing_.y <= 0.0f
                         ? INT_MAX
                         : std::max(1, FloorToInt((r.height - static_cast<float>(padding_.vertical()) + spacing_.y + 0.001f) /
                                                  (cellSize_.y + spacing_.y)));
    }
    // The corner's value holds two flags: the remainder by 2 is right, the half is lower.
    // LowerRight = 3 gives 1 and 1, UpperRight = 1 gives 1 and 0.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis = 0;
    int actualCellCountX = 0;
    int actualCellCountY = 0;
    if (startAxis_ == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The cells really occupied, which can be fewer than would fit. With room for 5 columns
        // and only 3 children this is 3, so alignment and mirroring work on the filled block and
        // not on empty cells.
        actualCellCountX = ClampInt(cellCountX, 1, count);
        actualCellCountY = ClampInt(cellCountY, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = ClampInt(cellCountY, 1, count);
        actualCellCountX = ClampInt(cellCountX, 1, CeilToInt(static_cast<float>(count) / static_cast<float>(cellsPerMainAxis)));
    }
    // Size of the filled block without padding, with one gap fewer than cells on each axis;
    // GetStartOffset uses it to align the block as a whole.
    const Vector2 requiredSpace(
        static_cast<float>(actualCellCountX) * cellSize_.x + static_cast<float>(actualCellCountX - 1) * spacing_.x,
        static_cast<float>(actualCellCountY) * cellSize_.y + static_cast<float>(actualCellCountY - 1) * spacing_.y);
    const Vector2 startOffset(GetStartOffset(0, requiredSpace.x), GetStartOffset(1, requiredSpace.y));
    for (int i = 0; i < count; ++i) {
        int positionX = 0;
        int positionY = 0;
        // The remainder runs along the start axis and the quotient counts finished lines. With 3
        // cells per line, child 5 lands in column 2, row 1 when filling rows, and in column 1, row
        // 2 when filling columns.
        if (startAxis_ == Axis::Horizontal) {
            positionX = i % cellsPerMainAxis;
            positionY = i / cellsPerMainAxis;
        } else {
            positionX = i / cellsPerMainAxis;
            positionY = i % cellsPerMainAxis;
        }
        // Starting from the right or the bottom mirrors the position within the occupied cells:
        // with 3 columns, 0 becomes 2 and 2 becomes 0.
        if (cornerX == 1) positionX = actualCellCountX - 1 - positionX;
        if (cornerY == 1) positionY = actualCellCountY - 1 - positionY;
        RectTransform& child = *rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, startOffset.x + (cellSize_.x + spacing_.x) * static_cast<float>(positionX), cellSize_.x);
        SetChildAlongAxis(child, 1, startOffset.y + (cellSize_.y + spacing_.y) * static_cast<float>(positionY), cellSize_.y);
    }
}

VESK_REGISTER_ENUM(GridLayoutGroup::Corner, "Engine.GridLayoutGroup.Corner", {"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
          {"UpperRight", GridLayoutGroup::Corner::UpperRight}, {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
          {"LowerRight", GridLayoutGroup::Corner::LowerRight})
VESK_REGISTER_ENUM(GridLayoutGroup::Axis, "Engine.GridLayoutGroup.Axis", {"Horizontal", GridLayoutGroup::Axis::Horizontal},
          {"Vertical", GridLayoutGroup::Axis::Vertical})
VESK_REGISTER_ENUM(GridLayoutGroup::Constraint, "Engine.GridLayoutGroup.Constraint",
          {"Flexible", GridLayoutGroup::Constraint::Flexible},
          {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
          {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount})

VESK_COMPONENT_FIELDS(Engine::GridLayoutGroup, "Engine.GridLayoutGroup", Engine::LayoutGroup) {
    // The keys are spelled out apart from the members, so renaming a member leaves its key
    // unchanged.
    f.Field("startCorner", &GridLayoutGroup::startCorner_);
    f.Field("startAxis", &GridLayoutGroup::startAxis_);
    f.Field("cellSize", &GridLayoutGroup::cellSize_);
    f.Field("spacing", &GridLayoutGroup::spacing_);
    f.Field("constraint", &GridLayoutGroup::constraint_);
    f.Field("constraintCount", &GridLayoutGroup::constraintCount_);
}

}  // namespace Engine
