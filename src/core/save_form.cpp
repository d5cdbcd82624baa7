/*
 * Turns XML records into stored text and back: encode prints, enciphers, then writes base64, and
 * decode reverses these steps.
 */
#include "core/save_form.h"

#include "engine/codec.h"

namespace velor {
namespace {

constexpr const char* kRoot = "at";

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

bool isBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

/// A stored text may have gained line breaks or a tail on its way: only the digits before the first "=" count.
std::string tidyBase64(std::string_view stored) {
    std::string digits(stored.substr(0, stored.find('=')));
    std::erase_if(digits, [](char c) { return !isBase64Digit(c); });
    // Pads to a multiple of four: 10 digits get two "=", while 8 get none because the outer % 4
    // turns 4 into 0.
    return digits.append((4 - digits.size() % 4) % 4, '=');
}

}  // namespace

SaveForm::SaveForm() {
    // Later appends need this root, as append_child on a null node adds nothing.
    document_.append_child(kRoot);
}

SaveForm SaveForm::decode(std::string_view stored, std::string_view key) {
    const std::string text = xxteaDecrypt(base64Decode(tidyBase64(stored)), key);
    SaveForm form;
    // A failed parse can leave a partial tree; reset drops it, so isReadable() gives false.
    if (!form.document_.load_buffer(text.data(), text.size())) form.document_.reset();
    return form;
}

std::string SaveForm::encode(std::string_view key) const {
    TextWriter printed;
    document_.print(printed, "\t", pugi::format_indent);
    return base64Encode(xxteaEncrypt(printed.text, key));
}

pugi::xml_node SaveForm::root() const {
    return document_.child(kRoot);
}

pugi::xml_node SaveForm::last(const char* name) const {
    pugi::xml_node found;
    // A later match replaces an earlier one.
    for (const pugi::xml_node record : records(name)) found = record;
    return found;
}

}  // namespace velor
