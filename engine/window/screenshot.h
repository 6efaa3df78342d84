#pragma once
#include <string>

namespace engine {

// Writes the current OpenGL frame buffer (drawn, not yet shown) of this size as a PNG; false with the reason.
bool WriteScreenshot(int width, int height, const std::string& path, std::string& error);

}  // namespace engine
