/*
 * Pins the order and timing of the calls that game objects and their components get when they are
 * created, activated, copied, messaged and destroyed. CallRecorder components append "label:Call"
 * entries to one shared log, which tests compare whole or filter by prefix through Only. Tests
 * often clear that log after setup, so that only the step under test shows. Start, plain Destroy
 * and Invoke take effect while frames run, so RunFrames or RunSeconds stands between such an
 * action and its check.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/quaternion_math.h"
#include "tests/support/call_recorder.h"

using engine::GameObject;
using engine::Object;
using engine::Ref;
using engine::Runtime;
using testsupport::CallRecorder;
using Calls = std::vector<std::string>;

namespace {

// The label must be set before AddComponent, because on an active object Awake and OnEnable are
// already logged when that call returns.
CallRecorder* Add(GameObject* go, const std::string& label) {
    CallRecorder::NextLabel() = label;
    return go->AddComponent<CallRecorder>();
}

// Builds parent "p" with child "c", each with one recorder, in one creation batch.
GameObject* MakePair(Runtime& rt, bool childActive = true) {
    // The batch holds back the creation calls until EndCreation. The child's recorder is added
    // before the parent's on purpose: a log that starts with "p" then proves scene order, not the
    // order of adding.
    rt.BeginCreation();
    GameObject* p = GameObject::Create("p");
    GameObject* c = GameObject::Create("c", p->transform());
    c->SetActive(childActive);
    Add(c, "c");
    Add(p, "p");
    rt.EndCreation();
    return p;
}

}  // namespace

TEST(Lifecycle, CreationCallsAwakeOfAllThenEnableOfAllInSceneOrder) {
    Runtime rt;
    MakePair(rt);
    EXPECT_EQ(CallRecorder::Log(), (Calls{"p:Awake", "c:Awake", "p:OnEnable", "c:OnEnable"}));
    // Start is left for the first frame; EndCreation logs only Awake and OnEnable.
    rt.RunFrames(1);
    EXPECT_EQ(CallRecorder::Only("p:Start").size(), 1u);
    EXPECT_EQ(CallRecorder::Log().back(), "c:Start");
}

TEST(Lifecycle, AddComponentOnActiveObjectAwakesAndEnablesInsideTheCall) {
    Runtime rt;
    GameObject* go = GameObject::Create("go");
    Add(go, "a");
    EXPECT_EQ(CallRecorder::Log(), (Calls{"a:Awake", "a:OnEnable"}));
}

// Awake comes once, with the first activation; the second activation brings only OnEnable. The
// parent's creation must not wake the inactive child.
TEST(Lifecycle, InactiveChildGetsItsCallsOnFirstActivationOnly) {
    Runtime rt;
    GameObject* p = MakePair(rt, false);
    EXPECT_EQ(CallRecorder::Log(), (Calls{"p:Awake", "p:OnEnable"}));
    GameObject* c = p->transform()->GetChild(0)->gameObject();
    CallRecorder::Log().clear();
    c->SetActive(true);
    c->SetActive(false);
    c->SetActive(true);
    EXPECT_EQ(CallRecorder::Log(), (Calls{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST(Lifecycle, DeactivatingParentDisablesOnlyTheActiveChildren) {
    Runtime rt;
    GameObject* p = MakePair(rt);
    rt.RunFrames(1);
    CallRecorder::Log().clear();
    p->SetActive(false);
    EXPECT_EQ(CallRecorder::Log(), (Calls{"p:OnDisable", "c:OnDisable"}));
    // Only the parent was switched off, so this shows that the child's state in the hierarchy
    // follows its parent.
    EXPECT_FALSE(p->transform()->GetChild(0)->gameObject()->activeInHierarchy());
}

TEST(Lifecycle, StartRunsBeforeFirstUpdateAndNeverForObjectsDestroyedFirst) {
    Runtime rt;
    GameObject* kept = GameObject::Create("kept");
    Add(kept, "k")->recordFrames = true;
    GameObject* gone = GameObject::Create("gone");
    Add(gone, "g");
    Object::Destroy(gone);
    rt.RunFrames(1);
    Calls kCalls = CallRecorder::Only("k:");
    // Awake and OnEnable take the first two places, so Start is at index 2. A fourth entry proves
    // that a frame call came after it.
    ASSERT_GE(kCalls.size(), 4u);
    EXPECT_EQ(kCalls[2], "k:Start");
    EXPECT_TRUE(CallRecorder::Only("g:Start").empty());
    // The object was already awake when it was destroyed, so it still gets OnDestroy although
    // Start never ran.
    EXPECT_EQ(CallRecorder::Only("g:OnDestroy").size(), 1u);
}

TEST(Lifecycle, DestroyIsVisibleOnlyAtTheEndOfTheFrame) {
    Runtime rt;
    GameObject* p = MakePair(rt);
    rt.RunFrames(1);
    // The raw pointers cannot tell whether their object still exists, so the test watches the
    // child through a Ref, which turns false once it is destroyed.
    Ref<GameObject> parent(p);
    Ref<GameObject> child(p->transform()->GetChild(0)->gameObject());
    CallRecorder::Log().clear();
    Object::Destroy(child.get());
    // Until the frame ends the child still counts as alive: its reference holds, its parent lists
    // it and Find returns it.
    EXPECT_TRUE(child);
    EXPECT_EQ(p->transform()->childCount(), 1);
    EXPECT_EQ(GameObject::Find("c"), child.get());
    rt.RunFrames(1);
    EXPECT_FALSE(child);
    EXPECT_TRUE(child.destroyed());
    EXPECT_EQ(p->transform()->childCount(), 0);
    EXPECT_EQ(CallRecorder::Log(), (Calls{"c:OnDisable", "c:OnDestroy"}));
    // Destroying through the dead reference must do nothing. No expectation follows; a crash or an
    // error in the log is what would show here.
    Object::Destroy(child.get());
}

TEST(Lifecycle, DestroyedObjectGetsNoFurtherFrameCalls) {
    Runtime rt;
    GameObject* go = GameObject::Create("go");
    Add(go, "a")->recordFrames = true;
    rt.RunFrames(1);
    CallRecorder::Log().clear();
    // Destroy comes before the frame, and recordFrames would log any update, so the two entries
    // below also prove that the object gets no frame calls in the very frame that removes it.
    Object::Destroy(go);
    rt.RunFrames(2);
    EXPECT_EQ(CallRecorder::Log(), (Calls{"a:OnDisable", "a:OnDestroy"}));
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    Runtime rt;
    Ref<GameObject> go(GameObject::Create("go"));
    Object::Destroy(go.get(), 0.5f);
    // With a delay of 0.5 s the object must outlive 0.45 s and be gone by 0.55 s.
    rt.RunSeconds(0.45f);
    EXPECT_TRUE(go);
    rt.RunSeconds(0.1f);
    EXPECT_FALSE(go);
}

namespace {
class SelfDestroyer : public engine::Behaviour {
public:
    void Awake() override { Object::DestroyImmediate(gameObject()); }
};
}  // namespace

// Both components exist before EndCreation starts the calls, and SelfDestroyer was added first.
// Its Awake removes the object, so the recorder gets nothing at all, not even OnDestroy, because
// it was never awake.
TEST(Lifecycle, DestroyImmediateOnItselfDuringCreationStopsEveryFurtherCall) {
    Runtime rt;
    rt.BeginCreation();
    GameObject* go = GameObject::Create("go");
    go->AddComponent<SelfDestroyer>();
    Add(go, "after");
    // The Ref has to be taken before EndCreation, since the raw pointer is of no use once Awake
    // has destroyed the object.
    Ref<GameObject> ref(go);
    rt.EndCreation();
    rt.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(CallRecorder::Log().empty());
}

namespace {
// Destroys its object at once from its creation call when armed; the field is copied, so copies of an
// armed original destroy themselves while being made.
class ArmedDestroyer : public engine::Behaviour {
public:
    bool armed = true;
    static void Reflect(engine::Reflection<ArmedDestroyer>& r) { r.Field("armed", &ArmedDestroyer::armed); }
    void Awake() override {
        if (armed) Object::DestroyImmediate(gameObject());
    }
};
ENGINE_REGISTER_COMPONENT(ArmedDestroyer);
}  // namespace

TEST(Lifecycle, CreationThatDestroysTheNewObjectHandsBackNull) {
    Runtime rt;
    // Awake runs inside AddComponent and destroys the object there, so the call must return null
    // and not a pointer to the dead component. The lookup by name has to keep the same rule.
    EXPECT_EQ(GameObject::Create("typed")->AddComponent<ArmedDestroyer>(), nullptr);
    EXPECT_EQ(GameObject::Create("named")->AddComponent("ArmedDestroyer"), nullptr);

    // The original is made disarmed and armed once awake, so only its copies destroy themselves.
    GameObject* original = GameObject::Create("original");
    // On an inactive object Awake waits for activation, which leaves time to clear the armed flag,
    // true by default, before Awake reads it.
    original->SetActive(false);
    original->AddComponent<ArmedDestroyer>()->armed = false;
    original->SetActive(true);
    original->GetComponent<ArmedDestroyer>()->armed = true;
    EXPECT_EQ(Object::Instantiate(original), nullptr);
    EXPECT_EQ(Object::Instantiate(original, engine::Vector3(1, 0, 0), engine::QuaternionMath::Identity()), nullptr);
    // The two failed copies must leave nothing behind in the scene and must not harm the original.
    EXPECT_EQ(GameObject::Find("original(Clone)"), nullptr);
    EXPECT_EQ(GameObject::Find("original"), original);
}

TEST(Lifecycle, CopyRemapsInternalReferencesAndRunsCreationBeforeReturning) {
    Runtime rt;
    GameObject* p = MakePair(rt);
    p->transform()->SetPosition({1, 2, 3});
    CallRecorder::Log().clear();

    GameObject* copy = Object::Instantiate(p);
    EXPECT_EQ(copy->name, "p(Clone)");
    EXPECT_EQ(copy->transform()->position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform()->GetChild(0)->gameObject()->name, "c");
    // The copy's calls are already logged when Instantiate returns, parent first, with the labels
    // copied from the originals.
    EXPECT_EQ(CallRecorder::Log(), (Calls{"p:Awake", "c:Awake", "p:OnEnable", "c:OnEnable"}));
}

namespace {
class Linker : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> inside;
    engine::Ref<engine::GameObject> outside;
    engine::Ref<CallRecorder> recorder;
    // The copy test depends on these three fields being listed here, as Reflect is what tells the
    // engine which fields a component has.
    static void Reflect(engine::Reflection<Linker>& r) {
        r.Field("inside", &Linker::inside).Field("outside", &Linker::outside).Field("recorder", &Linker::recorder);
    }
};
ENGINE_REGISTER_COMPONENT(Linker);
}  // namespace

TEST(Lifecycle, CopyPointsInternalReferencesAtTheCopyAndKeepsOuterOnes) {
    Runtime rt;
    GameObject* p = MakePair(rt);
    GameObject* c = p->transform()->GetChild(0)->gameObject();
    GameObject* outside = GameObject::Create("outside");
    auto* link = p->AddComponent<Linker>();
    link->inside = c;
    link->outside = outside;
    link->recorder = c->GetComponent<CallRecorder>();

    GameObject* copy = Object::Instantiate(p);
    auto* copied = copy->GetComponent<Linker>();
    GameObject* copiedChild = copy->transform()->GetChild(0)->gameObject();
    // A reference to an object or component inside the copied tree moves to its counterpart in the
    // copy; one that leads out of the tree keeps its target.
    EXPECT_EQ(copied->inside.get(), copiedChild);
    EXPECT_EQ(copied->outside.get(), outside);
    EXPECT_EQ(copied->recorder.get(), copiedChild->GetComponent<CallRecorder>());
    EXPECT_EQ(copiedChild->GetComponent<CallRecorder>()->label, "c");
}

TEST(Lifecycle, MessagesReachDisabledComponentsOfActiveObjectsOnly) {
    Runtime rt;
    GameObject* p = MakePair(rt);
    p->GetComponent<CallRecorder>()->SetEnabled(false);
    CallRecorder::Log().clear();
    p->SendMessage("Ping");
    p->BroadcastMessage("Take", 3);
    p->transform()->GetChild(0)->gameObject()->SendMessageUpwards("Ping");
    // The parent's recorder is disabled yet still answers. Broadcast goes from the parent down to
    // the child, and the upward send starts at the child and ends at the parent.
    EXPECT_EQ(CallRecorder::Log(), (Calls{"p:Ping", "p:Take3", "c:Take3", "c:Ping", "p:Ping"}));
    p->SetActive(false);
    CallRecorder::Log().clear();
    p->SendMessage("Ping");
    EXPECT_TRUE(CallRecorder::Log().empty());
}

namespace {
// Takes its own object out of play when it gets "Ping".
class Deactivator : public engine::Behaviour {
public:
    static void Reflect(engine::Reflection<Deactivator>& r) { r.Method("Ping", &Deactivator::Ping); }
    void Ping() { gameObject()->SetActive(false); }
};
ENGINE_REGISTER_COMPONENT(Deactivator);
}  // namespace

// Each way of sending must stop in two places: at the components after the Deactivator on the same
// object, and at the next object on the route.
TEST(Lifecycle, AReceiverThatDeactivatesTheObjectEndsTheDelivery) {
    const struct {
        const char* how;
        bool upwards;  // sent from the child, which the receiver deactivates; else to the parent
        void (*send)(GameObject& parent, GameObject& child);
    } cases[] = {
        {"SendMessage", false, [](GameObject& p, GameObject&) { p.SendMessage("Ping"); }},
        {"BroadcastMessage", false, [](GameObject& p, GameObject&) { p.BroadcastMessage("Ping"); }},
        {"SendMessageUpwards", true, [](GameObject&, GameObject& c) { c.SendMessageUpwards("Ping"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Runtime rt;
        GameObject* p = MakePair(rt);
        GameObject* child = p->transform()->GetChild(0)->gameObject();
        GameObject* deactivated = c.upwards ? child : p;
        deactivated->AddComponent<Deactivator>();
        // This recorder is added after the Deactivator, so it is next in line when the object goes
        // inactive. The recorder from MakePair comes earlier and may still get its Ping.
        deactivated->AddComponent<CallRecorder>()->label = "late";
        CallRecorder::Log().clear();
        c.send(*p, *child);
        EXPECT_FALSE(deactivated->activeSelf());
        EXPECT_TRUE(CallRecorder::Only("late:Ping").empty());
        // The next object on the route is the parent for an upward send and the child otherwise.
        // For plain SendMessage the child is never a target, so that check holds anyway.
        EXPECT_TRUE(CallRecorder::Only(c.upwards ? "p:Ping" : "c:Ping").empty());
    }
}

namespace {
// Has a Hit method but left it out of Reflect, so nothing can call it by name.
class Forgetful : public engine::Behaviour {
public:
    int hits = 0;
    void Hit() { ++hits; }
    static void Reflect(engine::Reflection<Forgetful>&) {}
};
ENGINE_REGISTER_COMPONENT(Forgetful);
}  // namespace

TEST(Lifecycle, ACallByNameThatReachesNoMethodIsReportedWithItsClassesAndMethod) {
    Runtime rt;
    GameObject* target = GameObject::Create("target");
    auto* forgetful = target->AddComponent<Forgetful>();
    GameObject::Create("child", target->transform())->AddComponent<CallRecorder>();
    const std::string names = "no method 'Hit' in Reflect, got Transform, Forgetful";
    {
        engine::LogCapture log;
        target->SendMessage("Hit");
        target->SendMessageUpwards("Hit");
        target->BroadcastMessage("Ping");  // the child's recorder takes it
        forgetful->Invoke("Hit", 0.f);
        rt.RunFrames(1);
        // SendMessage, SendMessageUpwards and Invoke give one error each. The broadcast gives
        // none, because one receiver anywhere below is enough.
        EXPECT_EQ(log.Count(engine::LogType::Error), 3);
        EXPECT_TRUE(log.Contains("GameObject.SendMessage on 'Untitled/target': " + names));
        EXPECT_TRUE(log.Contains("GameObject.SendMessageUpwards on 'Untitled/target': " + names));
        EXPECT_TRUE(log.Contains("Forgetful.Invoke on 'Untitled/target': no method 'Hit' in Reflect, got Forgetful"));
    }
    EXPECT_EQ(forgetful->hits, 0);
    // Not expected by a capture: the test that sent it fails.
    EXPECT_NONFATAL_FAILURE(target->SendMessage("Hit"), names);
}

TEST(Lifecycle, InvokeCallsByNameInScaledTimeAndCancelDropsIt) {
    Runtime rt;
    auto* r = Add(GameObject::Create("go"), "r");
    CallRecorder::Log().clear();
    r->Invoke("Ping", 0.1f);
    r->Invoke("Ping", 0.1f);
    r->InvokeRepeating("Take", 0.f, 0.5f);
    rt.RunSeconds(1.01f);
    EXPECT_EQ(CallRecorder::Only("r:Ping").size(), 2u);
    EXPECT_EQ(CallRecorder::Only("r:Take").size(), 3u);
    r->CancelInvoke("Take");
    EXPECT_FALSE(r->IsInvoking());
}

TEST(Lifecycle, FindsFollowSceneOrderAndSkipInactiveObjects) {
    Runtime rt;
    GameObject* a = GameObject::Create("twin");
    GameObject* b = GameObject::Create("twin");
    b->tag = "Player";
    // Both objects share a name, so Find has to pick the one created first until it is switched
    // off.
    EXPECT_EQ(GameObject::Find("twin"), a);
    a->SetActive(false);
    EXPECT_EQ(GameObject::Find("twin"), b);
    EXPECT_EQ(GameObject::FindWithTag("Player"), b);
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 1u);
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>(true).size(), 2u);
}
