#include "tests/engine/content/content_probe.h"

#include <filesystem>

#include "engine/core/runtime.h"

namespace engine_test {

void ContentProbe::Reflect(engine::Reflection<ContentProbe>& r) {
    r.Field("label", &ContentProbe::label)
        .Field("speed", &ContentProbe::speed)
        .Field("mask", &ContentProbe::mask)
        .Field("target", &ContentProbe::target)
        .Field("peer", &ContentProbe::peer)
        .Field("point", &ContentProbe::point);
}

std::vector<std::string>& ContentProbe::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

namespace {
const bool kReset = engine::Runtime::RegisterStaticReset([] { ContentProbe::Calls().clear(); });
}

ENGINE_REGISTER_COMPONENT(ContentProbe);

std::string FixtureContent() { return (std::filesystem::path(__FILE__).parent_path() / "fixture").string(); }

}  // namespace engine_test
