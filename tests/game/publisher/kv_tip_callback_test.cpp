/*
 * Follows the one pending tip of KVTipCallback from Mark to Deliver. Mark adds _ZRKV to the
 * object's name and logs the tip; Deliver sends the stored method and value to that object,
 * restores the name and leaves nothing waiting. A probe on the object records what arrived as
 * method:value.
 */
#include "game/publisher/kv_tip_callback.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "tests/game/publisher/publisher_test_support.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using game::KVTipCallback;
using game_test::HostAnswerProbe;

HostAnswerProbe* Button(const char* name) { return GameObject::Create(name)->AddComponent<HostAnswerProbe>(); }

TEST(KVTipCallback, TheMarkedObjectGetsItsMessageAndItsNameBackOnDelivery) {
    engine::Runtime rt;
    HostAnswerProbe* button = Button("MoreGames");
    LogCapture log;
    KVTipCallback::Mark(button->gameObject(), "setPolicy", "7", "No connection");
    EXPECT_TRUE(
        log.Contains("MoreGames(MoreGames_ZRKV)的 setPolicy 方法调用了弹窗.\n值为：7 ,提示信息为： No connection"));
    EXPECT_EQ(button->gameObject()->name, "MoreGames_ZRKV");
    EXPECT_TRUE(KVTipCallback::Waiting());

    KVTipCallback::Deliver();
    EXPECT_EQ(button->got, std::vector<std::string>{"setPolicy:7"});
    EXPECT_EQ(button->gameObject()->name, "MoreGames");
    EXPECT_FALSE(KVTipCallback::Waiting());
    EXPECT_TRUE(log.Contains("CallBack："));

    log.Clear();
    // With nothing waiting, a delivery neither calls the object again nor logs a line.
    KVTipCallback::Deliver();
    EXPECT_EQ(button->got.size(), 1u);
    EXPECT_TRUE(log.entries().empty());
}

TEST(KVTipCallback, ASecondMarkGivesTheFirstObjectItsNameBackAndOnlyTheSecondIsCalled) {
    engine::Runtime rt;
    HostAnswerProbe* first = Button("Policy");
    HostAnswerProbe* second = Button("Email");
    KVTipCallback::Mark(first->gameObject(), "setPolicy", "1", "first");
    // There is room for one waiting object, so this mark replaces the first, whose message is
    // dropped and not sent later.
    KVTipCallback::Mark(second->gameObject(), "setOther", "2", "second");
    EXPECT_EQ(first->gameObject()->name, "Policy");
    EXPECT_EQ(second->gameObject()->name, "Email_ZRKV");
    KVTipCallback::Deliver();
    EXPECT_TRUE(first->got.empty());
    EXPECT_EQ(second->got, std::vector<std::string>{"setOther:2"});
    EXPECT_EQ(second->gameObject()->name, "Email");
}

TEST(KVTipCallback, AWaitingObjectThatIsGoneIsNotWaitingAnyMore) {
    engine::Runtime rt;
    HostAnswerProbe* button = Button("Policy");
    KVTipCallback::Mark(button->gameObject(), "setPolicy", "1", "gone");
    engine::Object::DestroyImmediate(button->gameObject());
    EXPECT_FALSE(KVTipCallback::Waiting());
    // Carries the very name the destroyed object had been given. It must hear nothing and keep its
    // name, so delivery may not fall back on finding an object by that name.
    HostAnswerProbe* namesake = Button("Policy_ZRKV");
    KVTipCallback::Deliver();
    EXPECT_TRUE(namesake->got.empty());
    EXPECT_EQ(namesake->gameObject()->name, "Policy_ZRKV");
}

}  // namespace
