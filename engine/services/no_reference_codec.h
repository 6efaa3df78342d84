#pragma once
#include "engine/core/reflection.h"

namespace engine {

// For values that stand alone (settings, poses): a reference to a scene object is an error.
class NoReferenceCodec : public RefCodec {
public:
    Json Encode(const Object*) const override { return nullptr; }
    Object* Decode(const Json&) const override { throw FieldError("expected a value, not a reference"); }
};

}  // namespace engine
