#pragma once
#include "engine/ui/layout_group.h"

namespace engine {

// Lays the children out in a row, left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void Reflect(Reflection<HorizontalLayoutGroup>& r);

    void SetLayout() override;
};

}  // namespace engine
