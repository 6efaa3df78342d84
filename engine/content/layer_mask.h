#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace engine {

// A set of layers as bits, with the layer names of the project settings.
struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int bits) : value(bits) {}
    operator int() const { return value; }

    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name);
    // "" for an unnamed layer or an index out of range.
    static std::string LayerToName(int layer);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string> names);
    static int GetMask(const std::vector<std::string>& names);
};

// Content writes a mask as its bits or as a list of layer names.
template <>
struct FieldCodec<LayerMask> {
    static Json Write(const LayerMask& mask, const RefCodec&) { return mask.value; }
    static void Read(const Json& j, LayerMask& mask, const RefCodec&);
};

}  // namespace engine
