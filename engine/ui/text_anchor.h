#pragma once

namespace engine {

// Where text or laid-out children sit inside their rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                        LowerCenter, LowerRight };

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// Horizontal and vertical fractions of an anchor (0 left/bottom, 1 right/top).
inline float AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorY(TextAnchor a) { return 1.f - static_cast<int>(a) / 3 * 0.5f; }

}  // namespace engine
