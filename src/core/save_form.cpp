#include "core/save_form.h"

#include "engine/codec.h"

namespace velor {
namespace {

constexpr const char* kRoot = "at";

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

}  // namespace

SaveForm::SaveForm() {
    document_.append_child(kRoot);
}

SaveForm SaveForm::decode(std::string_view stored, std::string_view key) {
    const std::string text = xxteaDecrypt(base64Decode(stored), key);
    SaveForm form;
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
    for (const pugi::xml_node record : records(name)) found = record;
    return found;
}

}  // namespace velor
