/*
 * Exercises materials, textures, meshes, cameras, particles, trails and render settings, mostly as
 * a game would: load an asset by name, attach components to objects, run frames, read the result.
 * Except for the draw colour test, the tests construct a Runtime before they touch assets or
 * objects. The timed ones set frameTime to 0.1, so RunFrames(n) moves the clock n tenths of a
 * second, and the expected counts follow from that.
 */
#include <gtest/gtest.h>

#include "engine/input/screen.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion_math.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/render/trail_renderer.h"

namespace engine {
namespace {

// The template and its two clones start out on the same Material. Calling material() gives one
// renderer a copy of its own, while sharedMaterial() on the others must still return the original
// pointer with its colours unchanged.
TEST(RendererMaterial, WritingOneCopysMaterialLeavesTheTemplatesOtherCopiesAlone) {
    Runtime rt;
    auto red = std::make_shared<Material>("Unlit");
    red->name = "Red";
    red->SetColor(Color::red());
    red->SetColor("_TintColor", Color::gray());
    // Registered by name, so the Load of "Red" below hands back this very object and the pointer
    // comparisons with red hold.
    Assets::Add("Red", red);

    GameObject* enemy = GameObject::Create("Enemy");
    enemy->AddComponent<MeshFilter>()->sharedMesh = Assets::Load<Mesh>("Cube");
    enemy->AddComponent<MeshRenderer>()->SetSharedMaterial(Assets::Load<Material>("Red"));
    GameObject* a = Object::Instantiate(enemy);
    GameObject* b = Object::Instantiate(enemy);

    auto flash = a->GetComponent<MeshRenderer>()->material();
    flash->SetColor("_TintColor", Color::white());
    flash->SetColor(Color::yellow());
    // The second call must return the same pointer; a fresh copy each time would lose the colours
    // just set.
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->material(), flash) << "one copy per object, made once";
    EXPECT_EQ(flash->name, "Red (Instance)");
    EXPECT_EQ(flash->shaderName, "Unlit");

    for (GameObject* other : {enemy, b}) {
        auto shared = other->GetComponent<MeshRenderer>()->sharedMaterial();
        EXPECT_EQ(shared, red) << other->name;
        EXPECT_EQ(shared->color(), Color::red());
        EXPECT_EQ(shared->GetColor("_TintColor"), Color::gray());
    }
    EXPECT_EQ(b->GetComponent<MeshFilter>()->sharedMesh, enemy->GetComponent<MeshFilter>()->sharedMesh);
}

// The last argument of stbi_write_png is the row stride: 2 pixels of 4 bytes make 8.
std::string WritePng(const std::filesystem::path& path) {
    // 2 x 2, top row red and green, bottom row blue and white (files list the top row first).
    const unsigned char rgba[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    stbi_write_png(path.string().c_str(), 2, 2, 4, rgba, 8);
    return path.string();
}

TEST(TextureAndMaterialContent, LoadFromTheContentFolderWithPixelsFromTheBottomLeft) {
    // The process id in the name keeps test runs that overlap out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("render_data_content_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "textures");
    std::filesystem::create_directories(dir / "materials");
    WritePng(dir / "textures" / "Checker.png");
    // Each ofstream here is a temporary that closes at the end of its statement, so the files are
    // complete before anything is loaded from them.
    std::ofstream(dir / "textures" / "Broken.png") << "not an image";
    std::ofstream(dir / "materials" / "Glow.json")
        << R"({"shader": "Particles/Additive", "colors": {"_TintColor": [1, 0.5, 0, 0.5]}, "mainTexture": "Checker"})";
    std::ofstream(dir / "materials" / "Bad.json") << R"({"colors": {"_TintColor": "pink"}})";
    RuntimeOptions options;
    options.contentDir = dir.string();
    Runtime rt(options);

    auto glow = Assets::Load<Material>("Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->shaderName, "Particles/Additive");
    EXPECT_EQ(glow->GetColor("_TintColor"), Color(1.f, 0.5f, 0.f, 0.5f));
    EXPECT_TRUE(glow->HasProperty("_TintColor"));
    EXPECT_FALSE(glow->HasProperty("_Emission"));
    auto tex = glow->mainTexture;
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 2);
    // Row 0 is the bottom one, the reverse of the file's order: (0, 0) is the blue that starts the
    // file's second row, and (1, 1) is the green that ends its first.
    EXPECT_EQ(tex->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(tex->GetPixel(1, 1), Color::green());
    // The coordinates clamp separately: x 5 becomes 1 and y -3 becomes 0, which is the white
    // bottom right pixel.
    EXPECT_EQ(tex->GetPixel(5, -3), Color::white()) << "outside reads the nearest edge";
    tex->SetPixel(0, 0, Color::black());
    tex->SetPixel(9, 9, Color::black());
    tex->Apply();
    EXPECT_EQ(tex->GetPixel(0, 0), Color::black());
    // The sprite and the material's main texture are one shared object, so pixels changed through
    // either are seen by both.
    EXPECT_EQ(Assets::Load<Sprite>("Checker")->texture, tex);

    // The capture has to exist before the failing loads, as their messages are checked through it.
    // A failed load gives a null pointer and a log line naming the file, and for the material also
    // the field at fault.
    LogCapture log;
    EXPECT_FALSE(Assets::Load<Texture2D>("Broken"));
    EXPECT_FALSE(Assets::Load<Material>("Bad"));
    EXPECT_TRUE(log.Contains("Broken.png:"));
    EXPECT_TRUE(log.Contains("Bad.json: colors: "));
    std::filesystem::remove_all(dir);
}

// Each built-in mesh must match its expected bounds, have one normal per vertex and wind its
// triangles so that their faces point outwards.
TEST(PrimitiveMeshes, HaveTheirSizesAndFaceOutwards) {
    Runtime rt;
    struct Case {
        const char* name;
        Vector3 size;
        bool closed;
    };
    const Case cases[] = {{"Cube", {1, 1, 1}, true},     {"Sphere", {1, 1, 1}, true}, {"Capsule", {1, 2, 1}, true},
                          {"Cylinder", {1, 2, 1}, true}, {"Plane", {10, 0, 10}, false}, {"Quad", {1, 1, 0}, false}};
    for (const Case& c : cases) {
        auto mesh = Assets::Load<Mesh>(c.name);
        ASSERT_TRUE(mesh) << c.name;
        Vector3 size = mesh->bounds().size();
        EXPECT_NEAR(glm::distance(size, c.size), 0.f, 1e-4f) << c.name;
        ASSERT_FALSE(mesh->triangles.empty()) << c.name;
        EXPECT_EQ(mesh->normals.size(), mesh->vertices.size()) << c.name;
        int inward = 0;
        for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
            Vector3 a = mesh->vertices[mesh->triangles[t]], b = mesh->vertices[mesh->triangles[t + 1]],
                    d = mesh->vertices[mesh->triangles[t + 2]];
            // The cross product follows the winding order. For a closed shape around the origin,
            // the triangle's centre serves as the outward direction. A flat shape's centre lies in
            // its own plane and would give a dot product of 0, so the stored normal is used there.
            // A triangle without area also gives 0 and counts as inward.
            Vector3 face = glm::cross(b - a, d - a);
            Vector3 out = c.closed ? (a + b + d) / 3.f : mesh->normals[mesh->triangles[t]];
            if (glm::dot(face, out) <= 0.f) ++inward;
        }
        EXPECT_EQ(inward, 0) << c.name;
    }
    EXPECT_EQ(Assets::Load<Mesh>("Quad")->normals[0], kVectorBack);
    EXPECT_FALSE(Assets::Load<Mesh>("Teapot"));

    // Two boxes of 24 vertices and 36 indices each. The lower one spans y -0.5 to 0.5 and the
    // upper one 4.5 to 5.5, so the joint bounds are 6 high.
    auto blocks = Mesh::Blocks({{Bounds(Vector3(0, 0, 0), Vector3(2, 1, 1)), Color::red()},
                                {Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)), Color::blue()}});
    EXPECT_EQ(blocks->vertices.size(), 48u);
    EXPECT_EQ(blocks->triangles.size(), 72u);
    EXPECT_NEAR(blocks->bounds().size().y, 6.f, 1e-5f);
}

TEST(CameraProjection, MainCameraAndPointsBetweenWorldAndScreen) {
    Runtime rt;
    Screen::SetResolution(800, 600);
    // Side is enabled but has no tag, and Off has the tag but is disabled. Both are created before
    // Eye, so main() has to check both conditions to arrive at the right camera.
    GameObject* side = GameObject::Create("Side");
    side->AddComponent<Camera>();
    GameObject* off = GameObject::Create("Off");
    off->tag = "MainCamera";
    off->AddComponent<Camera>()->SetEnabled(false);
    GameObject* eye = GameObject::Create("Eye");
    eye->tag = "MainCamera";
    Camera* cam = eye->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);

    eye->transform()->SetPosition(Vector3(1, 2, 3));
    eye->transform()->SetRotation(QuaternionMath::Euler(0, 90, 0));  // looking along +X
    // A point 10 units straight ahead lands in the middle of the 800 x 600 screen, and z returns
    // its distance in world units.
    Vector3 centre = cam->WorldToScreenPoint(Vector3(11, 2, 3));
    EXPECT_NEAR(centre.x, 400.f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.f, 1e-4f);
    // The top edge of a 60 degree view, 10 ahead, is 10 * tan(30) above the axis.
    Vector3 top = cam->WorldToScreenPoint(Vector3(11, 2 + 10 * std::tan(Mathf::PI / 6), 3));
    EXPECT_NEAR(top.y, 600.f, 1e-2f);
    Vector3 left = cam->WorldToScreenPoint(Vector3(11, 2, 3 + 5));  // +Z is to the left when facing +X
    EXPECT_LT(left.x, 400.f);

    // The z of a screen point is the depth to unproject to, here 7, without which the way back to
    // a world position would be undefined.
    Vector3 screen(123, 456, 7);
    Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(screen));
    EXPECT_NEAR(glm::distance(back, screen), 0.f, 1e-2f);
    Ray ray = cam->ScreenPointToRay(Vector3(400, 300, 0));
    EXPECT_NEAR(glm::distance(ray.direction, kVectorRight), 0.f, 1e-5f);
    // The camera stands at x 1 and looks along +X, so the ray begins 0.3 ahead of it.
    EXPECT_NEAR(ray.origin.x, 1.3f, 1e-5f) << "starts on the near plane";
    // Viewport (1, 1) is a corner of the view. A point far along its ray, here 50 units, must
    // still project onto the edge at x 1.
    Ray corner = cam->ViewportPointToRay(Vector3(1, 1, 0));
    EXPECT_NEAR(cam->WorldToViewportPoint(corner.GetPoint(50)).x, 1.f, 1e-4f);

    // This leaves an untagged camera and a disabled one, and neither may stand in as the main
    // camera.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

// Playing and being alive are separate states: emission ends with the duration, but the system
// stays alive until its last particle is gone.
TEST(ParticleEffects, SystemsEmitForTheirDurationAndStayAliveWhileParticlesLast) {
    RuntimeOptions options;
    options.frameTime = 0.1f;
    Runtime rt(options);
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->loop = false;
    ps->duration = 1.f;
    ps->emissionRate = 10.f;
    ps->startLifetime = 0.5f;
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    // Ten frames use up the duration of 1 second. At 10 particles a second one appears per frame,
    // and with a lifetime of 0.5 only the last five remain. Five more frames clear those as well.
    rt.RunFrames(10);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_EQ(ps->particleCount(), 5);
    rt.RunFrames(5);
    EXPECT_FALSE(ps->IsAlive());

    GameObject* child = GameObject::Create("Smoke", go->transform());
    auto* smoke = child->AddComponent<ParticleSystem>();
    // Stopped first, because a system plays on awake and the check after Play would otherwise pass
    // without the parent reaching it.
    smoke->Stop();
    ps->Play();
    EXPECT_TRUE(smoke->isPlaying()) << "Play reaches child systems";
    ps->Stop();
    // Emit works on a stopped system too. No frame has run since the old particles died, so the
    // count is exactly these 3.
    ps->Emit(3);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Clear();
    EXPECT_FALSE(ps->IsAlive());

    auto* burst = GameObject::Create("Burst")->AddComponent<ParticleEmitter>();
    burst->oneShot = true;
    burst->minEmission = 4.f;
    burst->maxEmission = 8.f;
    burst->minEnergy = burst->maxEnergy = 1.f;
    // The burst lives for 1 second. After 3 frames it is still there in full, and after 8 more, at
    // 1.1 seconds, it is gone. A count above 0 then would mean a second burst.
    rt.RunFrames(3);
    int count = burst->particleCount();
    EXPECT_GE(count, 4);
    EXPECT_LE(count, 8);
    rt.RunFrames(8);
    EXPECT_EQ(burst->particleCount(), 0) << "one burst only";
    // Without an argument, Emit takes its count from the minEmission to maxEmission range again.
    burst->Emit();
    EXPECT_GE(burst->particleCount(), 4);
}

// Blood and sparks come out of the old emitter in the colour content gives it.
TEST(ParticleEffects, AnEmitterTintsEveryParticleItEmits) {
    Runtime rt;
    auto* blood = GameObject::Create("Blood")->AddComponent<ParticleEmitter>();
    // Automatic emission is off, so the three particles checked come from the Emit call alone.
    blood->SetEmit(false);
    blood->color = Color(0.5f, 0.f, 0.f, 1.f);
    blood->Emit(3);
    ASSERT_EQ(blood->particleCount(), 3);
    for (const Particle& p : blood->particles()) EXPECT_EQ(p.color, blood->color);
}

// What a world shift or a smoke puff's fade does: read the live particles, move and tint them, write them back.
TEST(ParticleEffects, LiveParticlesCanBeReadMovedAndTintedThenLiveOnFromThere) {
    RuntimeOptions options;
    options.frameTime = 0.1f;
    Runtime rt(options);
    auto* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->Stop();
    ps->startSpeed = 1.f;
    ps->startLifetime = 1.f;
    ps->maxParticles = 3;
    ps->Emit(2);
    auto* emitter = GameObject::Create("Sparks")->AddComponent<ParticleEmitter>();
    emitter->SetEmit(false);
    emitter->minEnergy = emitter->maxEnergy = 1.f;
    emitter->worldVelocity = Vector3(1, 0, 0);
    emitter->Emit(2);

    std::vector<Particle> particles;
    // The vector holds copies: the edits below reach the system only through SetParticles.
    ASSERT_EQ(ps->GetParticles(particles), 2);
    for (Particle& p : particles) {
        p.position += Vector3(-700, 0, 0);
        p.color.a = 0.25f;
    }
    particles[1].age = 1.f;  // spent: goes on the next advance
    particles.push_back(particles[0]);
    particles.push_back(particles[0]);
    ps->SetParticles(particles, 4);
    EXPECT_EQ(ps->particleCount(), 3) << "no more than maxParticles";
    ps->SetParticles(particles, 1);
    EXPECT_EQ(ps->particleCount(), 1) << "only the first size count";
    // Puts back both edited particles, the live one and the spent one, so the frame below starts
    // with a known pair.
    ps->SetParticles(particles, 2);

    std::vector<Particle> sparks = emitter->particles();
    for (Particle& p : sparks) p.position += Vector3(-700, 0, 0);
    emitter->SetParticles(sparks);

    rt.RunFrames(1);
    // In one frame of 0.1 seconds the spent particle is dropped and the other moves 0.1 along z at
    // speed 1. The emitter's pair moves 0.1 along x, from -700 to -699.9, checked with a wider
    // tolerance because floats of that size are coarser.
    ASSERT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->particles()[0].position.x, -700.f, 1e-4f);
    EXPECT_NEAR(ps->particles()[0].position.z, 0.1f, 1e-4f) << "moves on with its own velocity";
    EXPECT_FLOAT_EQ(ps->particles()[0].color.a, 0.25f);
    ASSERT_EQ(emitter->particleCount(), 2);
    for (const Particle& p : emitter->particles()) EXPECT_NEAR(p.position.x, -699.9f, 1e-3f);
}

// The expected colours are products per channel: red (1, 0, 0, 1) times the tint (1, 0.5, 1, 0.45)
// gives (1, 0, 0, 0.45), so the tint's alpha carries through.
TEST(RendererMaterial, DrawsTheTintColourOverTheMainColour) {
    Material flash("Particles/Additive");
    EXPECT_EQ(flash.drawColor(), Color::white());
    flash.SetColor(Color::red());
    EXPECT_EQ(flash.drawColor(), Color::red()) << "no tint: the main colour alone";
    flash.SetColor("_TintColor", Color(1.f, 0.5f, 1.f, 0.45f));
    EXPECT_EQ(flash.drawColor(), Color(1.f, 0.f, 0.f, 0.45f));
}

TEST(TrailRendererTest, KeepsPointsForItsTimeAndDestroysItsObjectOnceFaded) {
    RuntimeOptions options;
    options.frameTime = 0.1f;
    Runtime rt(options);
    GameObject* bullet = GameObject::Create("Tracer");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    trail->time = 0.35f;
    trail->minVertexDistance = 0.5f;
    trail->autodestruct = true;
    // The Ref turns false once the object is destroyed. The raw bullet and trail pointers must not
    // be used after that point.
    Ref<GameObject> alive(bullet);
    for (float x : {0.f, 0.2f, 1.f, 2.f}) {
        bullet->transform()->SetPosition(Vector3(x, 0, 0));
        rt.RunFrames(1);
    }
    // The points are x 0, 1 and 2. The first was laid in frame 1 and is about 0.3 seconds old by
    // frame 4, still under the trail's 0.35.
    ASSERT_EQ(trail->positionCount(), 3) << "the 0.2 step is under minVertexDistance";
    EXPECT_EQ(trail->GetPosition(0), Vector3(0.f)) << "oldest first; points live for time seconds";
    EXPECT_EQ(trail->GetPosition(2), Vector3(2, 0, 0));
    trail->emitting = false;
    // Four frames add 0.4 seconds, so even the newest point outlives its 0.35. With no points left
    // and emitting off, autodestruct removes the whole object.
    rt.RunFrames(4);
    EXPECT_FALSE(alive);
}

// The inner scope ends the first Runtime before the second starts, so its red fog must not carry
// over. By default the fog takes the colour of the sky's horizon.
TEST(RenderSettingsTest, EachRuntimeStartsFromTheDefaults) {
    {
        Runtime rt;
        RenderSettings::Current().fog = true;
        RenderSettings::Current().fogColor = Color::red();
    }
    Runtime rt;
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_EQ(RenderSettings::Current().fogColor, RenderSettings::Current().skyHorizonColor);
}

}  // namespace
}  // namespace engine
