#include "engine/files.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

namespace velor {
namespace {

struct RealDisk : testing::Test {
    RealDisk() { files.makeFolder(""); }
    ~RealDisk() override { files.removeFolder(""); }

    DiskFileSystem disk;
    Files files{disk, "", testing::TempDir() + "velor-files-" + std::to_string(::getpid())};
};

TEST_F(RealDisk, WritesABatchForItsOwnerOnlyAndReportsAnyFailure) {
    ASSERT_TRUE(files.write("\\a", "a longer text"));
    ASSERT_TRUE(files.writeAll({{"\\a", "short"}, {"b", ""}}));
    EXPECT_EQ(files.read("\\a"), "short");
    EXPECT_EQ(files.read("b"), "");

    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(files.writablePath() + "b").permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_FALSE(files.writeAll({{"c", "text"}, {"no folder/d", "text"}}));
}

}  // namespace
}  // namespace velor
