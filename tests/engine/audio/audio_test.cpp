/*
 * Plays sounds through AudioSource and AudioListener inside a live Runtime and checks the result
 * in two places: the events AudioSystem records and the state the sources report. The fixture sets
 * up one positioned source with a half-second clip, and the tests move time on by stepping the
 * runtime. A separate test outside the fixture writes its own content folder and checks how clips
 * load from files.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Kind = AudioEvent::Kind;

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : rt(Options()) {
        shot = AudioClip::Create("Shot", 0.5f);
        Assets::Add("Shot", shot);
        GameObject* gun = GameObject::Create("Gun");
        gun->transform()->SetPosition(Vector3(1, 2, 3));
        source = gun->AddComponent<AudioSource>();
        source->clip = Assets::Load<AudioClip>("Shot");
    }
    static RuntimeOptions Options() {
        RuntimeOptions o;
        // Expected times rest on this step: three frames make 0.3 s, and five frames use up the
        // 0.5 s clip.
        o.frameTime = 0.1f;
        return o;
    }
    const std::vector<AudioEvent>& record() { return AudioSystem::Current().events(); }

    // Declared first, so it exists before the constructor body adds assets and objects, and it is
    // destroyed after the clip handle. The fixture does not own source, which is a plain pointer.
    Runtime rt;
    std::shared_ptr<AudioClip> shot;
    AudioSource* source = nullptr;
};

TEST_F(AudioTest, OneShotsAndClipsAtAPointAreRecordedWithClipVolumeAndPosition) {
    auto boom = AudioClip::Create("Boom", 2.f);
    source->volume = 0.8f;
    source->PlayOneShot(boom, 0.5f);
    AudioSource::PlayClipAtPoint(boom, Vector3(7, 0, -2), 0.25f);
    ASSERT_EQ(record().size(), 2u);
    const AudioEvent& oneShot = record()[0];
    EXPECT_EQ(oneShot.kind, Kind::OneShot);
    EXPECT_EQ(oneShot.clip, "Boom");
    // The source's volume scales the shot's: 0.8 * 0.5 = 0.4. PlayClipAtPoint is a static call, so
    // its 0.25 stands as given.
    EXPECT_FLOAT_EQ(oneShot.volume, 0.4f);
    EXPECT_EQ(oneShot.position, Vector3(1, 2, 3));
    EXPECT_EQ(oneShot.source, source);
    const AudioEvent& atPoint = record()[1];
    EXPECT_EQ(atPoint.kind, Kind::ClipAtPoint);
    EXPECT_EQ(atPoint.clip, "Boom");
    EXPECT_FLOAT_EQ(atPoint.volume, 0.25f);
    EXPECT_EQ(atPoint.position, Vector3(7, 0, -2));
    EXPECT_FALSE(source->isPlaying()) << "one-shots do not make the source play";
    EXPECT_EQ(AudioSystem::Current().activeOneShots(), 2);
    rt.RunSeconds(2.05f);
    EXPECT_EQ(AudioSystem::Current().activeOneShots(), 0);
}

TEST_F(AudioTest, SourcesPlayInUnscaledTimeAndEndOrLoop) {
    Time::SetTimeScale(0.f);
    source->Play();
    rt.RunFrames(3);
    EXPECT_NEAR(source->time(), 0.3f, 1e-5f);
    // 3 + 2 frames reach the clip's full 0.5 s, so the source ends by itself although the time
    // scale is 0.
    rt.RunFrames(2);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    rt.RunFrames(7);
    EXPECT_TRUE(source->isPlaying());
    // Seven frames are 0.7 s; wrapping at 0.5 s leaves 0.2 s.
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->Pause();
    rt.RunFrames(3);
    EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
    source->UnPause();
    source->Stop();
    std::vector<Kind> kinds;
    for (const AudioEvent& e : record()) kinds.push_back(e.kind);
    // The first clip running out and the loop wrapping add no events, so the list holds just the
    // explicit calls.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Play, Kind::Play, Kind::Pause, Kind::UnPause, Kind::Stop}));
}

TEST_F(AudioTest, ZeroPitchHoldsTheClipForever) {
    source->pitch = 0.f;
    source->Play();
    // 30 s is sixty clip lengths, but at pitch 0 the position stays put and the end is not
    // reached.
    rt.RunSeconds(30.f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.f);
}

TEST_F(AudioTest, ListenerPauseHoldsSourcesThatDoNotIgnoreIt) {
    GameObject::Create("Ears")->AddComponent<AudioListener>();
    auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = AudioClip::Create("Theme", 60.f);
    music->ignoreListenerPause = true;
    source->Play();
    music->Play();
    AudioListener::SetPause(true);
    AudioListener::SetVolume(0.5f);
    rt.RunFrames(2);
    EXPECT_EQ(source->time(), 0.f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(music->time(), 0.2f, 1e-5f);
    AudioListener::SetPause(false);
    rt.RunFrames(1);
    // Held frames are not made up later: one frame after the pause ends the source is at 0.1 s,
    // not 0.3 s.
    EXPECT_NEAR(source->time(), 0.1f, 1e-5f);
    EXPECT_EQ(AudioListener::volume(), 0.5f);
}

TEST_F(AudioTest, PlayOnAwakeStartsAnEnabledSourceWithAClip) {
    GameObject* go = GameObject::Create("Ambience");
    // Deactivated before the source is added, so that the source wakes at SetActive(true), when
    // its clip is already set.
    go->SetActive(false);
    auto* ambience = go->AddComponent<AudioSource>();
    ambience->clip = shot;
    EXPECT_FALSE(ambience->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_EQ(record().back().kind, Kind::Play);
}

void WriteWav(const std::filesystem::path& path, int rate, int frames) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
    // data header make 36, plus 2 bytes per mono 16-bit frame.
    u32(36 + frames * 2);
    out << "WAVEfmt ";
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out << "data";
    u32(frames * 2);
    // The ramp wraps past 65535 from frame 1772 on, which does not matter because the test checks
    // the sample count and not the values.
    for (int i = 0; i < frames; ++i) u16(static_cast<uint16_t>(i * 37));
}

TEST(AudioClipLoad, ReadsWavFilesAndDescriptorsAndNamesWhatIsMissing) {
    // The process id keeps test processes running at the same time out of each other's folders.
    auto dir = std::filesystem::temp_directory_path() / ("audio_clip_load_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "audio");
    WriteWav(dir / "audio" / "Step.wav", 8000, 4000);
    std::ofstream(dir / "audio" / "Silence.json") << R"({"length": 1.5})";
    std::ofstream(dir / "audio" / "Bad.json") << R"({"length": "long"})";
    RuntimeOptions options;
    options.contentDir = dir.string();
    Runtime rt(options);

    auto step = Assets::Load<AudioClip>("Step");
    ASSERT_TRUE(step);
    // 4000 frames at 8000 Hz last 0.5 s.
    EXPECT_FLOAT_EQ(step->length, 0.5f);
    EXPECT_EQ(step->frequency, 8000);
    EXPECT_EQ(step->samples.size(), 4000u);
    EXPECT_FLOAT_EQ(Assets::Load<AudioClip>("Silence")->length, 1.5f);
    LogCapture log;
    EXPECT_FALSE(Assets::Load<AudioClip>("Bad"));
    EXPECT_FALSE(Assets::Load<AudioClip>("Nothing"));
    EXPECT_TRUE(log.Contains("Bad.json"));
    EXPECT_TRUE(log.Contains("Nothing.wav exists"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
