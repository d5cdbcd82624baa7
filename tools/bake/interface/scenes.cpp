/*
 * Bakes each scene's drawing file into sheets of frames and one rig description. Reading the file
 * yields drawings, which become the frames, and entries, which SceneBuilder turns in their order
 * into bones and the keys of one loop. Baking and sceneFiles derive their paths through the same
 * helpers, so the latter can tell where everything lies without rendering it.
 */
#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "bake/draw/art_reader.h"
#include "bake/draw/sheet.h"
#include "bake/interface/interface_stages.h"
#include "bake/pipeline/words.h"
#include "engine/formats/rig_data.h"

namespace velor {
namespace {

const std::string kFolder = "art/scenes";
const std::string kKit = "art/scenes/kit.svg";

/// Builds a rig with one looping movement from the entries that the kit's <scene>, <bone> and <key> make.
/// They measure as the drawings do, with y downward from the scene's top; the rig's y points up.
class SceneBuilder {
public:
    // Keeps a reference to the drawings, which must outlive the builder.
    SceneBuilder(JobContext& job, const std::vector<Drawing>& drawings) : job_(job), drawings_(drawings) {}

    // The order of entries matters. The scene comes first, since bones need its height and keys
    // its duration, and a key belongs to the bone added last before it.
    void add(ArtEntry entry) {
        entry_ = std::move(entry);
        const std::string& kind = entry_.attributes["kind"];
        if (kind == "scene") {
            top_ = number("height");
            loop_.duration = number("duration");
        } else if (kind == "bone") {
            addBone();
        } else if (kind == "key" && !rig_.bones.empty()) {
            addKey();
        } else {
            job_.error(entry_.place, "expected a scene, a bone, or a key of a bone");
        }
    }

    float top() const { return top_; }

    RigData finish(const std::string& name) {
        rig_.name = name;
        rig_.movements = {loop_};
        return rig_;
    }

private:
    // Reads from the entry that add() stored last. A bad number is reported and counts as 0, so
    // the entry's other numbers are still checked.
    float number(const std::string& name) {
        const auto value = parseFloat(entry_.attributes[name]);
        if (!value) job_.error(entry_.place, fmt::format("{} is not a number", name));
        return value.value_or(0);
    }

    // Turns y over: with a top of 600, a y of 150 becomes 450. Keys pass a top of 0, because they
    // hold a shift from the rest pose and only its sign must change.
    BonePose pose(float top) {
        return {{number("x"), top - number("y")}, number("turn"), {number("sx"), number("sy")}, number("opacity")};
    }

    void addBone() {
        const std::string& frame = entry_.attributes["frame"];
        const auto drawing = std::ranges::find(drawings_, frame, &Drawing::name);
        if (drawing == drawings_.end()) return job_.error(entry_.place, fmt::format("no frame \"{}\"", frame));
        const int index = static_cast<int>(rig_.bones.size());
        // The drawing's origin becomes the point that the bone turns about, as a share of the
        // size. An origin of 20,30 in a size of 80,120 gives 0.25,0.25, and the anchor, counted
        // from the bottom, is then 0.25,0.75.
        const Vec2 pivot = drawing->origin / drawing->size;
        rig_.bones.push_back({.name = fmt::format("bone{}", index),
                              .z = index,
                              .rest = pose(top_),
                              .pictures = {{frame, {pivot.x, 1 - pivot.y}}}});
    }

    void addKey() {
        const int bone = static_cast<int>(rig_.bones.size()) - 1;
        // A bone's first key opens its track and its later keys join it. A bone without keys has
        // no track.
        if (loop_.tracks.empty() || loop_.tracks.back().bone != bone) loop_.tracks.push_back({.bone = bone});
        const Easing easing = entry_.attributes["easing"] == "linear" ? Easing::Linear : Easing::InOut;
        // "at" is a share of the loop: 0.25 of a duration of 4 is time 1.
        loop_.tracks.back().keys.push_back(
            {.time = number("at") * loop_.duration, .change = pose(0), .easing = easing});
    }

    JobContext& job_;
    const std::vector<Drawing>& drawings_;
    ArtEntry entry_;
    float top_ = 0;
    RigData rig_;
    MovementData loop_{.name = "loop"};
};

/// The scene with every bone at rest and fully opaque.
std::string previewAtRest(const RigData& rig, const std::vector<SheetFrame>& frames, Vec2 size, Vec2 origin) {
    Picture picture(static_cast<int>(size.x), static_cast<int>(size.y));
    PictureCanvas canvas(picture);
    // Bones are drawn in the order of their z, so later ones cover earlier ones.
    for (const BoneData& bone : rig.bones) {
        const auto& [name, anchor] = bone.pictures.front();
        // Not checked against the end: addBone took only names found among the drawings, and the
        // frames must hold one for each of these.
        const SheetFrame& frame = *std::ranges::find(frames, name, &SheetFrame::name);
        // Each bone is placed from the picture's corner, so the matrix of the bone before must go
        // first.
        cairo_identity_matrix(canvas.get());
        cairo_translate(canvas.get(), origin.x + bone.rest.position.x, origin.y - bone.rest.position.y);
        cairo_rotate(canvas.get(), bone.rest.rotation * kRadiansPerDegree);
        cairo_scale(canvas.get(), bone.rest.scale.x, bone.rest.scale.y);
        // The anchor of 0.25,0.75 in a size of 80,120 puts the frame's corner at -20,-30, which
        // brings its pivot to the bone's position. The last argument scales pixels back to the
        // drawing's units.
        canvas.draw(frame.picture, -anchor.x * frame.size.x, (anchor.y - 1) * frame.size.y,
                    frame.size.x / static_cast<float>(frame.picture.width));
    }
    return picture.toPng();
}

std::string nameOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

std::string folderOf(const std::string& name) {
    return fmt::format("spine/ui/{}/", name);
}

/// A frame goes to the sheet that it names, or else to the armature's own.
std::map<std::string, std::vector<Drawing>> sheetsOf(std::vector<Drawing> drawings, const std::string& name) {
    std::map<std::string, std::vector<Drawing>> sheets;
    for (Drawing& drawing : drawings) {
        // For a scene "forge", a frame without a sheet goes to spine/ui/forge/forge0.plist and one
        // with the sheet "glow" to spine/ui/forge/glow.plist.
        const std::string sheet = drawing.attributes["sheet"];
        sheets[folderOf(name) + (sheet.empty() ? name + "0" : sheet) + ".plist"].push_back(std::move(drawing));
    }
    return sheets;
}

std::string descriptionOf(const std::string& name) {
    return folderOf(name) + name + ".ExportJson";
}

std::vector<std::string> sceneFilesIn(ContentReader& content) {
    std::vector<std::string> files = content.list(kFolder, ".svg");
    // The kit lies among the scenes but is none itself.
    std::erase(files, kKit);
    return files;
}

void bakeScene(JobContext& job, const std::string& file, const std::string& name) {
    ArtReader art(job);
    art.read(kKit);
    const std::vector<Drawing> drawings = art.read(file);
    std::vector<SheetFrame> allFrames;
    for (const auto& [sheet, members] : sheetsOf(drawings, name)) {
        auto frames = renderFrames(members, job.diagnostics());
        writeSheet(job, sheet, frames);
        // Moved only after the sheet is written, as the frames are empty here afterwards. The
        // preview needs those of all sheets together.
        std::ranges::move(frames, std::back_inserter(allFrames));
    }

    SceneBuilder builder(job, drawings);
    for (ArtEntry& entry : art.takeEntries()) builder.add(std::move(entry));
    const RigData rig = builder.finish(name);
    job.write(descriptionOf(name), encodeRig(rig));
    if (job.previewing() && !drawings.empty()) {
        // The first frame sets the view: a backdrop's sky, a glow's widest light.
        const Drawing& first = drawings.front();
        // Adding the top undoes the turned y: a bone drawn at y 150 lands 150 below the first
        // frame's origin.
        job.preview(name + ".png", previewAtRest(rig, allFrames, first.size, first.origin + Vec2(0, builder.top())));
    }
}

}  // namespace

std::vector<Job> planScenes(ContentReader& content) {
    std::vector<Job> jobs;
    for (const std::string& file : sceneFilesIn(content)) {
        const std::string name = nameOf(file);
        jobs.push_back({.name = name, .inputs = withSharedArt({kKit, file}), .run = [file, name](JobContext& job) {
                            bakeScene(job, file, name);
                        }});
    }
    return jobs;
}

std::vector<std::string> sceneArt(ContentReader& content) {
    std::vector<std::string> files = sceneFilesIn(content);
    files.push_back(kKit);
    return withSharedArt(files);
}

std::vector<SceneFiles> sceneFiles(JobContext& job) {
    std::vector<SceneFiles> scenes;
    for (const std::string& file : sceneFilesIn(job)) {
        ArtReader art(job);
        art.read(kKit);
        const std::string name = nameOf(file);
        SceneFiles& scene = scenes.emplace_back(SceneFiles{.description = descriptionOf(name)});
        for (const auto& entry : sheetsOf(art.read(file), name)) scene.sheets.push_back(entry.first);
        for (ArtEntry& entry : art.takeEntries()) {
            // Whatever text "first" holds, even "no", counts as shown first; only an empty or
            // absent one does not.
            if (entry.attributes["kind"] == "scene") scene.shownFirst = !entry.attributes["first"].empty();
        }
    }
    return scenes;
}

}  // namespace velor
