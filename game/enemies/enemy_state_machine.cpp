/*
 * Dispatches an enemy's behaviour through a table of member function pointers indexed by the
 * state's number. The rows must therefore follow the order of the enum, and a null entry means
 * there is nothing to call for that step.
 */
#include "game/enemies/enemy_state_machine.h"

#include <array>

#include "game/enemies/enemy.h"

namespace game {

namespace {
using Handler = void (BaseEnemyStateMachine::*)();

struct Handlers {
    Handler enter, update, transition, exit;
};

using M = BaseEnemyStateMachine;
// By Enemy::State. Patrol has none: an enemy in it does nothing.
constexpr std::array<Handlers, 7> kStates{{
    {&M::Init_Enter, nullptr, nullptr, nullptr},
    {&M::Idle_Enter, &M::Idle_Update, &M::Idle_Transition, nullptr},
    {&M::Roam_Enter, &M::Roam_Update, &M::Roam_Transition, &M::Roam_Exit},
    {nullptr, nullptr, nullptr, nullptr},
    {&M::Follow_Enter, &M::Follow_Update, &M::Follow_Transition, &M::Follow_Exit},
    {&M::Attack_Enter, &M::Attack_Update, &M::Attack_Transition, &M::Attack_Exit},
    {&M::Dead_Enter, nullptr, nullptr, nullptr},
}};
}  // namespace

void EnemyStateMachine::Update() {
    if (!enemy) return;
    // Read once, because a handler may change the state: the rest of this frame, exit included,
    // still belongs to the state it began in.
    const State dispatched = state();
    const Handlers& h = kStates[static_cast<size_t>(dispatched)];
    if (_enter) {
        if (h.enter) (this->*h.enter)();
        _enter = false;
    }
    if (h.update) (this->*h.update)();
    if (h.transition) (this->*h.transition)();
    // A state left and entered again within one frame counts as unchanged, so neither exit nor
    // enter runs.
    if (state() == dispatched) return;
    if (h.exit) (this->*h.exit)();
    _enter = true;
}

ENGINE_REGISTER_COMPONENT(EnemyStateMachine);

}  // namespace game
