#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include <unistd.h>

namespace velor {

/// A fresh folder that goes, with all it holds, when this does, or at the latest when the process that made it exits:
/// the owner of one may live until then, as a fuzzing target does. A copy of the process, made by fork(), leaves the
/// folders of the original alone.
class TemporaryFolder {
public:
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "velor-XXXXXX") {
        if (!mkdtemp(path_.data())) std::abort();
        Unremoved& unremoved = Unremoved::ofProcess();
        const std::scoped_lock lock(unremoved.mutex);
        unremoved.makers[path_] = ::getpid();
    }
    ~TemporaryFolder() {
        remove(path_);
        Unremoved& unremoved = Unremoved::ofProcess();
        const std::scoped_lock lock(unremoved.mutex);
        unremoved.makers.erase(path_);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    /// The folders still there, and the process that made each.
    struct Unremoved {
        std::mutex mutex;
        std::map<std::string, pid_t> makers;

        /// Never destroyed, so that it outlives every folder, and removes at exit those that are left.
        static Unremoved& ofProcess() {
            static Unremoved* const unremoved = [] {
                std::atexit([] {
                    Unremoved& left = ofProcess();
                    const std::scoped_lock lock(left.mutex);
                    for (const auto& [path, maker] : left.makers) {
                        if (maker == ::getpid()) remove(path);
                    }
                });
                return new Unremoved;
            }();
            return *unremoved;
        }
    };

    static void remove(const std::string& path) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path_;
};

}  // namespace velor
