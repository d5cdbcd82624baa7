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
    if (files_.exists(kMarker)) {
        const std::optional<std::string> marker = files_.read(kMarker);
        if (!marker) return false;
        marked_.emplace();
        std::istringstream lines(*marker);
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with(kWritten) && !line.starts_with(kRemoved)) continue;
            if (const std::string name = line.substr(1); isSaveFileName(name)) (*marked_)[name] = line[0] == kWritten;
        }
    }
    if (finishMarked()) dropTemporaries();
    return true;
}

std::optional<std::string> SaveStore::read(const std::string& name) const {
    if (const auto staged = staged_.find(name); staged != staged_.end()) return staged->second;
    std::string source = name;
    if (marked_ && marked_->contains(name)) {
        if (!marked_->at(name)) return std::nullopt;
        if (files_.exists(temporary(name))) source = temporary(name);
    }
    if (!files_.exists(source)) return std::nullopt;
    return files_.read(source).value_or("");
}

bool SaveStore::commit() {
    if (staged_.empty()) return true;
    // While a marker stands its temporaries are the save, and must not be overwritten.
    if (!finishMarked()) {
        logText("save failed: the previous one cannot be completed in %s", files_.writablePath());
        return false;
    }
    std::erase_if(staged_, [this](const auto& change) { return isOnDisk(change.first, change.second); });
    if (staged_.empty()) return true;

    if (!(staged_.size() == 1 ? commitLoneChange() : commitUnderMarker())) {
        logText("save failed: cannot write to %s", files_.writablePath());
        dropTemporaries();
        return false;
    }
    staged_.clear();
    return true;
}

bool SaveStore::isOnDisk(const std::string& name, const std::optional<std::string>& text) const {
    return text ? files_.read(name) == text : !files_.exists(name);
}

bool SaveStore::commitLoneChange() {
    const auto& [name, text] = *staged_.begin();
    const bool isDone =
        text ? files_.write(temporary(name), *text) && files_.rename(temporary(name), name) : files_.remove(name);
    if (isDone && !files_.syncFolder()) marked_.emplace();  // Nothing is left to do but the flush.
    return isDone;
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
    finishMarked();  // The marker has decided it; what fails now is caught up on later.
    return true;
}

bool SaveStore::finishMarked() {
    if (!marked_) return true;
    if (!files_.syncFolder()) return false;
    for (const auto& [name, isWritten] : *marked_) {
        const bool isDone =
            isWritten ? !files_.exists(temporary(name)) || files_.rename(temporary(name), name) : files_.remove(name);
        if (!isDone) return false;
    }
    if (!files_.syncFolder() || !files_.remove(kMarker) || !files_.syncFolder()) return false;
    marked_.reset();
    return true;
}

void SaveStore::dropTemporaries() {
    for (const std::string& name : files_.list()) {
        if ((isSaveFileName(name) && name.ends_with(kTemporarySuffix)) || name == temporary(kMarker)) {
            files_.remove(name);
        }
    }
}

}  // namespace velor
