#include "save/save_store.h"

#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"

namespace velor {
namespace {

constexpr const char* kMarker = "commit";
constexpr std::string_view kTemporarySuffix = ".new";

// A line of the marker is one of these, then a file's name.
constexpr char kWritten = '+';
constexpr char kRemoved = '-';

std::string temporary(const std::string& name) {
    return name + std::string(kTemporarySuffix);
}

bool isSaveFileName(std::string_view name) {
    return name.starts_with('\\') && name.find('/') == std::string_view::npos;
}

}  // namespace

bool SaveStore::recover() {
    if (!readMarker()) {
        logText("the saves in %s cannot be read, so it is not known which of them stand", files_.writablePath());
        return false;
    }
    if (finishMarked()) dropTemporaries();
    return true;
}

bool SaveStore::readMarker() {
    switch (files_.presence(kMarker)) {
        case Presence::Absent: return true;
        case Presence::Unknown: return false;
        case Presence::Other:
            // What it would list cannot be known, so the files are taken as they stand.
            logText("the commit marker in %s is not a readable file, and is set aside as %s", files_.writablePath(),
                    kSetAsideMarker);
            return files_.remove(kSetAsideMarker) && files_.rename(kMarker, kSetAsideMarker) && files_.syncFolder();
        case Presence::File: break;
    }
    const std::optional<std::string> marker = files_.read(kMarker);
    if (!marker) return false;
    marked_.emplace();
    std::istringstream lines(*marker);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kWritten) && !line.starts_with(kRemoved)) continue;
        if (const std::string name = line.substr(1); isSaveFileName(name)) (*marked_)[name] = line[0] == kWritten;
    }
    return true;
}

FileRead SaveStore::find(const std::string& name) const {
    if (const auto staged = staged_.find(name); staged != staged_.end()) {
        return staged->second ? FileRead{FileRead::Outcome::Read, *staged->second} : FileRead{};
    }
    if (!marked_ || !marked_->contains(name)) return files_.fetch(name);
    if (!marked_->at(name)) return {};
    // Until it is renamed, the temporary is the file.
    FileRead renamed = files_.fetch(temporary(name));
    return renamed.isMissing() ? files_.fetch(name) : renamed;
}

std::optional<std::string> SaveStore::read(const std::string& name) const {
    FileRead file = find(name);
    if (file.isMissing()) return std::nullopt;
    return std::move(file.bytes);
}

bool SaveStore::commit() {
    // While a marker stands its temporaries are the save, and must not be overwritten.
    if (!finishMarked()) {
        logText("save failed: the previous one cannot be completed in %s", files_.writablePath());
        return false;
    }
    std::erase_if(staged_, [this](const auto& change) { return isOnDisk(change.first, change.second); });
    if (staged_.empty()) return true;

    if (!(staged_.size() == 1 ? commitLoneChange() : commitUnderMarker())) {
        logText("save failed: cannot write to %s", files_.writablePath());
        if (!marked_) dropTemporaries();  // Those of a marker that stands may be all that is left of the save.
        return false;
    }
    staged_.clear();
    return true;
}

bool SaveStore::isOnDisk(const std::string& name, const std::optional<std::string>& text) const {
    return text ? files_.read(name) == text : files_.presence(name) == Presence::Absent;
}

bool SaveStore::commitLoneChange() {
    const auto& [name, text] = *staged_.begin();
    const bool isDone =
        text ? files_.write(temporary(name), *text) && files_.rename(temporary(name), name) : files_.remove(name);
    if (!isDone) return false;
    if (files_.syncFolder()) return true;
    marked_.emplace();  // Nothing is left to do but the flush, which the next commit tries first.
    return false;
}

bool SaveStore::commitUnderMarker() {
    Changes changes;
    std::string marker;
    std::vector<FileWrite> temporaries;
    for (const auto& [name, text] : staged_) {
        changes[name] = text.has_value();
        marker += (text ? kWritten : kRemoved) + name + '\n';
        if (text) temporaries.push_back({temporary(name), *text});
    }
    temporaries.push_back({temporary(kMarker), marker});
    if (!files_.writeAll(std::move(temporaries)) || !files_.syncFolder()) return false;
    if (!files_.rename(temporary(kMarker), kMarker)) return false;

    marked_ = std::move(changes);
    if (!files_.syncFolder()) return false;
    carryOutMarked();  // The marker on the disk has decided it; what fails now is caught up on later.
    return true;
}

bool SaveStore::finishMarked() {
    return !marked_ || (files_.syncFolder() && carryOutMarked());
}

bool SaveStore::carryOutMarked() {
    for (const auto& [name, isWritten] : *marked_) {
        if (!(isWritten ? putInPlace(name) : files_.remove(name))) return false;
    }
    if (!files_.syncFolder() || !files_.remove(kMarker) || !files_.syncFolder()) return false;
    marked_.reset();
    return true;
}

bool SaveStore::putInPlace(const std::string& name) {
    switch (files_.presence(temporary(name))) {
        case Presence::Absent: return true;  // It has been renamed already.
        case Presence::File: return files_.rename(temporary(name), name);
        default: return false;
    }
}

void SaveStore::dropTemporaries() {
    for (const std::string& name : files_.list()) {
        if ((isSaveFileName(name) && name.ends_with(kTemporarySuffix)) || name == temporary(kMarker)) {
            files_.remove(name);
        }
    }
}

}  // namespace velor
