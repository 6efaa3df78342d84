/*
 * Serves rows and columns with one SetLayout: the axis fixed at construction goes to LayoutAlong
 * together with the shared settings.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include "engine/core/reflection.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::Reflect(Reflection<HorizontalOrVerticalLayoutGroup>& r) {
    r.Base<LayoutGroup>()
        .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
}
ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    // The order stays width, height for both axes. LayoutAlong looks up the run with axis and the
    // cross direction with 1 - axis, so in a column the height flags govern the run.
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    LayoutAlong(axis_, spacing, control, expand);
}

}  // namespace engine
