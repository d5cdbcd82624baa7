#include "bake/stages.h"

namespace velor {
namespace {

std::vector<Job> planSettings(ContentReader& content) {
    const std::string file = "settings.conf";
    if (!content.exists(file)) return {};
    return {{.name = file, .inputs = {file}, .run = [file](JobContext& job) { job.write(file, job.read(file)); }}};
}

}  // namespace

std::vector<Stage> allStages() {
    // Jobs start in this order, so the slow stages come first.
    return {
        {"settings", {}, planSettings},
    };
}

}  // namespace velor
