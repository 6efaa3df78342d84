#pragma once

// What a component header needs to declare `static void Reflect(engine::Reflection<T>& r)`. The builder itself
// and the JSON library behind it come with engine/core/reflection.h, which only the source defining Reflect
// includes, so most translation units never parse nlohmann/json.hpp.
namespace engine {

template <class T>
class Reflection;

}  // namespace engine
