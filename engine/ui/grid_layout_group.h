#pragma once
#include "engine/ui/layout_group.h"

namespace engine {

// Lays the children out in cells of one size, row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.f, 100.f};
    Vector2 spacing{0.f};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    static void Reflect(Reflection<GridLayoutGroup>& r);

    void SetLayout() override;
    // Columns for this many children in the current rect.
    int ColumnCount(int childCount) const;
};

}  // namespace engine
