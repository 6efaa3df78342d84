/*
 * Lists the fields of Text by name for reflection, along with its Graphic base, and registers the
 * type as a component; no measuring or drawing is done here.
 */
#include "engine/ui/text.h"

#include "engine/core/assets.h"

namespace engine {

void Text::Reflect(Reflection<Text>& r) {
    r.Base<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("supportRichText", &Text::supportRichText);
}
ENGINE_REGISTER_COMPONENT(Text);

}  // namespace engine
