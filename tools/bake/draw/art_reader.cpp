/*
 * Expands a small macro language written as XML into plain SVG, with one Drawing for each frame
 * element. read walks a file and call runs a single macro; both end up in expand, which chooses by
 * element name and recurses, while writeElement appends real shapes to markup_. Macros and paints
 * are kept as nodes of the parsed documents, so the files they come from must stay loaded.
 * Finished drawings and markup gather in members until a public method takes them out.
 */
#include "bake/draw/art_reader.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/draw/icon_set.h"
#include "bake/draw/typeface.h"
#include "bake/pipeline/words.h"

namespace velor {
namespace {

constexpr const char* kPaletteFile = "art/palette.tsv";
constexpr const char* kPaintsFile = "art/paints.svg";
// Counts nested calls of expand, so plain elements inside each other use it up as well as macros
// do. A macro that calls itself is stopped here with a message before it exhausts the stack.
constexpr int kMaxDepth = 64;

// Anything else is taken for a misspelt macro, which a renderer would skip in silence. Filter steps begin with "fe".
constexpr std::string_view kSvgElements[] = {
    "g",    "path", "rect",     "circle", "ellipse", "line",    "polyline", "polygon",        "use",
    "defs", "mask", "clipPath", "filter", "stop",    "pattern", "symbol",   "linearGradient", "radialGradient"};

// Removes the attribute as well as reading it, because writeElement prints whatever is left in the
// map. The fallback is for a missing attribute; one that is present but empty is returned empty.
std::string takeAttribute(ArtVariables& attributes, const std::string& name, const std::string& fallback = "") {
    auto entry = attributes.extract(name);
    return entry ? std::move(entry.mapped()) : fallback;
}

float takeNumber(ArtVariables& attributes, const std::string& name, float fallback = 0) {
    // Text that is not a number gives the fallback without a report, unlike in numbersIn.
    return parseFloat(takeAttribute(attributes, name)).value_or(fallback);
}

int lineAt(const std::string& text, ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(text));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

std::vector<std::string> withSharedArt(std::vector<std::string> inputs) {
    // Every ArtReader reads these two files when it is constructed, whatever else it is asked for.
    inputs.insert(inputs.end(), {kPaletteFile, kPaintsFile});
    return inputs;
}

ArtReader::ArtReader(ContentReader& content) : content_(content), palette_(content.table(kPaletteFile)) {
    // Fills the table of paints before any drawing asks for one. Looking up values needs content_
    // and palette_, so this cannot come before they are set.
    read(kPaintsFile);
}

std::vector<Drawing> ArtReader::read(const std::string& path, ArtVariables variables) {
    // `variables` is a copy, so a "let" at the top of the file changes nothing for the caller.
    // Macros and paints from earlier files remain known.
    expandFile(path, variables);
    return std::exchange(drawings_, {});
}

std::vector<Drawing> ArtReader::call(const std::string& macro, const ArtVariables& arguments,
                                     const ContentPlace& from) {
    if (const auto found = macros_.find(macro); found != macros_.end()) {
        // While this is set, faults and the places of drawings point to the caller instead of the
        // art file. It has to be reset afterwards, or later reads would blame the same caller.
        caller_ = from;
        expandMacro(found->second, arguments, {}, nullptr);
        caller_.reset();
    } else {
        content_.error(from, fmt::format("no macro \"{}\"", macro));
    }
    return std::exchange(drawings_, {});
}

std::string ArtReader::markupOf(const std::string& macro, const ArtVariables& arguments, const ContentPlace& from) {
    // Meant for macros that draw without a frame: a frame would move the markup into a Drawing,
    // and the drawings are dropped here. The paints are forgotten too, so that this markup brings
    // along each definition it uses.
    markup_.clear();
    paintsInFrame_.clear();
    call(macro, arguments, from);
    return std::exchange(markup_, {});
}

bool ArtReader::takes(std::string_view macro, const std::string& parameter) const {
    const auto found = macros_.find(macro);
    // The attributes of a macro element are its parameters, and their values are the defaults.
    return found != macros_.end() && found->second.attribute(parameter.c_str());
}

void ArtReader::expandFile(const std::string& path, ArtVariables& variables) {
    // A file is read and parsed once, but its elements are expanded again at every include, with
    // the variables of that place.
    auto file = std::ranges::find(files_, path, &File::path);
    if (file == files_.end()) {
        file = files_.emplace(files_.end());
        file->path = path;
        file->text = content_.read(path);
        const auto parsed = file->document.load_buffer(file->text.data(), file->text.size());
        // An empty text has no root element and cannot parse either; it is passed over without a
        // message from here.
        if (!parsed && !file->text.empty())
            content_.error({path, lineAt(file->text, parsed.offset)}, parsed.description());
    }
    for (const pugi::xml_node child : file->document.document_element()) expand(child, variables, nullptr);
}

// Takes the variables by value, so a "let" among the children ends with them. expand takes them by
// reference, so that a "let" does reach the siblings after it.
void ArtReader::expandChildren(pugi::xml_node parent, ArtVariables variables, const Slot* slot) {
    for (const pugi::xml_node child : parent) expand(child, variables, slot);
}

void ArtReader::expand(pugi::xml_node node, ArtVariables& variables, const Slot* slot) {
    if (node.type() != pugi::node_element) return;
    if (depth_ == kMaxDepth) return fail(node, "nested without end");
    // Every branch below must run on to the decrement at the end. A return from one of them would
    // leave depth_ raised for good.
    ++depth_;
    const std::string_view name = node.name();
    // The node is only noted here and expanded when it is called, so a definition must be met
    // before its first use. A later one with the same name replaces it.
    if (name == "macro" || name == "paint") {
        (name == "macro" ? macros_ : paints_)[node.attribute("name").value()] = node;
    } else if (name == "include") {
        // The included file works on the same variables, so what it sets with "let" is known after
        // the include.
        expandFile(valueOf(node, node.attribute("file").value(), variables), variables);
    } else if (name == "let") {
        // The attributes are set one after another, so a later one can use an earlier one of the
        // same element.
        for (const auto entry : node.attributes()) variables[entry.name()] = valueOf(node, entry.value(), variables);
    } else if (name == "for") {
        expandLoop(node, variables, slot);
    } else if (name == "if") {
        auto attributes = attributesOf(node, variables);
        // With "is", the two are compared as text, so "3" and "3.0" differ. Without it, the test
        // holds unless it is empty or "0".
        const bool holds = attributes.contains("is") ? attributes["test"] == attributes["is"]
                                                     : attributes["test"] != "0" && !attributes["test"].empty();
        if (holds) expandChildren(node, variables, slot);
    } else if (name == "frame") {
        expandFrame(node, variables, slot);
    } else if (name == "entry") {
        entries_.push_back({attributesOf(node, variables), placeOf(node)});
    } else if (name == "slot") {
        // The content of the call is expanded with the variables at the slot, so it can use what
        // the macro has set. It gets the outer slot, because a "slot" within that content belongs
        // to the call around it; with the same slot it would expand itself over and over.
        if (slot) expandChildren(slot->call, variables, slot->outer);
    } else if (name == "call" || macros_.contains(name)) {
        // The built-in names are tested first, so a macro named like one of them can be reached
        // only through "call". There the name is an attribute, and so can be put together from
        // variables.
        auto arguments = attributesOf(node, variables);
        const std::string macro = name == "call" ? takeAttribute(arguments, "macro") : std::string(name);
        const Slot inner{node, slot};
        if (macros_.contains(macro)) {
            // The macro receives the variables around the call as well as the arguments, so it can
            // read a variable that was never passed to it.
            expandMacro(macros_[macro], arguments, variables, &inner);
        } else {
            fail(node, fmt::format("no macro \"{}\"", macro));
        }
    } else {
        writeElement(node, variables, slot);
    }
    --depth_;
}

void ArtReader::expandLoop(pugi::xml_node node, const ArtVariables& variables, const Slot* slot) {
    std::map<std::string, std::vector<std::string>> lists;
    size_t turns = 0;
    for (const auto& [name, text] : attributesOf(node, variables)) {
        // A semicolon anywhere in the text makes it a list of fields; without one it is split into
        // words and ranges.
        lists[name] = text.find(';') == std::string::npos ? splitWithRanges(text) : splitFields(text, ';');
        // One empty list means no turns at all. It also keeps the remainder below from dividing by
        // zero.
        if (lists[name].empty()) return;
        turns = std::max(turns, lists[name].size());
    }
    for (size_t turn = 0; turn < turns; ++turn) {
        ArtVariables inner = variables;
        // The longest list sets the number of turns and shorter ones start over: with i="1;2;3;4"
        // and c="red;blue", the third turn has i = 3 and c = red. Each turn starts from a new
        // copy, so a "let" does not carry over to the next.
        for (const auto& [name, items] : lists) inner[name] = items[turn % items.size()];
        expandChildren(node, std::move(inner), slot);
    }
}

void ArtReader::expandFrame(pugi::xml_node node, ArtVariables variables, const Slot* slot) {
    Drawing drawing{.attributes = attributesOf(node, variables), .place = caller_.value_or(placeOf(node))};
    // The lookups below add and remove entries, so they work on a copy, and drawing.attributes
    // keeps what the frame said.
    ArtVariables attributes = drawing.attributes;
    drawing.name = attributes["name"];
    const auto size = numbersIn(node, attributes["size"]);
    if (size.empty() || size.front() <= 0 || size.back() <= 0) return fail(node, "a frame needs a size");
    // A single number is both the first and the last, so size="32" makes a square and size="64 48"
    // a frame 64 wide and 48 high. `origin` and `shown` read the same way.
    drawing.size = {size.front(), size.back()};
    // The frame's own density comes first, then a variable of that name, then the default of
    // Drawing.
    drawing.density = takeNumber(attributes, "density", parseFloat(variables["density"]).value_or(drawing.density));
    if (attributes["origin"] == "centre") {
        // Needs the size set above: a frame of 64 by 48 has its centre at 32, 24.
        drawing.origin = drawing.size / 2.f;
    } else if (const auto origin = numbersIn(node, attributes["origin"]); !origin.empty()) {
        drawing.origin = {origin.front(), origin.back()};
    }
    const auto borders = numbersIn(node, attributes["borders"]);
    for (size_t side = 0; side < drawing.borders.size() && !borders.empty(); ++side) {
        // Fewer numbers than sides are repeated in turn: one serves every side, and two alternate.
        drawing.borders[side] = borders[side % borders.size()];
    }
    if (const auto shown = numbersIn(node, attributes["shown"]); !shown.empty()) {
        if (borders.empty()) fail(node, "only a frame with borders can be shown at another size");
        drawing.shown = {shown.front(), shown.back()};
    }

    // Formulas inside the frame can use its size as w and h.
    variables["w"] = fmt::format("{}", drawing.size.x);
    variables["h"] = fmt::format("{}", drawing.size.y);
    // Each frame starts with no markup and no known paints, so its drawing carries every
    // definition it refers to, even if the frame before used the same paint.
    markup_.clear();
    paintsInFrame_.clear();
    expandChildren(node, std::move(variables), slot);
    drawing.markup = std::exchange(markup_, {});
    drawings_.push_back(std::move(drawing));
}

void ArtReader::expandMacro(pugi::xml_node macro, const ArtVariables& arguments, ArtVariables variables,
                            const Slot* slot) {
    // A new id for each call keeps the masks and gradients of two calls apart. It is set before
    // the arguments, so that an argument named id wins, which resolvePaint relies on.
    variables["id"] = fmt::format("id{}", ++calls_);
    for (const auto& [name, value] : arguments) variables[name] = value;
    // Defaults are filled in after the arguments and in the order written, so a default can build
    // on an argument or on an earlier default. A default also hides a variable of that name from
    // around the call: only an argument overrides it.
    for (const auto entry : macro.attributes()) {
        const std::string_view name = entry.name();
        if (name != "name" && !arguments.contains(name))
            variables[entry.name()] = valueOf(macro, entry.value(), variables);
    }
    expandChildren(macro, std::move(variables), slot);
}

void ArtReader::writeElement(pugi::xml_node node, const ArtVariables& variables, const Slot* slot) {
    std::string_view name = node.name();
    ArtVariables attributes = attributesOf(node, variables);
    // These two are turned into the outline of a path, so they must be replaced before the name is
    // checked against the SVG elements.
    if (name == "glyph" || name == "lettering") {
        name == "glyph" ? shapeGlyph(node, attributes) : shapeLettering(node, attributes);
        name = "path";
    }
    if (!name.starts_with("fe") && std::ranges::find(kSvgElements, name) == std::end(kSvgElements)) {
        return fail(node, fmt::format("<{}> is neither a shape nor a macro", name));
    }
    // A paint writes its definition, which must not end up inside this element's tag.
    for (auto& [attribute, value] : attributes) {
        if (attribute == "fill" || attribute == "stroke" || attribute == "filter") value = resolvePaint(node, value);
    }
    markup_ += fmt::format("<{}", name);
    for (const auto& [attribute, value] : attributes) markup_ += fmt::format(" {}=\"{}\"", attribute, value);
    markup_ += '>';
    // The children get the variables and not the attributes of this element.
    if (node.first_child()) expandChildren(node, variables, slot);
    markup_ += fmt::format("</{}>", name);
}

void ArtReader::shapeGlyph(pugi::xml_node node, ArtVariables& attributes) {
    const std::string name = takeAttribute(attributes, "name");
    const auto outline = findGlyphOutline(name);
    if (!outline) fail(node, fmt::format("the icon set has no glyph \"{}\"", name));

    // The outline is drawn on a square of kGlyphSide, so a size of twice that gives a scale of 2.
    const float scale = takeNumber(attributes, "size", kGlyphSide) / kGlyphSide;
    const float x = takeNumber(attributes, "x");
    const float y = takeNumber(attributes, "y");
    const std::string transform = takeAttribute(attributes, "transform");
    attributes["d"] = outline.value_or("");
    // SVG applies the list from right to left: the glyph is centred on the origin, scaled, given
    // its own transform and then moved. So x and y name its centre, and a rotation turns it around
    // that point.
    attributes["transform"] =
        fmt::format("translate({0} {1}) {2} scale({3}) translate({4} {4})", x, y, transform, scale, -kGlyphSide / 2);
    if (attributes.contains("stroke-width")) {
        const float width = takeNumber(attributes, "stroke-width");
        // The scale would widen the stroke as well, so it is divided out first: width 3 at scale 2
        // is written as 1.5 and appears as 3.
        attributes["stroke-width"] = fmt::format("{}", width / scale);
    }
}

void ArtReader::shapeLettering(pugi::xml_node node, ArtVariables& attributes) {
    const std::string faceName = takeAttribute(attributes, "face", "NotoSerif-Bold");
    const Typeface face(faceName);
    const std::u32string letters = lettersOf(takeAttribute(attributes, "text"));
    if (!std::ranges::all_of(letters, [&](char32_t letter) { return face.has(letter); })) {
        fail(node, fmt::format("the typeface {} cannot set this text", faceName));
    }
    const float size = takeNumber(attributes, "size", 12);
    const auto lettering = face.set(letters, size, takeNumber(attributes, "spacing"));
    const float x = takeNumber(attributes, "x");
    const float y = takeNumber(attributes, "y");
    const std::string transform = takeAttribute(attributes, "transform");
    attributes["d"] = lettering.outline;
    // Shifts the outline left by half its width, so x is the middle of the text. Without a
    // transform, lettering 40 wide at x = 100 runs from 80 to 120. The height is not centred: y
    // moves the outline as the typeface sets it.
    attributes["transform"] = fmt::format("translate({} {}) {} translate({} 0)", x, y, transform, -lettering.width / 2);
}

std::string ArtReader::resolvePaint(pugi::xml_node node, const std::string& paint) {
    const size_t open = paint.find('(');
    // Plain colours and finished references pass through unchanged. A paint whose name begins with
    // "url" or "rgb" would therefore never be looked up.
    if (open == std::string::npos || paint.starts_with("url") || paint.starts_with("rgb")) return paint;
    const auto definition = paints_.find(paint.substr(0, open));
    if (definition == paints_.end() || !paint.ends_with(')')) {
        fail(node, fmt::format("no paint \"{}\"", paint));
        return "none";
    }

    // The id is made from the whole call, so equal calls share one definition and different
    // arguments get another: glow(#fff,2) becomes glow__fff_2_.
    std::string id = paint;
    std::ranges::replace_if(
        id, [](unsigned char c) { return !std::isalnum(c); }, '_');
    // The first use in a frame writes the definition into markup_; later uses only refer to it.
    if (paintsInFrame_.insert(id).second) {
        ArtVariables arguments{{"id", id}};
        char name = 'a';
        // Takes what is between the brackets and names the arguments a, b and so on: glow(#fff,2)
        // gives a = #fff and b = 2.
        for (const std::string& argument : splitFields(paint.substr(open + 1, paint.size() - open - 2), ',')) {
            arguments[std::string(1, name++)] = argument;
        }
        expandMacro(definition->second, arguments, {}, nullptr);
    }
    return fmt::format("url(#{})", id);
}

std::string ArtReader::valueOf(pugi::xml_node node, const char* text, const ArtVariables& variables) {
    std::string faulty;
    // Formulas are filled in before the palette is asked, so a formula can put together the name
    // of a colour. A fault is reported once, and the value is used as far as it was resolved.
    std::string value = palette_.resolve(fillInFormulas(text, variables, faulty), faulty);
    if (!faulty.empty()) fail(node, fmt::format("{} has no value", faulty));
    return value;
}

ArtVariables ArtReader::attributesOf(pugi::xml_node node, const ArtVariables& variables) {
    ArtVariables attributes;
    // Every value is worked out from the variables alone, so attributes cannot refer to each other
    // here as they can in "let".
    for (const auto entry : node.attributes()) attributes[entry.name()] = valueOf(node, entry.value(), variables);
    return attributes;
}

std::vector<float> ArtReader::numbersIn(pugi::xml_node node, const std::string& text) {
    std::vector<float> numbers;
    for (const std::string& word : splitWords(text)) {
        const auto number = parseFloat(word);
        if (!number) fail(node, fmt::format("\"{}\" is not a number", word));
        // A word that is not a number is reported and counts as 0, so the numbers after it keep
        // their places.
        numbers.push_back(number.value_or(0));
    }
    return numbers;
}

ContentPlace ArtReader::placeOf(pugi::xml_node node) const {
    // Every node comes from a document in files_, so the search finds its file, and the result is
    // used without a test.
    const auto file = std::ranges::find_if(files_, [&](const File& one) { return one.document.root() == node.root(); });
    return {file->path, lineAt(file->text, node.offset_debug())};
}

void ArtReader::fail(pugi::xml_node node, const std::string& reason) {
    const ContentPlace place = placeOf(node);
    if (!caller_) return content_.error(place, reason);
    // The message goes to the place that called the macro, and the place in the art file follows
    // in brackets.
    content_.error(*caller_, fmt::format("{} (in {}:{})", reason, place.file, place.line));
}

}  // namespace velor
