#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velor {

class Files;

/// A few small values, kept in the clear in the writable folder. An absent key reads as 0, false or "".
class KeyValueStore {
public:
    explicit KeyValueStore(Files& files);

    int getInt(std::string_view key) const;
    bool getBool(std::string_view key) const { return getInt(key) != 0; }
    std::string getString(std::string_view key) const;

    void setInt(std::string_view key, int value) { setString(key, std::to_string(value)); }
    void setBool(std::string_view key, bool value) { setInt(key, value); }
    /// A changed value is written at once, unless the file could not be read: what it holds would be lost.
    void setString(std::string_view key, std::string_view value);
    /// False when the file is there, or may be, but could not be read.
    bool isReadable() const { return isReadable_; }

private:
    Files& files_;
    bool isReadable_ = true;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace velor
