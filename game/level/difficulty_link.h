#pragma once
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace game {

// The dynamic difficulty ladder, reached by its class name: the chosen range is read from its reflected
// field and a won level raises it by a call by name. Without one the range reads as easy.
class DifficultyLink {
public:
    static constexpr const char* kTypeName = "DynamicDifficultyManager";
    static constexpr int kEasy = 0, kMedium = 1, kHard = 2;

    // The registered ladder.
    static engine::Behaviour* Instance();
    // The ladder on that object.
    static engine::Component* Find(const engine::GameObject* object);
    // GetDifficultyHighlight: the chosen range, 0 easy, 1 medium, 2 hard.
    static int Highlight(const engine::Component* ladder);
    static void IncrementDifficulty(engine::Component* ladder);
};

}  // namespace game
