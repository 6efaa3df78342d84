/*
 * Checks when an Event stops calling a listener whose owner is destroyed, both between raises and
 * in the middle of one, while listeners without an owner carry on.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

using namespace engine;

TEST(Event, AListenerWithAnOwnerIsDroppedOnceTheOwnerIsDestroyed) {
    Runtime rt;
    Event<int> changed;
    auto* owner = GameObject::Create("hud")->AddComponent<Behaviour>();
    std::vector<std::string> calls;
    changed.Add([&](int v) { calls.push_back("plain" + std::to_string(v)); });
    changed.Add(owner, [&](int v) { calls.push_back("owned" + std::to_string(v)); });
    changed.Invoke(1);
    Object::Destroy(owner->gameObject());
    changed.Invoke(2);  // destroyed, though not yet freed: no call
    // The owned listener is already gone from the count here, before the frame that follows the
    // Destroy.
    EXPECT_EQ(changed.count(), 1);
    rt.RunFrames(1);
    changed.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain1", "owned1", "plain2", "plain3"}));
}

TEST(Event, AnOwnerDestroyedByAnEarlierListenerIsNotCalledInTheSameRaise) {
    Runtime rt;
    Event<> fired;
    auto* owner = GameObject::Create("target")->AddComponent<Behaviour>();
    int ownedCalls = 0, plainCalls = 0;
    fired.Add([&] { Object::DestroyImmediate(owner->gameObject()); });
    fired.Add(owner, [&] { ++ownedCalls; });
    fired.Add([&] {
        ++plainCalls;
        fired.Add([&] { ++plainCalls; });  // joins from the next raise
    });
    fired.Invoke();
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(plainCalls, 1);
    // Three were added at first, the owned one was dropped and one joined during the raise: 3 - 1
    // + 1 = 3.
    EXPECT_EQ(fired.count(), 3);
}
