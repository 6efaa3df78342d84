/*
 * Binds the probe's fields and methods to the names content uses for them, and registers the class
 * as a component.
 */
#include "fuzz/support/fuzz_probe.h"

namespace fuzz {

// The strings are what content must spell: the template templates/Part.json sets "point" on a
// "FuzzProbe", so changing a string here breaks such content, while renaming a member only changes
// its pointer.
void FuzzProbe::Reflect(engine::Reflection<FuzzProbe>& r) {
    r.Field("count", &FuzzProbe::count)
        .Field("speed", &FuzzProbe::speed)
        .Field("flag", &FuzzProbe::flag)
        .Field("mode", &FuzzProbe::mode)
        .Field("label", &FuzzProbe::label)
        .Field("offset", &FuzzProbe::offset)
        .Field("turn", &FuzzProbe::turn)
        .Field("tint", &FuzzProbe::tint)
        .Field("mask", &FuzzProbe::mask)
        .Field("target", &FuzzProbe::target)
        .Field("point", &FuzzProbe::point)
        .Field("peer", &FuzzProbe::peer)
        .Field("path", &FuzzProbe::path)
        .Field("weights", &FuzzProbe::weights)
        .Method("Ping", &FuzzProbe::Ping)
        .Method("Take", &FuzzProbe::Take)
        .Method("Name", &FuzzProbe::Name);
}

ENGINE_REGISTER_COMPONENT(FuzzProbe);

}  // namespace fuzz
