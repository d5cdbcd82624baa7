#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

namespace velor {

// A file's fields are listed once, in a function that is handed one of these two.

/// Appends each field to a record as an attribute.
struct AttributeWriter {
    pugi::xml_node record;

    void operator()(const char* key, const std::string& value) { record.append_attribute(key) = value.c_str(); }
    void operator()(const char* key, const auto& value) { record.append_attribute(key) = value; }
};

/// Fills each field from a record's attribute; one that is absent gives 0, false or "".
struct AttributeReader {
    pugi::xml_node record;

    void operator()(const char* key, int& value) const { value = record.attribute(key).as_int(); }
    void operator()(const char* key, std::uint32_t& value) const { value = record.attribute(key).as_uint(); }
    void operator()(const char* key, bool& value) const { value = record.attribute(key).as_bool(); }
    void operator()(const char* key, std::string& value) const { value = record.attribute(key).as_string(); }
};

}  // namespace velor
