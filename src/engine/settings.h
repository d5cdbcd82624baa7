#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velor {

class FileSystem;

/// The installation's settings: addresses, folders, keys and codes. The defaults are `name = value` lines of one
/// shipped file, and an environment variable overrides each: `VELOR_SAVE_KEY` for `saveKey`.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.conf";

    Settings() = default;
    /// `text` is the settings file; a line that begins with '#' is a comment.
    explicit Settings(std::string_view text);

    /// The file that is shipped among the assets.
    static Settings load(const FileSystem& disk, const std::string& assetFolder);

    /// Empty for a name that has no value anywhere.
    std::string get(std::string_view name) const;
    /// Holds over the file and the environment.
    void set(std::string_view name, std::string_view value);

private:
    using Values = std::map<std::string, std::string, std::less<>>;
    Values defaults_;
    Values overrides_;
};

}  // namespace velor
