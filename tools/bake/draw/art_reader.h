#pragma once

#include <list>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "bake/draw/drawing.h"
#include "bake/draw/palette.h"
#include "bake/pipeline/job.h"

namespace velor {

/// The given inputs, and those that every job with an `ArtReader` reads.
std::vector<std::string> withSharedArt(std::vector<std::string> inputs);

/// What an <entry> element says. Stages use entries for what goes with the pictures: bones, keys, placements.
struct ArtEntry {
    ArtVariables attributes;
    ContentPlace place;
};

/// Turns art files into drawings. They are SVG with frames, macros, loops and formulas: see content/art/README.md.
class ArtReader {
public:
    explicit ArtReader(ContentReader& content);

    /// The frames of a file, in its order. Its macros stay known.
    std::vector<Drawing> read(const std::string& path, ArtVariables variables = {});
    /// The frames that a macro of a file read earlier makes. Mistakes in the arguments are laid at `from`.
    std::vector<Drawing> call(const std::string& macro, const ArtVariables& arguments, const ContentPlace& from);
    /// The SVG that a macro without frames makes.
    std::string markupOf(const std::string& macro, const ArtVariables& arguments, const ContentPlace& from);

    /// Whether the macro lists that parameter.
    bool takes(std::string_view macro, const std::string& parameter) const;

    /// The entries met since the last call, in their order.
    std::vector<ArtEntry> takeEntries() { return std::exchange(entries_, {}); }

    const Palette& palette() const { return palette_; }
    void setPalette(Palette palette) { palette_ = std::move(palette); }

private:
    struct File {
        std::string path;
        std::string text;
        pugi::xml_document document;
    };
    /// The children of a macro's call, with the slot that was current where they were written.
    struct Slot {
        pugi::xml_node call;
        const Slot* outer;
    };

    void expandFile(const std::string& path, ArtVariables& variables);
    void expandChildren(pugi::xml_node parent, ArtVariables variables, const Slot* slot);
    void expand(pugi::xml_node node, ArtVariables& variables, const Slot* slot);
    void expandLoop(pugi::xml_node node, const ArtVariables& variables, const Slot* slot);
    void expandFrame(pugi::xml_node node, ArtVariables variables, const Slot* slot);
    void expandMacro(pugi::xml_node macro, const ArtVariables& arguments, ArtVariables variables, const Slot* slot);
    void writeElement(pugi::xml_node node, const ArtVariables& variables, const Slot* slot);
    void shapeGlyph(pugi::xml_node node, ArtVariables& attributes);
    void shapeLettering(pugi::xml_node node, ArtVariables& attributes);
    std::string resolvePaint(pugi::xml_node node, const std::string& paint);

    std::string valueOf(pugi::xml_node node, const char* text, const ArtVariables& variables);
    ArtVariables attributesOf(pugi::xml_node node, const ArtVariables& variables);
    std::vector<float> numbersIn(pugi::xml_node node, const std::string& text);
    ContentPlace placeOf(pugi::xml_node node) const;
    void fail(pugi::xml_node node, const std::string& reason);

    ContentReader& content_;
    Palette palette_;
    std::list<File> files_;
    std::map<std::string, pugi::xml_node, std::less<>> macros_;
    std::map<std::string, pugi::xml_node, std::less<>> paints_;

    std::vector<Drawing> drawings_;
    std::vector<ArtEntry> entries_;
    std::optional<ContentPlace> caller_;
    std::string markup_;
    std::set<std::string> paintsInFrame_;
    int calls_ = 0;
    int depth_ = 0;
};

}  // namespace velor
