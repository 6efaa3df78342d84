#include "engine/content/templates.h"

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/object_builder.h"
#include "engine/content/plan_reader.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

GameObject* Templates::Instantiate(const std::string& name, Transform* parent) {
    return Make(name, parent, std::nullopt, std::nullopt);
}

GameObject* Templates::Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                                   Transform* parent) {
    return Make(name, parent, position, rotation);
}

GameObject* Templates::Make(const std::string& name, Transform* parent, std::optional<Vector3> position,
                            std::optional<Quaternion> rotation) {
    Runtime& rt = Runtime::Current();
    GameObject* root = nullptr;
    rt.BeginCreation();
    try {
        PlanSet set = PlanReader::ReadTemplate(name);
        ObjectBuilder builder(set);
        try {
            root = builder.Build(parent).front();
        } catch (const ContentError&) {
            builder.Drop();
            throw;
        }
        root->name += "(Clone)";
        if (position) root->transform()->SetPosition(*position);
        if (rotation) root->transform()->SetRotation(*rotation);
    } catch (const ContentError& e) {
        Content::CountError();
        Debug::LogError(std::string("Template '") + name + "' refused: " + e.what());
    }
    rt.EndCreation();
    return root;
}

}  // namespace engine
