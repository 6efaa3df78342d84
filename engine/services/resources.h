#pragma once
#include <memory>
#include <string>

#include "engine/services/settings_asset.h"
#include "engine/services/text_asset.h"

namespace engine {

// Text and settings resources by name from content/resources (one shared object per name, through Assets).
class Resources {
public:
    // Null (with an error logged) when there is no such resource or it can't be read.
    static std::shared_ptr<TextAsset> LoadText(const std::string& name);
    static std::shared_ptr<SettingsAsset> LoadSettings(const std::string& name);
    // Content names are plain relative paths: no "..", no leading "/", no backslashes or control characters.
    static bool IsSafeName(const std::string& name);
};

}  // namespace engine
