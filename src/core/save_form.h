#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace velor {

/// A document in the form that every save file, data file and cloud payload is stored in: flat records under one
/// root element, printed as XML, enciphered with XXTEA and written as base64.
class SaveForm {
public:
    static constexpr const char* kRecord = "a";

    /// A document with no records yet.
    SaveForm();

    /// What is empty, damaged or enciphered under another key gives a document that is not readable and has no records.
    static SaveForm decode(std::string_view stored, std::string_view key);
    std::string encode(std::string_view key) const;

    bool isReadable() const { return !root().empty(); }
    pugi::xml_node root() const;

    pugi::xml_node append(const char* name = kRecord) { return root().append_child(name); }
    auto records(const char* name = kRecord) const { return root().children(name); }
    /// The last record of that name. A missing record, like a missing attribute, reads as 0, false or "".
    pugi::xml_node last(const char* name) const;

private:
    pugi::xml_document document_;
};

}  // namespace velor
