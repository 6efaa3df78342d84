/*
 * Keeps the process-wide table of reflected types and does the non-template part of moving their
 * fields to and from JSON. ReadFields resolves each key through the type and its bases, passes the
 * value to that field's codec, then validates the finished object. Problems travel up as
 * FieldError, gaining a key at each level, so the final message reads as a path. Each step into a
 * base goes through its upcast, because a stored field or method casts the void pointer straight
 * back to the class that declared it.
 */
#include "engine/core/reflection.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion_math.h"

namespace engine {

namespace {
// byType owns the entries and byName only points at them. Holding them by unique_ptr keeps their
// addresses fixed when the hash map grows, which byName and the BaseLink pointers depend on.
struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<TypeInfo>> byType;
    std::map<std::string, TypeInfo*> byName;
};
// Built on first use, so static registrations in other source files can run in any order before
// main.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

const RefCodec& NoReferences() {
    struct NoRefs : RefCodec {
        Json Encode(const Object*) const override { return nullptr; }
        Object* Decode(const Json&) const override { return nullptr; }
    };
    static const NoRefs codec;
    return codec;
}

// Takes either an object with x, y, z, w keys or an array of exactly count numbers. count may be
// at most 4, the length of kKeys. Values are stored as they are read, so a failure at the third
// leaves the first two changed.
void detail::ReadFloats(const Json& j, float* out, size_t count, const char* what) {
    if (j.is_object()) {
        static const char* const kKeys[] = {"x", "y", "z", "w"};
        for (size_t i = 0; i < count; ++i) {
            auto it = j.find(kKeys[i]);
            if (it == j.end() || !it->is_number())
                throw FieldError(std::string("expected a ") + what + " with number field '" + kKeys[i] + "'");
            // The float codec adds a range check: 1e39 is refused instead of becoming infinity.
            FieldCodec<float>::Read(*it, out[i], NoReferences());
        }
        return;
    }
    if (!j.is_array() || j.size() != count)
        throw FieldError(std::string("expected a ") + what + " of " + std::to_string(count) + " numbers");
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number()) throw FieldError(std::string("expected a ") + what + " of numbers");
        FieldCodec<float>::Read(j[i], out[i], NoReferences());
    }
}

// A string is only ever matched as a name, so "1" in quotes is not taken as an index. With three
// names, the number 2 is accepted, while 3 and -1 fall through to the error, which offers 0 to 2.
int detail::EnumIndex(const std::vector<std::string>& names, const Json& j) {
    if (j.is_string()) {
        auto it = std::find(names.begin(), names.end(), j.get<std::string>());
        if (it != names.end()) return static_cast<int>(it - names.begin());
    } else if (std::optional<int> index = WholeNumber<int>(j); index && *index >= 0 && *index < int(names.size())) {
        return *index;
    }
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    throw FieldError("expected one of " + list + " (or 0 to " + std::to_string(names.size() - 1) + "), got " + j.dump());
}

// An index outside the list has no name and is written as the bare number.
Json detail::EnumName(const std::vector<std::string>& names, int index) {
    return index >= 0 && index < int(names.size()) ? Json(names[index]) : Json(index);
}

// The first problem ends the walk, so a class's own check can rely on its bases having passed.
std::string Validate(const TypeInfo& info, const void* self) {
    for (const TypeInfo::BaseLink& b : info.bases)
        if (std::string problem = Validate(*b.info, b.upcast(const_cast<void*>(self))); !problem.empty()) return problem;
    return info.validate ? info.validate(self) : std::string();
}

// "radius must be above 0" gives "radius", and "speed: expected a number" gives "speed". Without a
// space or colon the whole text is returned.
std::string ProblemField(const std::string& problem) { return problem.substr(0, problem.find_first_of(" :")); }

Json FieldCodec<Quaternion>::Write(const Quaternion& q, const RefCodec&) { return {q.x, q.y, q.z, q.w}; }

void FieldCodec<Quaternion>::Read(const Json& j, Quaternion& q, const RefCodec&) {
    // Only an array of three means Euler angles; an object with just x, y and z still fails below
    // for lack of w.
    if (j.is_array() && j.size() == 3) {
        Vector3 e;
        detail::ReadFloats(j, &e[0], 3, "rotation");
        q = QuaternionMath::Euler(e);
        return;
    }
    float v[4];
    detail::ReadFloats(j, v, 4, "rotation");
    // The constructor takes w first, while JSON stores it last. Normalising turns [0, 0, 0, 2]
    // into the identity rotation.
    q = glm::normalize(Quaternion(v[3], v[0], v[1], v[2]));
}

Json FieldCodec<Color>::Write(const Color& c, const RefCodec&) { return {c.r, c.g, c.b, c.a}; }

void FieldCodec<Color>::Read(const Json& j, Color& c, const RefCodec&) {
    if (j.is_string()) {
        if (!Color::TryParseHtml(j.get<std::string>(), c)) throw FieldError("expected a colour like \"#RRGGBB\"");
        return;
    }
    // Alpha starts at 1 and stays so when only three numbers are given.
    float v[4] = {0, 0, 0, 1};
    // The size must be checked before ReadFloats, since v has room for four. This also refuses
    // objects, which ReadFloats would accept.
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) throw FieldError("expected a colour of 3 or 4 numbers");
    detail::ReadFloats(j, v, j.size(), "colour");
    c = Color(v[0], v[1], v[2], v[3]);
}

// Lets a component field be given a game object: pick finds the component on it. If pick returns
// null, the field becomes empty without a wrong-kind error. Null and other objects pass through
// unchanged.
Object* detail::AdaptReference(Object* decoded, const std::function<Object*(GameObject*)>& pick) {
    if (auto* go = dynamic_cast<GameObject*>(decoded)) return pick(go);
    return decoded;
}

void TypeInfo::ForEachField(void* self, const std::function<void(const FieldInfo&, void*)>& visit) const {
    // With bases first, a derived field that repeats a base's name is written last and wins,
    // matching FindMember, which looks at own members first.
    for (const BaseLink& b : bases) b.info->ForEachField(b.upcast(self), visit);
    for (const FieldInfo& f : fields) visit(f, self);
}

void TypeInfo::ForEachField(const void* self, const std::function<void(const FieldInfo&, const void*)>& visit) const {
    ForEachField(const_cast<void*>(self), [&](const FieldInfo& f, void* p) { visit(f, p); });
}

namespace {
// A named entry of members (fields or methods) here or in a base, with self adjusted to the class declaring it.
template <class Info>
const Info* FindMember(const TypeInfo& type, std::vector<Info> TypeInfo::*members, const std::string& name, void* self,
                       void*& adjusted) {
    for (const Info& m : type.*members)
        if (m.name == name) {
            // Set only on a match; a failed search leaves the caller's pointer as it was.
            adjusted = self;
            return &m;
        }
    for (const TypeInfo::BaseLink& b : type.bases)
        if (const Info* m = FindMember(*b.info, members, name, b.upcast(self), adjusted)) return m;
    return nullptr;
}
}  // namespace

const FieldInfo* TypeInfo::FindField(const std::string& field, void* self, void*& adjusted) const {
    return FindMember(*this, &TypeInfo::fields, field, self, adjusted);
}

const MethodInfo* TypeInfo::FindMethod(const std::string& method, void* self, void*& adjusted) const {
    return FindMember(*this, &TypeInfo::methods, method, self, adjusted);
}

// Fields missing from the JSON keep their current values, and an unknown key is an error. Keys
// arrive in the JSON object's sorted order, not in declaration order, so a codec must not depend
// on another field having been read. Fields read before a failure stay changed.
void ReadFields(const TypeInfo& info, void* self, const Json& object, const RefCodec& codec) {
    if (!object.is_object()) throw FieldError("expected an object of fields");
    for (auto it = object.begin(); it != object.end(); ++it) {
        void* adjusted = nullptr;
        const FieldInfo* f = info.FindField(it.key(), self, adjusted);
        if (!f) throw FieldError("unknown field '" + it.key() + "' of " + info.name);
        try {
            f->read(adjusted, it.value(), codec);
        } catch (const FieldError& e) {
            // Nested reads each add their part, giving for instance "points: [2]: speed: expected
            // a number".
            throw FieldError(it.key() + ": " + e.what());
        } catch (const Json::exception& e) {
            throw FieldError(it.key() + ": " + e.what());
        }
    }
    // Runs after the last field, so a check may compare several. The problem already starts with
    // its field's name, so no key is added.
    if (std::string problem = Validate(info, self); !problem.empty()) throw FieldError(problem);
}

// created is true only for the first request of a type, which tells Info to fill the entry once.
// The entry is stored before that, so a nested request for the same type gets it back instead of
// starting again.
TypeInfo& TypeRegistry::Slot(std::type_index type, bool& created) {
    auto& slot = TheRegistry().byType[type];
    created = !slot;
    if (created) slot = std::make_unique<TypeInfo>();
    return *slot;
}

// Registering a name again redirects it to the newer type; the older one can still be found by
// type.
void TypeRegistry::AddName(const std::string& name, TypeInfo& info) { TheRegistry().byName[name] = &info; }

const TypeInfo* TypeRegistry::Find(const std::string& name) {
    auto& names = TheRegistry().byName;
    auto it = names.find(name);
    return it == names.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    auto& types = TheRegistry().byType;
    auto it = types.find(type);
    return it == types.end() ? nullptr : it->second.get();
}

// Lists named types only, in name order. Types known just as a base or a nested value are left
// out.
std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, info] : TheRegistry().byName) out.push_back(info);
    return out;
}

// The lookup uses the component's most derived class, so an unregistered subclass gives false even
// if its base has the method. fromComponent supplies the pointer to that exact class which
// FindMethod expects.
bool TypeRegistry::Call(Component& component, const std::string& method, const Value& argument) {
    const TypeInfo* info = Of(component);
    if (!info || !info->fromComponent) return false;
    void* adjusted = nullptr;
    const MethodInfo* m = info->FindMethod(method, info->fromComponent(&component), adjusted);
    if (!m) return false;
    m->call(adjusted, argument);
    return true;
}

bool TypeRegistry::HasMethod(const Component& component, const std::string& method) {
    const TypeInfo* info = Of(component);
    if (!info || !info->fromComponent) return false;
    void* adjusted = nullptr;
    // The const_cast only serves the lookup's signature; nothing is called or changed.
    return info->FindMethod(method, info->fromComponent(const_cast<Component*>(&component)), adjusted) != nullptr;
}

}  // namespace engine
