/*
 * Works on the ladder by strings alone, so this code does not include its class. Instance asks the
 * locator and Find searches one object; their result is what Highlight and IncrementDifficulty
 * take as the ladder.
 */
#include "game/level/difficulty_link.h"

#include <algorithm>
#include <string>

#include "engine/core/reflection.h"
#include "game/core/locator.h"
#include "game/level/reflected_fields.h"

namespace game {

engine::Behaviour* DifficultyLink::Instance() { return Locator::GetByTypeName(kTypeName); }

engine::Component* DifficultyLink::Find(const engine::GameObject* object) {
    return ReflectedFields::FindByTypeName(object, kTypeName);
}

// The range is an enumeration, written as its number or its name.
int DifficultyLink::Highlight(const engine::Component* ladder) {
    const auto value = ReflectedFields::Read(ladder, "m_DifficultySetting");
    if (!value) return kEasy;
    // Numbers out of range are pulled in: 7 reads as hard, -1 as easy.
    if (value->is_number_integer()) return std::clamp(value->get<int>(), kEasy, kHard);
    if (value->is_string()) {
        const std::string name = value->get<std::string>();
        if (name == "medium") return kMedium;
        if (name == "hard") return kHard;
    }
    // Reached by "easy", by unknown names and by values of another type.
    return kEasy;
}

void DifficultyLink::IncrementDifficulty(engine::Component* ladder) {
    if (ladder) engine::TypeRegistry::Call(*ladder, "IncrementDifficulty", {});
}

}  // namespace game
