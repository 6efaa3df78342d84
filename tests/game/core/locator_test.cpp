/*
 * Checks Locator, a registry component that finds services by their exact class, and Finder, a
 * similar list with other rules for duplicates. World holds a runtime, one registry and four
 * services, and replays short text operations, so a table row can describe a whole history of
 * adds, overwrites and destructions. A destroyed service keeps its slot as a dead entry until a
 * later append purges it, and many expectations turn on that gap. Other tests cover scene loads, a
 * second registry, a missing registry, lookup by type name and the printed listing.
 */
#include "game/core/locator.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "game/core/finder.h"
#include "tests/game/core/core_test_support.h"

namespace {

using engine::GameObject;
using game::Finder;
using game::Locator;

struct ServiceA : engine::Behaviour {};
struct DerivedA : ServiceA {};
struct ServiceB : engine::Behaviour {};
// Registers itself on waking, so a scene that creates one fills the registry without a call from
// the test.
struct Registrant : engine::Behaviour {
    void Awake() override { Locator::Add(this); }
};

// A runtime with a registry and four candidate services: a1, a2 (ServiceA), d1 (derived from it), b1.
struct World {
    // Must stay the first member: the registry and the services below are created in this runtime,
    // and members are built in declaration order.
    engine::Runtime rt;
    Locator* registry = game_test::MakeRegistry();
    std::map<std::string, engine::Behaviour*> objects = {{"a1", Make<ServiceA>("a1")},
                                                         {"a2", Make<ServiceA>("a2")},
                                                         {"d1", Make<DerivedA>("d1")},
                                                         {"b1", Make<ServiceB>("b1")}};

    // Returns the base pointer, so Add sees a plain Behaviour and the exact class has to be found
    // at run time.
    template <class T>
    static engine::Behaviour* Make(const char* name) {
        return GameObject::Create(name)->AddComponent<T>();
    }

    // "+ x" Add, "o x" Add with overwrite, "P x" Provide, "Q x" Provide with overwrite, "O x" Overwrite,
    // "x x" destroy x.
    void Run(const std::string& op) {
        std::istringstream in(op);
        std::string verb, name;
        in >> verb >> name;
        // at throws for an unknown name, so a mistyped operation fails the test. After "x" the map
        // still holds the old pointer, so a row must not name that object again.
        engine::Behaviour* o = objects.at(name);
        // Null for b1, which is no ServiceA, so the Provide and Overwrite verbs are meant for the
        // other three services.
        auto* a = dynamic_cast<ServiceA*>(o);
        if (verb == "+")
            Locator::Add(o);
        else if (verb == "o")
            Locator::Add(o, true);
        else if (verb == "P")
            Locator::Provide(a, false);
        else if (verb == "Q")
            Locator::Provide(a, true);
        else if (verb == "O")
            Locator::Overwrite(a);
        else if (verb == "x")
            engine::Object::DestroyImmediate(o->gameObject());
        else
            ADD_FAILURE() << "unknown op " << op;
    }
};

struct RegistryCase {
    const char* what;
    std::vector<std::string> ops;
    const char* expectA;  // name of what Get<ServiceA> returns, "" for none
    // The slot of the first live ServiceA, or -1 when there is none; the Contains check is derived
    // from it.
    int expectIndex;
    // Includes dead entries that have not been purged yet.
    int expectCount;
};

// Provide and Overwrite treat a dead entry differently. After "+ a1", "x a1", Provide of a2 adds
// nothing because the class is still listed, while Overwrite finds no live entry to replace and
// appends a2, which also purges the dead one.
TEST(Locator, GetFindsTheFirstLiveEntryOfExactlyTheClass) {
    // After "+ a1", "+ a2", "x a1" the list is dead, a2: Get skips slot 0 and finds a2 at index 1,
    // with the count still 2. In the row with b1, the final Add drops both dead entries first, so
    // a2 lands at index 0 and the count is 1.
    const RegistryCase cases[] = {
        {"a derived class never matches", {"+ d1"}, "", -1, 1},
        {"first registered wins", {"+ a1", "+ a2"}, "a1", 0, 2},
        {"overwrite flag on Add keeps both", {"+ a1", "o a2"}, "a1", 0, 2},
        {"same object twice gives two entries", {"+ a1", "+ a1"}, "a1", 0, 2},
        {"dead entry skipped before the next Add", {"+ a1", "+ a2", "x a1"}, "a2", 1, 2},
        {"adjacent dead entries purged by the next Add", {"+ a1", "+ b1", "x a1", "x b1", "+ a2"}, "a2", 0, 1},
        {"Provide appends a new class", {"+ b1", "P a1"}, "a1", 1, 2},
        {"Provide skips the very object", {"+ a1", "P a1"}, "a1", 0, 1},
        {"Provide skips a class listed only dead", {"+ a1", "x a1", "P a2"}, "", -1, 1},
        {"Overwrite replaces the live entry in place", {"+ b1", "+ a1", "O a2"}, "a2", 1, 2},
        {"Overwrite with only dead entries of the class appends", {"+ a1", "x a1", "O a2"}, "a2", 0, 1},
        {"Provide with overwrite on a new class appends", {"+ b1", "Q a1"}, "a1", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        for (const auto& op : c.ops) w.Run(op);
        ServiceA* got = Locator::Get<ServiceA>();
        EXPECT_EQ(got ? got->gameObject()->name : "", c.expectA);
        EXPECT_EQ(Locator::IndexOf<ServiceA>(), c.expectIndex);
        EXPECT_EQ(Locator::Contains<ServiceA>(), c.expectIndex >= 0);
        EXPECT_EQ(Locator::Count(), c.expectCount);
    }
}

TEST(Locator, ContainsTypeOfCountsDestroyedEntries) {
    World w;
    w.Run("+ a1");
    w.Run("x a1");
    // ContainsTypeOf still sees the dead entry, whereas Contains asks for a live one.
    EXPECT_TRUE(Locator::ContainsTypeOf<ServiceA>());
    EXPECT_FALSE(Locator::Contains<ServiceA>());
    EXPECT_FALSE(Locator::ContainsTypeOf<DerivedA>());
}

TEST(Locator, EntriesDestroyedWithTheirSceneAreSkippedThenPurged) {
    World w;
    engine::SceneManager::RegisterScene("Level1",
                                        [] { GameObject::Create("scene service")->AddComponent<Registrant>(); });
    engine::SceneManager::RegisterScene("Level2", [] {});
    game_test::LoadNow(w.rt, "Level1");
    ASSERT_NE(Locator::Get<Registrant>(), nullptr);
    game_test::LoadNow(w.rt, "Level2");
    // The registry outlives the scene change, but the service created by Level1 does not; its dead
    // entry keeps the count at 1.
    EXPECT_EQ(Locator::I(), w.registry);
    EXPECT_EQ(Locator::Get<Registrant>(), nullptr);
    EXPECT_EQ(Locator::Count(), 1);
    engine::SceneManager::RegisterScene("Level3",
                                        [] { GameObject::Create("scene service")->AddComponent<Registrant>(); });
    game_test::LoadNow(w.rt, "Level3");
    EXPECT_NE(Locator::Get<Registrant>(), nullptr);
    // The new Registrant's Add purged the dead entry, otherwise the count would be 2.
    EXPECT_EQ(Locator::Count(), 1);
}

TEST(Locator, ASecondRegistryDestroysItsOwnObject) {
    World w;
    w.Run("+ a1");
    engine::SceneManager::RegisterScene("Menu", [] {
        GameObject* copy = GameObject::Create("BootCopy");
        copy->AddComponent<Locator>();
    });
    game_test::LoadNow(w.rt, "Menu");
    // Gives the newcomer's destruction a frame to complete before the lookup by name.
    w.rt.RunFrames(1);
    EXPECT_EQ(GameObject::Find("BootCopy"), nullptr);
    EXPECT_EQ(Locator::I(), w.registry);
    EXPECT_NE(GameObject::Find("Boot"), nullptr);
    EXPECT_EQ(Locator::Count(), 1);
}

TEST(Locator, WithoutARegistryEveryCallActsOnAnEmptyList) {
    engine::Runtime rt;
    auto* a = GameObject::Create("a")->AddComponent<ServiceA>();
    engine::LogCapture log;
    Locator::Add(a);
    Locator::Provide(a, true);
    EXPECT_EQ(Locator::Get<ServiceA>(), nullptr);
    EXPECT_EQ(Locator::Count(), 0);
    EXPECT_EQ(Locator::GetByTypeName("ServiceA"), nullptr);
    EXPECT_TRUE(log.Contains("no registry"));
    Locator::PrintAllServices(nullptr);
    EXPECT_TRUE(log.Contains("<color=cyan>I.PrintAllServices().services: EMPTY</color>\n"));
}

TEST(Locator, GetByTypeNameUsesTheRegisteredNameOfTheExactClass) {
    World w;
    game_test::NameAs<ServiceA>("ServiceA");
    game_test::NameAs<DerivedA>("DerivedA");
    // The derived service is registered first on purpose: a lookup that accepted subclasses would
    // return d1 for "ServiceA".
    w.Run("+ d1");
    w.Run("+ a2");
    EXPECT_EQ(Locator::GetByTypeName("ServiceA"), w.objects.at("a2"));
    EXPECT_EQ(Locator::GetByTypeName("DerivedA"), w.objects.at("d1"));
    EXPECT_EQ(Locator::GetByTypeName("Nothing"), nullptr);
}

TEST(Locator, PrintAllServicesLogsTheRequesterThenEachEntry) {
    World w;
    game_test::NameAs<ServiceA>("ServiceA");
    w.Run("+ a1");
    engine::LogCapture log;
    Locator::PrintAllServices(w.registry->gameObject());
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].message, "<color=cyan>I.PrintAllServices().requestedBy: Boot</color>\n");
    EXPECT_EQ(log.entries()[1].message, "<color=blue>I.PrintAllServices().services: a1 (ServiceA)</color>\n");
    // The entry carries the service itself as context, so a listing line can be traced to its
    // object.
    EXPECT_EQ(log.entries()[1].context.get(), w.objects.at("a1"));
}

TEST(Finder, ASecondFinderReplacesTheFirstComponentAndItsList) {
    engine::Runtime rt;
    auto* a = GameObject::Create("a")->AddComponent<ServiceA>();
    auto* d = GameObject::Create("d")->AddComponent<DerivedA>();
    GameObject* firstObject = GameObject::Create("first");
    Finder* first = firstObject->AddComponent<Finder>();
    Finder::Add(d);
    Finder::Add(a);
    // Adding the same object again changes nothing here, so the size stays 2; the Locator would
    // hold two entries.
    Finder::Add(a);
    EXPECT_EQ(Finder::Item().size(), 2u);
    // d comes first in the list and is also a ServiceA, so getting a shows that the match is on
    // the exact class.
    EXPECT_EQ(Finder::Get<ServiceA>(), a);
    EXPECT_EQ(Finder::Get<ServiceB>(), nullptr);

    Finder* second = GameObject::Create("second")->AddComponent<Finder>();
    rt.RunFrames(1);
    EXPECT_EQ(Finder::Instance(), second);
    EXPECT_TRUE(Finder::Item().empty());
    EXPECT_NE(GameObject::Find("first"), nullptr);
    // The older Finder loses its component while its game object stays. With Locator it is the
    // newcomer that goes, together with its object.
    EXPECT_EQ(firstObject->GetComponent<Finder>(), nullptr);
    (void)first;
}

}  // namespace
