#include "drive/temporary_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velor {
namespace {

/// Runs `work` in a copy of this process, which then ends as a program does that returns from main.
void inACopy(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        std::exit(EXIT_SUCCESS);
    }
    waitpid(child, nullptr, 0);
}

TEST(TemporaryFolders, GoAtExitThoughTheirOwnerLivesOnButNotWithACopyOfTheProcess) {
    const TemporaryFolder original;
    const std::string told = original.path() + "/made";
    inACopy([&] {
        // As a fuzzing target's is, kept until the end.
        static const TemporaryFolder* const kept = new TemporaryFolder;
        std::ofstream(told) << kept->path();
    });
    std::ifstream made(told);
    const std::string path{std::istreambuf_iterator<char>(made), {}};
    ASSERT_FALSE(path.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(original.path()));
}

}  // namespace
}  // namespace velor
