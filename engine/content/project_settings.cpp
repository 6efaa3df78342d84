/*
 * Parses the project file into settings, checks them and hands them to the engine.
 * ProjectSettings::Read lets a ProjectReader fill a temporary ProjectSettings and moves the result
 * over only once the whole document has passed. Problems travel as ContentError up to Read, which
 * turns them into its error text. Apply is a separate step that has to follow a successful Read
 * before the scene manager, the clock and physics get the new values.
 */
#include "engine/content/project_settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/services/no_reference_codec.h"

namespace engine {

namespace {
// Holds references only, so the file name and the settings must outlive it. Its const methods
// still write through out.
struct ProjectReader {
    const std::string& file;
    ProjectSettings& out;

    [[noreturn]] void Fail(const std::string& path, const std::string& problem) const {
        throw ContentError(file, path, problem);
    }

    std::vector<std::string> Names(const Json& j, const std::string& path) const {
        if (!j.is_array()) Fail(path, "expected a list of names");
        std::vector<std::string> names;
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_string() || j[i].get<std::string>().empty())
                Fail(ContentError::Child(path, i), "expected a name");
            names.push_back(j[i].get<std::string>());
            // The new name is already in the list, so a count of 1 is normal and 2 means a repeat.
            if (std::count(names.begin(), names.end(), names.back()) > 1)
                Fail(ContentError::Child(path, i), "'" + names.back() + "' is listed twice");
        }
        return names;
    }

    void Layers(const Json& j, const std::string& path) const {
        if (!j.is_object()) Fail(path, "expected an object of layer names to indices");
        // The file's table replaces the default names as a whole: after {"Ground": 8}, slot 8 is
        // Ground and "Water" no longer names a layer.
        out.layers.fill("");
        for (auto& [name, index] : j.items()) {
            std::string at = ContentError::Child(path, name);
            if (!index.is_number_integer() || index.get<int64_t>() < 0 || index.get<int64_t>() >= 32)
                Fail(at, "expected a layer index from 0 to 31");
            if (name.empty()) Fail(at, "a layer needs a name");
            std::string& slot = out.layers[index.get<int>()];
            if (!slot.empty()) Fail(at, "layer " + index.dump() + " is already named '" + slot + "'");
            slot = name;
        }
    }

    int LayerNamed(const Json& j, const std::string& path) const {
        // A value that is not a string takes the end iterator and so gets the same error as an
        // unknown name.
        auto it = j.is_string() ? std::find(out.layers.begin(), out.layers.end(), j.get<std::string>())
                                : out.layers.end();
        // Unnamed slots hold an empty string, so a search for "" can find one; the second test
        // refuses that match.
        if (it == out.layers.end() || it->empty()) Fail(path, "expected the name of a layer");
        return static_cast<int>(it - out.layers.begin());
    }

    void IgnoredPairs(const Json& j, const std::string& path) const {
        if (!j.is_array()) Fail(path, "expected a list of layer name pairs");
        for (size_t i = 0; i < j.size(); ++i) {
            std::string at = ContentError::Child(path, i);
            if (!j[i].is_array() || j[i].size() != 2) Fail(at, "expected a pair of layer names");
            out.SetLayersCollide(LayerNamed(j[i][0], ContentError::Child(at, 0)),
                                 LayerNamed(j[i][1], ContentError::Child(at, 1)), false);
        }
    }

    template <class T>
    void Value(const Json& j, const std::string& path, T& value) const {
        try {
            FieldCodec<T>::Read(j, value, NoReferenceCodec());
        } catch (const FieldError& e) {
            // Rethrown with the file and path, because ProjectSettings::Read catches only
            // ContentError.
            Fail(path, e.what());
        }
    }

    void Read(const Json& doc) const {
        if (!doc.is_object()) Fail("", "expected a JSON object");
        if (!doc.contains("buildList")) Fail("", "missing 'buildList'");
        // Layers come before the loop because ignoredCollisions looks its names up in out.layers,
        // wherever the two keys stand in the file. The loop's last branch then lets the key pass
        // without reading it again.
        if (doc.contains("layers")) Layers(doc["layers"], "/layers");
        for (auto& [key, value] : doc.items()) {
            std::string at = ContentError::Child("", key);
            if (key == "buildList") out.buildList = Names(value, at);
            else if (key == "tags") out.tags = Names(value, at);
            else if (key == "ignoredCollisions") IgnoredPairs(value, at);
            else if (key == "gravity") Value(value, at, out.gravity);
            else if (key == "fixedDeltaTime") Value(value, at, out.fixedDeltaTime);
            else if (key != "layers") Fail(at, "unknown setting");
        }
        // Runs after all keys are in, so an empty buildList, which Names accepts, is refused here.
        if (std::string problem = out.Validate(); !problem.empty())
            Fail(ContentError::Child("", ProblemField(problem)), problem);
        // A tags list in the file replaces the defaults, so Untagged is put back at the front when
        // it was left out.
        if (!out.HasTag("Untagged")) out.tags.insert(out.tags.begin(), "Untagged");
    }
};
}  // namespace

ProjectSettings& ProjectSettings::Current() { return Runtime::Current().Module<ProjectSettings>(); }

bool ProjectSettings::LayersCollide(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    // If layers 4 and 5 ignore each other, mask 4 is 0xFFFFFFDF; shifted right by 5 its lowest bit
    // is 0, which gives false.
    return (collisionMasks[a] >> b) & 1u;
}

void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
    // Besides guarding the array, the range check keeps the shifts below 32, the width of a mask.
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    // Both masks change together to stay symmetric: for 4 and 5, bit 5 of mask 4 and bit 4 of mask
    // 5. A layer paired with itself just sets or clears the same bit twice.
    if (collide) collisionMasks[a] |= 1u << b, collisionMasks[b] |= 1u << a;
    else collisionMasks[a] &= ~(1u << b), collisionMasks[b] &= ~(1u << a);
}

bool ProjectSettings::HasTag(const std::string& tag) const {
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

std::string ProjectSettings::Validate() const {
    if (buildList.empty()) return "buildList needs at least one scene";
    // A step of 0 would never advance the physics clock; NaN fails this too.
    if (!(fixedDeltaTime > 0.f)) return "fixedDeltaTime must be above 0 seconds, got " + std::to_string(fixedDeltaTime);
    return {};
}

bool ProjectSettings::Read(const std::string& file, std::string& error) {
    // Starts from the defaults, not from the current values, so a setting the file omits goes back
    // to its default, such as 0.02 for fixedDeltaTime.
    ProjectSettings read;
    try {
        ProjectReader{file, read}.Read(ContentFiles::Read(file));
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
    // Nothing from here on can refuse the file. A field added to the struct needs its own line
    // here, or the value read for it is lost.
    buildList = std::move(read.buildList);
    tags = std::move(read.tags);
    layers = std::move(read.layers);
    collisionMasks = read.collisionMasks;
    gravity = read.gravity;
    fixedDeltaTime = read.fixedDeltaTime;
    return true;
}

// Tags and layer names are not passed on; they stay in this object for lookups.
void ProjectSettings::Apply() const {
    SceneManager::SetBuildList(buildList);
    Time::SetFixedDeltaTime(fixedDeltaTime);
    Physics::SetGravity(gravity);
    Physics::SetLayerCollisionMatrix(collisionMasks);
}

}  // namespace engine
