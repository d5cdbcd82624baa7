/*
 * Gives jobs access to the content folder and checks their reads against their declared inputs. A
 * failed read is noted in the diagnostics and the job goes on, so one run can gather several
 * mistakes.
 */
#include "bake/pipeline/job.h"

#include <algorithm>

#include "bake/pipeline/disk.h"

namespace velor {

std::string ContentReader::read(const std::string& path) {
    // The file is still read after the complaint, so no second mistake follows from missing
    // content.
    if (!mayRead(path)) error({path}, "read by a job that does not list it among its inputs");
    auto bytes = loadFromDisk(root_ / path);
    if (!bytes) error({path}, "no such file");
    return std::move(bytes).value_or("");
}

Table ContentReader::table(const std::string& path) {
    return Table(read(path), path, diagnostics_);
}

bool ContentReader::exists(const std::string& path) const {
    std::error_code error;
    return std::filesystem::exists(root_ / path, error);
}

std::vector<std::string> ContentReader::list(const std::string& folder, std::string_view ending) const {
    auto files = filesBelow(root_, folder);
    std::erase_if(files, [&](const std::string& file) { return !file.ends_with(ending); });
    return files;
}

bool JobContext::mayRead(const std::string& path) const {
    return std::ranges::any_of(inputs_, [&](const std::string& input) {
        // The slash keeps the match to whole folder names: "art/maps" covers "art/maps/ground.svg"
        // but not "art/maps2/ground.svg".
        return path == input || path.starts_with(input.ends_with('/') ? input : input + '/');
    });
}

}  // namespace velor
