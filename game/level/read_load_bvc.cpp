#include "game/level/read_load_bvc.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/resources.h"

namespace game {

namespace {
const std::string kUnloaded = "0";
const bool kReset = engine::Runtime::RegisterStaticReset([] { ReadLoadBVC::BVC = kUnloaded; });
}  // namespace

std::string ReadLoadBVC::BVC = kUnloaded;

void ReadLoadBVC::LoadBVC() {
    if (auto text = engine::Resources::LoadText(kResource)) {
        // A line break left at the end of the file would split the e-mail line it goes into.
        BVC = text->text.substr(0, text->text.find_last_not_of(" \t\r\n") + 1);
    }
    engine::Debug::Log(std::string("BVC: ").append(BVC));
}

}  // namespace game
