/*
 * Loads all entries into a map once, answers reads from that map, and rewrites the whole file
 * through Files when a value changes.
 */
#include "engine/key_value_store.h"

#include <sstream>

#include <pugixml.hpp>

#include "engine/files.h"
#include "engine/log.h"

namespace velor {
namespace {

constexpr std::string_view kFileName = "values.xml";

}  // namespace

KeyValueStore::KeyValueStore(Files& files) : files_(files) {
    const FileRead stored = files_.fetch(kFileName);
    isReadable_ = !stored.isUnreadable();
    pugi::xml_document document;
    // Empty bytes give an empty document, so the store then starts without entries.
    document.load_buffer(stored.bytes.data(), stored.bytes.size());
    for (const pugi::xml_node entry : document.child("values").children("entry")) {
        values_[entry.attribute("key").value()] = entry.attribute("value").value();
    }
}

int KeyValueStore::getInt(std::string_view key) const {
    // Text that is no integer reads as 0 as well.
    return parseInt(getString(key)).value_or(0);
}

std::string KeyValueStore::getString(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

void KeyValueStore::setString(std::string_view key, std::string_view value) {
    // An absent key also reads as "", so contains() is needed for a first "" to be stored.
    if (values_.contains(key) && getString(key) == value) return;
    // Changed before the readability check, so later reads see the new value even when nothing is
    // written.
    values_[std::string(key)] = value;
    if (!isReadable_) {
        logText("%s is not written, as it could not be read", kFileName);
        return;
    }

    pugi::xml_document document;
    pugi::xml_node root = document.append_child("values");
    for (const auto& [name, text] : values_) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = name.c_str();
        entry.append_attribute("value") = text.c_str();
    }
    std::ostringstream text;
    document.save(text);
    if (!files_.replace(kFileName, text.str())) logText("could not write %s", kFileName);
}

}  // namespace velor
