#pragma once
#include "engine/ui/layout_group.h"

namespace engine {

// Lays the children out in a column, top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void Reflect(Reflection<VerticalLayoutGroup>& r);

    void SetLayout() override;
};

}  // namespace engine
