/*
 * Builds a small jointed body and checks its two conditions, animated and limp, through
 * game::RagdollTransitions. Body assembles everything under an inactive root, so a test can still
 * change the setup before it activates the root. ExpectBones then compares rigidbodies and
 * colliders with one of the two conditions. The limp test reaches the same end by a direct
 * message, by an animation event, before the first frame and without a bone parent, and then
 * watches the joints while the body falls.
 */
#include "game/enemies/ragdoll_transitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/math/vector_math.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/block_world.h"
#include "game/core/messages.h"
#include "tests/game/enemies/joint_pins.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A body of three boxes joined at the neck and the hip under a bone parent, standing on a block floor, with a
// loose body beside them that has no collider.
struct Body {
    // Declared first, so the runtime exists before the constructor creates objects and is
    // destroyed after the other members.
    engine::Runtime rt;
    GameObject* root = nullptr;
    GameObject* bones = nullptr;
    engine::Rigidbody* bare = nullptr;
    std::vector<engine::Rigidbody*> parts;
    std::vector<engine::CharacterJoint*> joints;
    game::RagdollTransitions* ragdoll = nullptr;

    explicit Body(bool bonesShown = true) {
        auto* floor = GameObject::Create("Ground")->AddComponent<engine::BlockWorld>();
        // One unit thick and centred at -0.5, so its top lies at height 0.
        floor->blocks = {{Vector3(0.f, -0.5f, 0.f), Vector3(20.f, 1.f, 20.f)}};
        floor->Rebuild();
        root = GameObject::Create("Body");
        root->SetActive(false);
        bones = GameObject::Create("Bones", root->transform());
        bones->SetActive(bonesShown);
        // The torso must come first, because Bone joins the later ones to it. It spans heights 1.0
        // to 1.6; the neck anchor lies at 1.8 - 0.25 = 1.55 and the hip anchor at 0.95 + 0.05 =
        // 1.0, the torso's underside.
        Bone("Torso", Vector3(0.f, 1.3f, 0.f), Vector3(0.5f, 0.6f, 0.3f), Vector3(0.f));
        Bone("Head", Vector3(0.f, 1.8f, 0.f), Vector3(0.3f), Vector3(0.f, -0.25f, 0.f));
        // The leg stands ahead of the body's weight, so the body topples backwards as a shot man does.
        Bone("Leg", Vector3(0.f, 0.95f, 0.f), Vector3(0.2f, 0.9f, 0.2f), Vector3(0.f, 0.05f, 0.f),
             Vector3(0.f, -0.45f, 0.15f));
        bare = GameObject::Create("Loose", root->transform())->AddComponent<engine::Rigidbody>();
        bare->transform()->SetPosition(Vector3(3.f, 5.f, 0.f));
        // Without gravity it stays where it was put and does not drop onto the bones.
        bare->useGravity = false;
        ragdoll = root->AddComponent<game::RagdollTransitions>();
        ragdoll->boneParent = bones;
    }

    // A box bone; every bone but the first hangs on the first at the anchor.
    void Bone(const char* name, Vector3 at, Vector3 size, Vector3 anchor, Vector3 center = Vector3(0.f)) {
        GameObject* go = GameObject::Create(name, bones->transform());
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->center = center;
        auto* body = go->AddComponent<engine::Rigidbody>();
        // The list is still empty for the first bone, which therefore gets no joint. A bone is
        // added to the list only after this check, so it cannot be joined to itself.
        if (!parts.empty()) {
            auto* joint = go->AddComponent<engine::CharacterJoint>();
            joint->connectedBody = parts.front();
            joint->anchor = anchor;
            joints.push_back(joint);
        }
        parts.push_back(body);
    }
};

// Animated: kinematic, asleep, a trigger switched off. Limp: the other way round on every count.
void ExpectBones(const Body& w, bool animated) {
    // Walks the bones made by Bone only; the loose body is not among them and needs its own check.
    for (engine::Rigidbody* part : w.parts) {
        SCOPED_TRACE(part->gameObject()->name);
        EXPECT_EQ(part->isKinematic, animated);
        EXPECT_EQ(part->IsSleeping(), animated);
        const auto* box = part->GetComponent<engine::BoxCollider>();
        EXPECT_EQ(box->enabled(), !animated);
        EXPECT_EQ(box->isTrigger, animated);
    }
}

TEST(RagdollTransitions, AtStartEveryBoneIsKinematicAsleepAndATriggerSwitchedOff) {
    Body w;
    w.root->SetActive(true);
    w.rt.RunFrames(2);
    ExpectBones(w, true);
    EXPECT_FALSE(w.bare->isKinematic) << "a body without a collider is no bone";
}

// A clip that makes the body go limp part way through, as a death animation would.
std::shared_ptr<engine::AnimationClip> FallClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Fall";
    clip->length = 0.3f;
    // The event carries the same message name that the other cases send directly, and at 0.1 s it
    // falls well inside the 0.3 s clip.
    clip->AddEvent({0.1f, game::messages::kEnableRagdoll});
    return clip;
}

TEST(RagdollTransitions, GoneLimpTheBonesFallTogetherAndLieOnTheFloorInOnePiece) {
    // The texts in the first column also steer the test through the string comparisons below, so a
    // reworded one has to be changed there too.
    const struct {
        const char* how;
        bool bonesShown;
        bool boneParent;
    } cases[] = {
        {"a message", true, true},
        {"an animation event", true, true},
        {"a message on the frame it was made", false, true},
        {"a message with no bone parent set", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Body w(c.bonesShown);
        if (!c.boneParent) w.ragdoll->boneParent = nullptr;
        const std::string how = c.how;
        if (how == "an animation event") {
            auto* clips = w.root->AddComponent<engine::Animation>();
            // Without automatic play the event can come only from the Play call below.
            clips->playAutomatically = false;
            clips->clips.push_back(FallClip());
        }
        // Made before activation, while the parts still stand exactly as they were assembled.
        const enemies_test::JointPins pins(w.joints);
        w.root->SetActive(true);
        // In the remaining case the message follows activation at once, with no frame run in
        // between.
        if (how != "a message on the frame it was made") w.rt.RunFrames(2);
        if (how == "an animation event") w.root->GetComponent<engine::Animation>()->Play("Fall");
        else w.root->SendMessage(game::messages::kEnableRagdoll);
        // At 60 frames a second, 20 frames are a third of a second, past the event at 0.1 s. The
        // bones are checked this early because a body that has come to rest may fall asleep, and
        // ExpectBones requires them awake.
        w.rt.RunFrames(c.bonesShown ? 20 : 2);
        EXPECT_TRUE(w.bones->activeSelf());
        ExpectBones(w, false);
        float widest = 0.f;
        // The condition can't come true, since the maximum starts at 0 and never sinks. The run
        // therefore lasts the full 4 seconds and the lambda serves to record the widest gap seen
        // on the way.
        w.rt.RunUntil([&] { return (widest = std::max(widest, pins.WidestGap())) < 0.f; }, 4.f);
        EXPECT_LT(widest, 0.05f) << "the joints hold";
        // The parts started at heights 1.3, 1.8 and 0.95, so one that had stayed up would be above
        // this limit.
        for (engine::Rigidbody* part : w.parts) EXPECT_LT(part->position().y, 0.6f) << part->gameObject()->name;
    }
}

}  // namespace
