/*
 * Arranges children in equal cells: ColumnCount picks the columns, SetLayout derives the rows,
 * aligns the whole block inside the padding and hands each cell to Place.
 */
#include "engine/ui/grid_layout_group.h"

#include "engine/core/reflection.h"

#include <algorithm>
#include <cmath>

namespace engine {

void GridLayoutGroup::Reflect(Reflection<GridLayoutGroup>& r) {
    r.Base<LayoutGroup>()
        .Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}
ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

int GridLayoutGroup::ColumnCount(int childCount) const {
    int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return count;
    // Rounds up so that no child needs an extra row: 7 children in 3 rows take (7 + 2) / 3 = 3
    // columns.
    if (constraint == Constraint::FixedRowCount) return std::max(1, (childCount + count - 1) / count);
    RectTransform* own = Own();
    float room = own ? own->rect().width - padding.left - padding.right : 0.f;
    // The last column needs no spacing after it, so one spacing is added to the room: 320 wide
    // with cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps an exact fit from
    // rounding down to 2.
    return std::max(1, static_cast<int>(std::floor((room + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::SetLayout() {
    RectTransform* own = Own();
    auto children = Children();
    if (!own || children.empty()) return;
    int n = static_cast<int>(children.size());
    // Capped at the child count so that alignment works on the columns in use: 2 children with
    // room for 5 are centred as a block of 2.
    int columns = std::min(ColumnCount(n), n);
    int rows = (n + columns - 1) / columns;
    Rect r = own->rect();
    Vector2 block(columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y);
    Vector2 room(r.width - padding.left - padding.right, r.height - padding.top - padding.bottom);
    // AnchorY is flipped because Place measures y downwards from the top.
    Vector2 start(padding.left + (room.x - block.x) * AnchorX(childAlignment),
                  padding.top + (room.y - block.y) * (1.f - AnchorY(childAlignment)));
    for (int i = 0; i < n; ++i) {
        Vector2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
        Place(children[static_cast<size_t>(i)], start + cell * (cellSize + spacing), cellSize);
    }
}

}  // namespace engine
