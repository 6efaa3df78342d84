/*
 * Holds the wanted cursor lock and visibility in one process-wide value that the static accessors
 * read and write.
 */
#include "engine/input/cursor.h"

#include "engine/core/runtime.h"

namespace engine {
namespace {

struct CursorState {
    CursorLockMode lockState = CursorLockMode::None;
    bool visible = true;
};
CursorState g_cursor;
// The constant exists so that the reset is registered during static initialisation.
const bool kReset = Runtime::RegisterStaticReset([] { g_cursor = {}; });

}  // namespace

CursorLockMode Cursor::lockState() { return g_cursor.lockState; }
void Cursor::SetLockState(CursorLockMode mode) { g_cursor.lockState = mode; }
bool Cursor::visible() { return g_cursor.visible; }
void Cursor::SetVisible(bool visible) { g_cursor.visible = visible; }

}  // namespace engine
