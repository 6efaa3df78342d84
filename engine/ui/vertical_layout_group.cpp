/*
 * Reflects the column layout's settings and passes them to the layout code inherited from
 * LayoutGroup.
 */
#include "engine/ui/vertical_layout_group.h"

namespace engine {

void VerticalLayoutGroup::Reflect(Reflection<VerticalLayoutGroup>& r) {
    r.Base<LayoutGroup>()
        .Field("spacing", &VerticalLayoutGroup::spacing)
        .Field("childControlWidth", &VerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &VerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &VerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &VerticalLayoutGroup::childForceExpandHeight);
}
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

void VerticalLayoutGroup::SetLayout() {
    // Both arrays hold width first and height second, the same numbering by which the 1 below
    // picks the vertical axis.
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    LayoutAlong(1, spacing, control, expand);
}

}  // namespace engine
