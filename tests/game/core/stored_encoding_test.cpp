/*
 * Checks the exact form in which flags, vectors, rotations and boolean arrays are kept in
 * PlayerPrefs. Flags are integers; the others are blocks of a tag byte and little-endian data,
 * stored as Base64 text. Tests write through Data or StoredEncoding, compare the decoded bytes,
 * and read the value back. Missing keys and damaged blocks both read as defaults or empty arrays,
 * but damage also logs an error.
 */
#include "game/core/stored_encoding.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/player_prefs.h"
#include "game/core/base64.h"
#include "game/core/data.h"

namespace {

using engine::PlayerPrefs;
using game::Base64;
using game::Data;
using game::StoredEncoding;
using game::WeaponID;
using Bytes = std::vector<uint8_t>;

// value() throws when the stored text is not Base64, so a wrong encoding fails the test at this
// point.
Bytes StoredBytes(const std::string& key) { return Base64::Decode(PlayerPrefs::GetString(key)).value(); }

class StoredEncodingTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so each starts with its own runtime.
    engine::Runtime rt;
};

TEST(Base64, EncodesAndRejectsWhatIsNotStrictBase64) {
    // The last pair reaches the two characters that are neither letters nor digits: the bits of FB
    // FF split into 62, 63 and 60, which are "+", "/" and "8", and one "=" fills the group.
    const struct {
        Bytes bytes;
        const char* text;
    } pairs[] = {{{}, ""}, {{'f'}, "Zg=="}, {{'f', 'o'}, "Zm8="}, {{'f', 'o', 'o'}, "Zm9v"}, {{0xFB, 0xFF}, "+/8="}};
    for (const auto& p : pairs) {
        EXPECT_EQ(Base64::Encode(p.bytes), p.text);
        EXPECT_EQ(Base64::Decode(p.text), p.bytes) << p.text;
    }
    // These break the length of four, the place or amount of padding, or the alphabet; "Zg==Zg=="
    // is two valid texts joined, which puts data after padding.
    for (const char* bad : {"Zg=", "Z===", "Zg==Zg==", "Zm9v!AAA", "====", "Zm 9v"})
        EXPECT_FALSE(Base64::Decode(bad)) << bad;
}

TEST_F(StoredEncodingTest, BooleansAreTheIntegersOneAndZero) {
    Data::WeaponUnlocked(WeaponID::M1911, true);
    EXPECT_EQ(PlayerPrefs::GetInt("WeaponUnlockedByLevel_M1911", -1), 1);
    EXPECT_TRUE(Data::WeaponUnlocked(WeaponID::M1911));
    // Just the value 1 reads as true; another nonzero integer such as 2 does not.
    PlayerPrefs::SetInt("WeaponUnlockedByLevel_M1911", 2);
    EXPECT_FALSE(Data::WeaponUnlocked(WeaponID::M1911));
    EXPECT_FALSE(Data::WeaponUnlocked(WeaponID::AK_47));
    Data::FinishedTutorial(false);
    EXPECT_EQ(PlayerPrefs::GetInt("FinishedTutorial", -1), 0);
}

TEST_F(StoredEncodingTest, AVectorIsThirteenLittleEndianBytesTaggedFloat) {
    Data::PlayerSpawnPoint({1.5f, -2.f, 0.f});
    // One tag byte and three floats of four bytes make 13. 1.5 is 3FC00000 in hexadecimal, so its
    // bytes appear as 00 00 C0 3F.
    EXPECT_EQ(StoredBytes("PlayerSpawnPoint"),
              (Bytes{0, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x00}));
    EXPECT_EQ(Data::PlayerSpawnPoint(), engine::Vector3(1.5f, -2.f, 0.f));
}

TEST_F(StoredEncodingTest, ARotationIsSeventeenBytesInXyzwOrder) {
    // The constructor takes w first but the block stores it last, so the first and last floats are
    // checked separately. A round trip alone would not notice a swapped order that writing and
    // reading share.
    const engine::Quaternion q(0.5f, -0.5f, 0.25f, 1.f);  // w, x, y, z
    Data::PlayerSpawnRotation(q);
    Bytes b = StoredBytes("PlayerSpawnRotation");
    ASSERT_EQ(b.size(), 17u);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ((Bytes(b.begin() + 1, b.begin() + 5)), (Bytes{0x00, 0x00, 0x00, 0xBF}));  // x = -0.5
    EXPECT_EQ((Bytes(b.begin() + 13, b.end())), (Bytes{0x00, 0x00, 0x00, 0x3F}));       // w = 0.5
    EXPECT_EQ(Data::PlayerSpawnRotation(), q);
}

TEST_F(StoredEncodingTest, MissingKeysGiveTheDefaults) {
    EXPECT_EQ(Data::PlayerSpawnPoint(), engine::Vector3(0.f));
    // The default rotation is the identity, with w = 1, and not four zeros.
    EXPECT_EQ(Data::PlayerSpawnRotation(), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(Data::LastWeapon(), WeaponID::Unarmed);
    EXPECT_EQ(Data::DifficultySelected(), 0);
    EXPECT_FALSE(Data::ReplayingTutorial());
    EXPECT_TRUE(Data::GetBoolArray("none").empty());
}

TEST_F(StoredEncodingTest, ShortFloatArraysGiveDefaultsAndExtraFloatsAreIgnored) {
    StoredEncoding::SetFloatArray("short", {1.f, 2.f});
    StoredEncoding::SetFloatArray("long", {1.f, 2.f, 3.f, 4.f});
    // Two floats cannot fill a vector, so the whole default is returned and not a partly filled
    // value.
    EXPECT_EQ(StoredEncoding::GetVector3("short"), engine::Vector3(0.f));
    EXPECT_EQ(StoredEncoding::GetVector3("long"), engine::Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(StoredEncoding::GetQuaternion("short"), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
}

TEST_F(StoredEncodingTest, ABooleanArrayPacksBitsAfterATaggedCount) {
    const std::vector<bool> nine = {true, false, true, false, false, false, false, true, true};
    Data::SetBool("nine", nine);
    // Tag 2, then the count 9 in four bytes, then the bits with the lowest first. Entries 0, 2 and
    // 7 are true, so the first byte is 1 + 4 + 128 = 0x85; the ninth entry starts a new byte as
    // 0x01.
    EXPECT_EQ(StoredBytes("nine"), (Bytes{2, 9, 0, 0, 0, 0x85, 0x01}));
    EXPECT_EQ(Data::GetBoolArray("nine"), nine);

    Data::SetBool("empty", std::vector<bool>{});
    // An empty array is still a complete block of five bytes, which is why reading it logs
    // nothing.
    EXPECT_EQ(StoredBytes("empty"), (Bytes{2, 0, 0, 0, 0}));
    engine::LogCapture log;
    EXPECT_TRUE(Data::GetBoolArray("empty").empty());
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(StoredEncodingTest, DamagedBlocksLogOneErrorAndReadAsEmpty) {
    const std::string corrupt = "Corrupt preference file for k";
    const auto b64 = [](const Bytes& b) { return Base64::Encode(b); };
    // Two blocks are five bytes long, a valid length for both kinds, so the tag alone reveals the
    // mismatch. E8 03 is a count of 1000, which needs 125 bytes where one is stored. The largest
    // count is 2147483647, which would overflow a signed 32-bit sum if it were rounded up to whole
    // bytes by adding 7.
    const struct {
        const char* what;
        std::string stored;
        bool asVector;  // else read as a boolean array
        std::string error;
    } cases[] = {
        {"text that is not Base64", "@@@@", true, corrupt},
        {"an empty text", "", true, corrupt},
        {"a length that is not 1 + 4n", b64({0, 1, 2, 3, 4, 5}), true, corrupt},
        {"a boolean-array block read as a vector", b64({2, 0, 0, 0, 0}), true, "k is not a Float array"},
        {"a boolean array shorter than its header", b64({2, 1, 0}), false, corrupt},
        {"a float block read as a boolean array", b64({0, 0, 0, 0x80, 0x3F}), false, "k is not a boolean array"},
        {"a count larger than the bits stored", b64({2, 0xE8, 0x03, 0, 0, 0xFF}), false, corrupt},
        {"a negative count", b64({2, 0xFF, 0xFF, 0xFF, 0xFF}), false, corrupt},
        {"the largest count", b64({2, 0xFF, 0xFF, 0xFF, 0x7F, 0}), false, corrupt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlayerPrefs::SetString("k", c.stored);
        engine::LogCapture log;
        if (c.asVector) {
            EXPECT_EQ(StoredEncoding::GetVector3("k"), engine::Vector3(0.f));
        } else {
            EXPECT_TRUE(Data::GetBoolArray("k").empty());
        }
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].type, engine::LogType::Error);
        EXPECT_EQ(log.entries()[0].message, c.error);
    }
    // A key that holds an integer has no block text to read, and is reported as corrupt as well.
    PlayerPrefs::SetInt("k", 3);
    engine::LogCapture log;
    EXPECT_EQ(StoredEncoding::GetQuaternion("k"), engine::Quaternion(1.f, 0.f, 0.f, 0.f));
    EXPECT_TRUE(log.Contains(corrupt));
}

TEST_F(StoredEncodingTest, AttachmentFlagsUseTheValueNames) {
    const std::string key = Data::AttachmentKey(WeaponID::AK47, game::WeaponUpgrade::ID::Upgrade1,
                                                game::WeaponAttachType::Scope);
    EXPECT_EQ(key, "AK47_Upgrade1_Scope");
    Data::SaveAttachment(key, "unlocked", true);
    EXPECT_EQ(PlayerPrefs::GetInt("AK47_Upgrade1_Scope_unlocked", -1), 1);
    EXPECT_TRUE(Data::LoadAttachment(key, "unlocked"));
    // This flag was not written; flags of one attachment are stored under separate suffixes and do
    // not affect each other.
    EXPECT_FALSE(Data::LoadAttachment(key, "on"));
    // Values without a name fall back to their number, here 99 and 7, so a key can still be
    // formed.
    EXPECT_EQ(Data::AttachmentKey(static_cast<WeaponID>(99), game::WeaponUpgrade::ID::None,
                                  static_cast<game::WeaponAttachType>(7)),
              "99_None_7");
}

TEST_F(StoredEncodingTest, TheEquippedWeaponAndDifficultyAreIntegers) {
    Data::LastWeapon(WeaponID::GrenadeLauncher);
    Data::DifficultySelected(2);
    // The key's spelling is part of the stored format, so it has to match letter for letter.
    EXPECT_EQ(PlayerPrefs::GetInt("EquipedWeapon"), 56);
    EXPECT_EQ(Data::LastWeapon(), WeaponID::GrenadeLauncher);
    EXPECT_EQ(PlayerPrefs::GetInt("DifficultySelected"), 2);
}

}  // namespace
