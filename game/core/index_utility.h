#pragma once
#include <algorithm>

namespace game {

// Index arithmetic over arrays and lists, with wrap-around for carousels. The last index is size - 1.
class IndexUtility {
public:
    template <class C>
    static int Last(const C& items) { return static_cast<int>(std::size(items)) - 1; }

    template <class C>
    static int Clamp(const C& items, int value) { return std::max(0, std::min(value, Last(items))); }

    template <class C>
    static bool OutOfBounds(const C& items, int index) { return index < 0 || index > Last(items); }

    // The next index, 0 after the last.
    template <class C>
    static int Add(int index, const C& items) { return index + 1 > Last(items) ? 0 : index + 1; }

    // The previous index, the last below 0.
    template <class C>
    static int Remove(int index, const C& items) { return index - 1 < 0 ? Last(items) : index - 1; }

    static bool Left(int index) { return index - 1 >= 0; }

    template <class C>
    static bool Right(int index, const C& items) { return index + 1 <= Last(items); }

    template <class C>
    static bool Left(const C& /*items*/, int index, int spaces) { return index - spaces >= 0; }

    template <class C>
    static bool Right(const C& items, int index, int spaces) { return index + spaces <= Last(items); }
};

}  // namespace game
