#pragma once
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"

namespace game {

class ResultScreenController;

// Base of the result screen's animator state behaviours: each finds the screen when its state is entered and
// starts the next count-up step when it is left. Without a screen they do nothing.
class ResultScreenState : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

protected:
    virtual void Entered(ResultScreenController&) {}
    virtual void Left(ResultScreenController&) {}

private:
    engine::Ref<ResultScreenController> screen_;
};

class CollectedEnemyCubesScore : public ResultScreenState {
    void Left(ResultScreenController& screen) override;
};

class LevelFinishBonusScore : public ResultScreenState {
    void Left(ResultScreenController& screen) override;
};

class TimeCompletionBonusScore : public ResultScreenState {
    void Left(ResultScreenController& screen) override;
};

class DifficultyBonusScore : public ResultScreenState {
    void Left(ResultScreenController& screen) override;
};

class FinalBonusScore : public ResultScreenState {
    void Left(ResultScreenController& screen) override;
};

class GoldEarnedScore : public ResultScreenState {
    void Entered(ResultScreenController& screen) override;
};

}  // namespace game
