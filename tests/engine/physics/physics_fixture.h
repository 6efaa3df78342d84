/*
 * Shared base for the physics tests: a runtime that steps physics once a frame, helpers that build
 * static boxes, dynamic crates and block floors, and a behaviour that records the contact and
 * trigger calls made on its object. A test places objects, runs frames through rt and then reads
 * positions or the recorded counts. GoogleTest builds a new fixture, and so a new runtime, for
 * each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/block_world_collider.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_test {

// Counts the physics calls its object receives.
class Recorder : public Behaviour {
public:
    int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    std::vector<Vector3> enterNormals;
    Vector3 enterRelativeVelocity{0.f}, enterImpulse{0.f};
    Collider* lastOther = nullptr;
    bool deactivateOnTriggerEnter = false;

    void OnCollisionEnter(const Collision& c) override {
        ++collisionEnter;
        lastOther = c.collider();
        // Normals of later enter calls are added to the list, while the velocity, the impulse and
        // lastOther keep just the latest call's values.
        for (const ContactPoint& p : c.contacts()) enterNormals.push_back(p.normal);
        enterRelativeVelocity = c.relativeVelocity();
        enterImpulse = c.impulse();
    }
    void OnCollisionStay(const Collision&) override { ++collisionStay; }
    void OnCollisionExit(const Collision&) override { ++collisionExit; }
    void OnTriggerEnter(Collider* other) override {
        ++triggerEnter;
        lastOther = other;
        // Switches the object off while the physics calls are still being delivered, so a test can
        // see which calls follow.
        if (deactivateOnTriggerEnter) gameObject()->SetActive(false);
    }
    void OnTriggerStay(Collider*) override { ++triggerStay; }
    void OnTriggerExit(Collider*) override { ++triggerExit; }
    int triggerCalls() const { return triggerEnter + triggerStay + triggerExit; }
};

// One physics step per frame, so frame counts are step counts.
class PhysicsTest : public ::testing::Test {
protected:
    static RuntimeOptions OneStepPerFrame() {
        RuntimeOptions o;
        o.frameTime = 0.02f;
        return o;
    }
    Runtime rt{OneStepPerFrame()};

    // Without a Rigidbody the box is static; Crate adds one to make it move.
    GameObject* Box(Vector3 position, Vector3 size, bool trigger = false, int layer = 0) {
        GameObject* go = GameObject::Create("Box");
        go->layer = layer;
        go->transform()->SetPosition(position);
        auto* box = go->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return go;
    }

    Rigidbody* Crate(Vector3 position, int layer = 0) {
        GameObject* go = Box(position, Vector3(1.f), false, layer);
        go->name = "Crate";
        return go->AddComponent<Rigidbody>();
    }

    // A floor of unit blocks, its top face at y = 0.5.
    BlockWorldCollider* BlockFloor(int width, int depth) {
        std::vector<BlockBox> blocks;
        // The halves are integer divisions and blocks are centered on whole numbers: a width of 8
        // gives centers from -4 to 3, so the floor reaches from -4.5 to 3.5 and isn't centered on
        // the origin.
        for (int x = 0; x < width; ++x)
            for (int z = 0; z < depth; ++z) blocks.push_back({Vector3(x - width / 2, 0, z - depth / 2), Vector3(1.f)});
        auto* world = GameObject::Create("Level")->AddComponent<BlockWorldCollider>();
        world->SetBlocks(std::move(blocks));
        return world;
    }
};

}  // namespace engine::physics_test
