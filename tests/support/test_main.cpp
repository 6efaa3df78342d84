#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Every test gets a data folder of its own, so saved preferences never leak between tests or into the player's.
class FreshDataFolder : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vs-test-XXXXXX").string();
        folder_ = mkdtemp(pattern.data()) ? pattern : std::string();
        setenv("VS_DATA_DIR", folder_.c_str(), 1);
    }
    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::string folder_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDataFolder);
    return RUN_ALL_TESTS();
}
