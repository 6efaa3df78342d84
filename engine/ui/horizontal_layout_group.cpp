/*
 * Reflects the row settings and passes them to LayoutAlong with axis 0, which does the sizing and
 * placing.
 */
#include "engine/ui/horizontal_layout_group.h"

namespace engine {

void HorizontalLayoutGroup::Reflect(Reflection<HorizontalLayoutGroup>& r) {
    r.Base<LayoutGroup>()
        .Field("spacing", &HorizontalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalLayoutGroup::childForceExpandHeight);
}
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);

void HorizontalLayoutGroup::SetLayout() {
    // Index 0 is width and index 1 is height, because LayoutAlong reads both arrays by axis
    // number. Swapping the entries would apply the width flags to the height.
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    LayoutAlong(0, spacing, control, expand);
}

}  // namespace engine
