/*
 * Checks that preferences reach the disk when they should and that no crash, damage or lack of
 * access costs the player a sound file. Tests change values through PlayerPrefs, then read the
 * file itself, since PlayerPrefs would answer from memory. A restart is played by ending one
 * Runtime and making another on the same folder. The store keeps the previous generation beside
 * the file as ".bak", which several tests damage, remove or fall back to. Cases that need a kill
 * or another user run in a forked child.
 */
#include "engine/services/preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/services/player_prefs.h"
#include "tests/engine/services/file_write_counter.h"
#include "tests/engine/services/temp_folder.h"

namespace engine_test {
namespace {

using engine::PlayerPrefs;
using engine::PreferenceStore;

struct PreferenceStoreTest : ::testing::Test {
    engine::RuntimeOptions Options() const { return {.dataDir = folder.path(), .contentDir = ""}; }
    std::string File() const { return folder / PreferenceStore::kFileName; }
    // Empty both when the file can't be read and when its text doesn't parse.
    std::optional<PreferenceStore::Values> Saved(const std::string& file) const {
        auto text = engine::Files::ReadAll(file);
        return text ? PreferenceStore::Parse(*text) : std::nullopt;
    }
    // Gives -1 when there is no sound file or no such key, so tests save positive numbers. A key
    // held as another kind makes std::get throw.
    int SavedInt(const std::string& key) const {
        auto values = Saved(File());
        auto it = values ? values->find(key) : PreferenceStore::Values::iterator();
        return values && it != values->end() ? std::get<int>(it->second) : -1;
    }
    // k is 1 in the backup and 2 in the file.
    void SaveTwoGenerations() const {
        // The second Save, with a changed value, is what turns the first file into the backup.
        engine::Runtime rt(Options());
        PlayerPrefs::SetInt("k", 1);
        PlayerPrefs::Save();
        PlayerPrefs::SetInt("k", 2);
        PlayerPrefs::Save();
    }
    // Every file of the data folder with its bytes (a folder shows as its listing).
    std::map<std::string, std::string> Snapshot() const {
        // Compared before and after a run to show that nothing was added, removed or altered.
        // Folders are listed too, so a folder standing in for the file is covered along with its
        // contents.
        std::map<std::string, std::string> out;
        for (auto& entry : std::filesystem::recursive_directory_iterator(folder.path()))
            out[entry.path()] = entry.is_directory() ? "<folder>" : engine::Files::ReadAll(entry.path()).value_or("?");
        return out;
    }
    // Runs body in a child process and gives its exit status; as another user, the data folder is handed to
    // that user while its files stay the test's own.
    int RunElsewhere(bool asOtherUser, const std::function<int()>& body) const {
        // Giving up root can't be undone within a process, so it happens in a child. The child
        // leaves through _exit, which runs neither exit handlers nor the destructors of objects
        // copied from the test.
        pid_t child = fork();
        if (child == 0) {
            // The group has to change before the user: after setuid the process no longer has the
            // right to call setgid. Status 20 marks a failed set-up, apart from the codes that
            // body returns.
            if (asOtherUser && geteuid() == 0 && (chown(folder.path().c_str(), kNobody, kNobody) != 0 ||
                                                  setgid(kNobody) != 0 || setuid(kNobody) != 0))
                _exit(20);
            if (asOtherUser && geteuid() != 0) {  // not root: taking the reading right away does the same
                chmod(File().c_str(), 0);
                chmod((File() + ".bak").c_str(), 0);
            }
            _exit(body());
        }
        int status = 0;
        waitpid(child, &status, 0);
        // The child changed the modes of the real files, not of copies, so they are put back here;
        // otherwise a later Snapshot could not read them either.
        if (asOtherUser && geteuid() != 0) {
            chmod(File().c_str(), 0600);
            chmod((File() + ".bak").c_str(), 0600);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static constexpr uid_t kNobody = 65534;
    TempFolder folder;
};

TEST_F(PreferenceStoreTest, ValuesSurviveARestartOfTheRuntime) {
    {
        // Save is not called in this block, so the values have to be written when the runtime
        // ends.
        engine::Runtime rt(Options());
        PlayerPrefs::SetInt("level", 7);
        // Compared with == after the restart, so the text in the file must carry enough digits to
        // give back the very same float.
        PlayerPrefs::SetFloat("volume", 0.1f);
        PlayerPrefs::SetFloat("odd", -INFINITY);
        PlayerPrefs::SetString("name", "Zhang \"Wei\"\n 玩家");
        // e7 8e are the first two bytes of a three-byte UTF-8 character. The broken tail comes
        // back as one U+FFFD (ef bf bd) instead of making the file unreadable.
        PlayerPrefs::SetString("cut", "ab\xe7\x8e");
        PlayerPrefs::SetInt("gone", 1);
        PlayerPrefs::DeleteKey("gone");
    }
    engine::Runtime rt(Options());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetFloat("odd"), -INFINITY);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "Zhang \"Wei\"\n 玩家");
    EXPECT_EQ(PlayerPrefs::GetString("cut"), "ab\xef\xbf\xbd");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetString("level", "default"), "default");  // held as another kind
}

TEST_F(PreferenceStoreTest, SavedOnSaveSceneChangePauseQuitAndEveryFewSecondsWhileDirty) {
    engine::Runtime rt(Options());
    engine::SceneManager::RegisterScene("Next", [] {});
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::Save();
    EXPECT_EQ(SavedInt("k"), 1);

    // Each step saves a new number, so the one found in the file tells which event wrote it. Here
    // 2 s is too soon for the timed save and 3.1 s is enough.
    PlayerPrefs::SetInt("k", 2);
    rt.RunSeconds(2.f);
    EXPECT_EQ(SavedInt("k"), 1);
    rt.RunSeconds(1.1f);
    EXPECT_EQ(SavedInt("k"), 2);

    PlayerPrefs::SetInt("k", 3);
    engine::SceneManager::LoadScene("Next");
    rt.RunFrames(1);
    EXPECT_EQ(SavedInt("k"), 3);

    PlayerPrefs::SetInt("k", 4);
    // No frame is run after this or after Quit below: the save has to be done by the time the call
    // returns, as the process may get no further frame.
    engine::Application::NotifyPaused(true);
    EXPECT_EQ(SavedInt("k"), 4);

    PlayerPrefs::SetInt("k", 5);
    engine::Application::Quit();
    EXPECT_EQ(SavedInt("k"), 5);
}

TEST_F(PreferenceStoreTest, DamagedFileFallsBackToTheBackupThenToEmpty) {
    SaveTwoGenerations();
    // Cut off inside a key. The value of k is still legible, but a file that doesn't parse as a
    // whole must not be used in part.
    std::ofstream(File(), std::ios::trunc) << R"({"int": {"k": 2}, "fl)";
    {
        engine::LogCapture log;
        engine::Runtime rt(Options());
        EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
        EXPECT_TRUE(log.Contains("is damaged; using the backup"));
        // An unchanged store isn't written, so a new key is needed to make Save replace the file,
        // the moment at which the damaged one could be taken for the backup.
        PlayerPrefs::SetInt("other", 3);
        PlayerPrefs::Save();  // the damaged file never becomes the backup
        EXPECT_EQ(std::get<int>(Saved(File() + ".bak")->at("k")), 1);
    }
    for (const std::string& file : {File(), File() + ".bak"}) std::ofstream(file, std::ios::trunc) << "\x01garbage";
    engine::LogCapture log;
    engine::Runtime rt(Options());
    EXPECT_FALSE(PlayerPrefs::HasKey("k"));
    EXPECT_TRUE(log.Contains("starting with no preferences"));
}

TEST_F(PreferenceStoreTest, MissingFileFallsBackToASoundBackupWithOneWarning) {
    SaveTwoGenerations();
    std::filesystem::remove(File());  // a crash between the rename steps of an older build
    {
        engine::LogCapture log;
        engine::Runtime rt(Options());
        EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
        EXPECT_TRUE(log.Contains("is missing; using the backup"));
    }
    // No preference was changed or saved in the block above, so loading the backup is enough to
    // have the file written again.
    EXPECT_EQ(SavedInt("k"), 1) << "the file is restored from the backup";
}

// Simulates files left behind by a run as another user (or by hand): the store can see them but not read them.
struct UnreadableCase {
    const char* what;
    // Turns the files of two saved generations into the case's starting state.
    std::function<void(const std::string& file)> make;
    bool asOtherUser;
};

TEST_F(PreferenceStoreTest, FileThatCannotBeReadIsReportedOnceAndNeverOverwritten) {
    const UnreadableCase cases[] = {
        {"owned by another user",
         [](const std::string& file) {
             chmod(file.c_str(), 0600);
             chmod((file + ".bak").c_str(), 0600);
         },
         true},
        {"a folder in its place",
         [](const std::string& file) {
             // A folder can't be read as a file even by root, so this case needs no other user.
             std::filesystem::remove(file);
             std::filesystem::create_directory(file);
             std::ofstream(file + "/note") << "kept";
         },
         false},
    };
    for (const UnreadableCase& c : cases) {
        SCOPED_TRACE(c.what);
        SaveTwoGenerations();
        c.make(File());
        auto before = Snapshot();
        // Expectations that fail in the child would not reach the parent's results, so each
        // finding is returned as a number: 10 for wrong values at start, 11 for a value lost from
        // memory, 12 for the wrong errors in the log.
        int status = RunElsewhere(c.asOtherUser, [&] {
            // Outlives the runtime, so errors from start-up to shutdown are counted together.
            engine::LogCapture log;
            {
                engine::Runtime rt(Options());
                if (PlayerPrefs::GetInt("k", -1) != -1) return 10;  // defaults, not the backup
                PlayerPrefs::SetInt("k", 3);
                PlayerPrefs::Save();
                // The timed save comes within 3.1 s, so 7 s hold at least two chances to overwrite
                // the file or repeat the error.
                rt.RunSeconds(7.f);
                if (PlayerPrefs::GetInt("k") != 3) return 11;  // still kept in memory
                engine::Application::Quit();
            }
            if (log.Count(engine::LogType::Error) != 1 || !log.Contains("can't read")) return 12;
            return 0;
        });
        EXPECT_EQ(status, 0);
        EXPECT_EQ(Snapshot(), before);
        // remove_all because a folder may stand in the file's place. The next case has to start
        // from an empty data folder.
        std::filesystem::remove_all(File());
        std::filesystem::remove_all(File() + ".bak");
    }
}

TEST_F(PreferenceStoreTest, UnwritableFolderIsReportedOnceUntilItRecovers) {
    engine::Runtime rt(Options());
    PlayerPrefs::SetInt("k", 1);
    engine::LogCapture log;
    std::filesystem::remove_all(folder.path());  // the folder is gone: nothing can be made in it
    // Long enough for several timed attempts, which together may log one error.
    rt.RunSeconds(10.f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    std::filesystem::create_directory(folder.path());
    // Nothing was changed since the failure, so k can reach the file only if the failed save left
    // the store dirty and it tries again.
    rt.RunSeconds(3.5f);
    EXPECT_EQ(SavedInt("k"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);

    PlayerPrefs::SetInt("k", 2);
    std::filesystem::remove_all(folder.path());
    rt.RunSeconds(10.f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2) << "failing again after a good save is news";
}

TEST_F(PreferenceStoreTest, UnchangedStoreIsNotWritten) {
    {
        engine::Runtime rt(Options());
        PlayerPrefs::SetInt("k", 1);
        PlayerPrefs::SetString("name", "a");
    }
    // Made after the first runtime has ended, so that its own write isn't counted.
    FileWriteCounter writes(folder.path(), PreferenceStore::kFileName);
    ASSERT_TRUE(writes.watching());
    engine::Runtime rt(Options());
    // Setting a key to the value it already holds is no change, nor is deleting a key that doesn't
    // exist. None of the events that save may then touch the file.
    PlayerPrefs::SetInt("k", 1);
    PlayerPrefs::SetString("name", "a");
    PlayerPrefs::DeleteKey("never there");
    PlayerPrefs::Save();
    engine::Application::NotifyPaused(true);
    rt.RunSeconds(4.f);
    engine::Application::Quit();
    EXPECT_EQ(writes.Count(), 0);
    // Shows that the counter does notice a write, without which the zero above would prove
    // nothing.
    PlayerPrefs::SetInt("k", 2);
    PlayerPrefs::Save();
    EXPECT_EQ(writes.Count(), 1);
}

// A child process saves in a loop until it is killed; the file must always hold one whole generation.
TEST_F(PreferenceStoreTest, KilledInTheMiddleOfASaveLeavesThePreviousOrTheNewFile) {
    // 256 KiB makes a save take long enough for the kill to land inside one.
    const std::string payload(256 * 1024, 'x');
    for (int round = 0; round < 25; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            engine::Runtime rt(Options());
            // Goes on from the generation on disk, so the numbers rise across rounds. The loop has
            // no end of its own, which keeps the child from returning into the test framework.
            for (int generation = PlayerPrefs::GetInt("generation") + 1;; ++generation) {
                PlayerPrefs::SetInt("generation", generation);
                // The number is stored three times, in generation, payload and check, so a file
                // mixed from two saves would disagree with itself.
                PlayerPrefs::SetString("payload", std::to_string(generation) + payload);
                PlayerPrefs::SetInt("check", generation);
                PlayerPrefs::Save();
                // Tells the parent that a save is complete, so there is a whole file before the
                // kill.
                if (write(ready[1], "s", 1) < 0) _exit(1);
            }
        }
        // With the parent's own write end closed, the read below returns 0 if the child dies early
        // instead of waiting forever.
        close(ready[1]);
        char buffer[64];
        ASSERT_GT(read(ready[0], buffer, 1), 0);
        // The delay grows from 0 to 9.6 ms over the rounds, to hit different points of a save.
        usleep(static_cast<useconds_t>(round * 400));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(ready[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        // Read straight from disk, before a new runtime could restore the file from its backup and
        // hide the damage.
        auto values = Saved(File());
        ASSERT_TRUE(values) << "damaged file after round " << round;
        int generation = std::get<int>(values->at("generation"));
        EXPECT_EQ(std::get<int>(values->at("check")), generation);
        EXPECT_EQ(std::get<std::string>(values->at("payload")), std::to_string(generation) + payload);
    }
    engine::LogCapture log;
    engine::Runtime rt(Options());
    EXPECT_GT(PlayerPrefs::GetInt("generation"), 0);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
    // A killed save can leave its temporary file behind; none may remain once a runtime has
    // started on the folder.
    for (auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace engine_test
