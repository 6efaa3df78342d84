/*
 * Makes objects from templates given by name, looking the template up through Template::Load on
 * each call and logging a refusal instead of throwing.
 */
#include "engine/content/templates.h"

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/template.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Empty, with the problem logged, for a template that cannot be read.
Template Find(const std::string& name) {
    try {
        return Template::Load(name);
    } catch (const ContentError& e) {
        Content::CountError();
        Debug::LogError("Template '" + name + "' refused: " + e.what());
        return {};
    }
}
}  // namespace

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    // No check is needed for a failed Find: instantiating an empty Template gives null. The
    // temporary keeps its plan alive until the call ends.
    return Find(name).Instantiate(parent);
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    return Find(name).Instantiate(position, rotation, parent);
}

}  // namespace engine
