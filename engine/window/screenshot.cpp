/*
 * Copies the back buffer into memory and encodes it, so it needs a current OpenGL context.
 */
#include "engine/window/screenshot.h"

#include <epoxy/gl.h>

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

bool WriteScreenshot(int width, int height, const std::string& path, std::string& error) {
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 3);
    // Rows lie without padding: at OpenGL's default alignment of 4, a width of 5 would take 16
    // bytes a row, not 15.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows run bottom up, a PNG's top down.
    stbi_flip_vertically_on_write(1);
    if (stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3)) return true;
    error = "can't write the screenshot '" + path + "'";
    return false;
}

}  // namespace engine
