#pragma once
#include "engine/core/reflection.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Lays the children out along one axis: a row (axis 0) or a column (axis 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.f;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    static void Reflect(Reflection<HorizontalOrVerticalLayoutGroup>& r);

    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;
};

// Left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    static void Reflect(Reflection<HorizontalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }
};

// Top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    static void Reflect(Reflection<VerticalLayoutGroup>& r) { r.Base<HorizontalOrVerticalLayoutGroup>(); }
};

}  // namespace engine
