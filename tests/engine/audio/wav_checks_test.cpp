/*
 * Builds WAV files in memory, byte by byte, and feeds them to AudioClip to check which are decoded
 * and which are refused. Put, Chunk and FmtBody are the layers under Wav, which can also write
 * sizes that do not match the bytes present. The tests check the reason given for a refusal, that
 * the clip is left untouched, and that a refused file on disk is logged by its path.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The defaults describe 16-bit stereo PCM at 8000 Hz, or 4 bytes per frame. A test changes one
// field to get a single defect.
struct WavFormat {
    uint16_t tag = 1, channels = 2;
    uint32_t rate = 8000;
    uint16_t bits = 16;
};

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    // Lowest byte first, as WAV stores numbers: 8000 (0x1F40) in 4 bytes becomes 40 1F 00 00. Bits
    // above the requested bytes are dropped.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Writes claimed as the size without comparing it to the body, which lets a test lie about it. The
// id must have at least four characters.
void Chunk(std::vector<uint8_t>& out, const char* id, uint32_t claimed, const std::vector<uint8_t>& body) {
    out.insert(out.end(), id, id + 4);
    Put(out, claimed, 4);
    out.insert(out.end(), body.begin(), body.end());
}

std::vector<uint8_t> FmtBody(const WavFormat& f) {
    std::vector<uint8_t> body;
    // Bytes per frame: 2 channels * 16 bits / 8 = 4. With 0 channels it is 0, and so is the byte
    // rate.
    uint16_t block = static_cast<uint16_t>(f.channels * f.bits / 8);
    Put(body, f.tag, 2);
    Put(body, f.channels, 2);
    Put(body, f.rate, 4);
    Put(body, f.rate * block, 4);
    Put(body, block, 2);
    Put(body, f.bits, 2);
    return body;
}

// A WAV with the given format and sample bytes; claims can lie about the data's size and the RIFF's.
std::vector<uint8_t> Wav(const WavFormat& f, const std::vector<uint8_t>& data, int64_t dataClaim = -1,
                         int64_t riffClaim = -1) {
    std::vector<uint8_t> chunks;
    Chunk(chunks, "fmt ", 16, FmtBody(f));
    // A negative claim means the true size. The parameter is 64 bits wide so that the whole
    // unsigned 32-bit range, 0 included, is left for claims.
    Chunk(chunks, "data", dataClaim >= 0 ? static_cast<uint32_t>(dataClaim) : static_cast<uint32_t>(data.size()), data);
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F'};
    // The size counts WAVE and the chunks but not the 8 bytes before them: 16 data bytes give 4 +
    // 24 + 24 = 52 in a file of 60.
    Put(wav, riffClaim >= 0 ? static_cast<uint32_t>(riffClaim) : static_cast<uint32_t>(4 + chunks.size()), 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E'});
    wav.insert(wav.end(), chunks.begin(), chunks.end());
    return wav;
}

TEST(WavChecks, HeadersThatAskForMoreThanTheFileHoldsAreRefusedBeforeDecoding) {
    std::vector<uint8_t> frames(16, 0);
    WavFormat adpcm, silent, slow;
    adpcm.tag = 2;
    silent.channels = 0;
    slow.rate = 1;  // 16 bytes of stereo 16-bit at 1 Hz is 4 s; 2400 bytes is ten minutes
    // The numbers in the messages follow from the layout. The data chunk starts at 12 + 24 = 36, a
    // RIFF claim of 100000 plus its 8 header bytes is 100008, and 2404 bytes at 4 bytes per second
    // are 601 s.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"data claims 4 GB", Wav({}, frames, 0xFFFFFFF0), "chunk 'data' at byte 36 claims 4294967280 bytes"},
        {"RIFF longer than the file", Wav({}, frames, -1, 100000), "the RIFF chunk claims 100008 bytes, the file has 60"},
        {"compressed", Wav(adpcm, frames), "format 2 is not PCM or float"},
        {"no channels", Wav(silent, frames), "0 channels"},
        {"too long", Wav(slow, std::vector<uint8_t>(2404, 0)), "601 seconds long, over the limit of 600"},
        {"no samples", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "no fmt chunk"},
        {"not a wav", {'O', 'g', 'g', 'S'}, "not a RIFF WAVE file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = AudioClip::Create("Shot", 0.5f);
        std::string error;
        EXPECT_FALSE(clip->LoadWav(c.bytes, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_TRUE(clip->samples.empty());
        EXPECT_EQ(clip->length, 0.5f) << "a refused file leaves the clip as it was";
    }
}

TEST(WavChecks, PlainPcmDecodesToFloatsAndARefusedFileIsNamed) {
    std::vector<uint8_t> frames;
    // Two stereo frames, interleaved. The cast keeps the bit pattern of the negative value, and
    // 16384 is half of full scale, hence 0.5 below.
    for (int16_t v : {0, 16384, -16384, 32767}) Put(frames, static_cast<uint16_t>(v), 2);
    auto clip = AudioClip::Create("Beep", 0.f);
    std::string error;
    ASSERT_TRUE(clip->LoadWav(Wav({}, frames), error)) << error;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 8000);
    ASSERT_EQ(clip->samples.size(), 4u);
    EXPECT_NEAR(clip->samples[1], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->samples[2], -0.5f, 1e-3f);
    // Length counts frames, not samples: 4 samples / 2 channels = 2 frames.
    EXPECT_FLOAT_EQ(clip->length, 2.f / 8000.f);

    auto dir = std::filesystem::temp_directory_path() / ("wav_checks_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto bad = Wav({}, frames, 0xFFFFFFF0);
    std::ofstream(dir / "Huge.wav", std::ios::binary).write(reinterpret_cast<const char*>(bad.data()), bad.size());
    LogCapture log;
    EXPECT_EQ(AudioClip::Load(dir.string(), "Huge"), nullptr);
    // The log line puts the full path in front of the reason that LoadWav gives.
    EXPECT_TRUE(log.Contains((dir / "Huge.wav").string() + ": chunk 'data'"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
