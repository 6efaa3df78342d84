#pragma once
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/reflection.h"
#include "engine/core/ref.h"

namespace game {

class PointSystemManager;

// The result screen's copy of the point system's results.
class UIPoitSystemController : public engine::Behaviour {
public:
    engine::Ref<PointSystemManager> pointSystem;
    // Collected-cube points, level-finish bonus, time bonus, difficulty bonus, total.
    std::vector<int> Scores{1000, 100, 350, 500, 1250};
    int cubesCollected = 0;
    int gold = 0;
    int level = 0;
    int dificulty = 0;
    int overAllScore = 0;
    bool highscoreFlag = false;

    static constexpr int kTotal = 4;

    static void Reflect(engine::Reflection<UIPoitSystemController>& r);

    void GetScores();
    // A score part, 0 outside the table.
    int Score(int index) const;

    void Awake() override;
    void Start() override;
};

}  // namespace game
