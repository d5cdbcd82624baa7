/*
 * Turns a sheet into a property list and back, with pugixml. A plist dictionary holds each key and
 * its value as neighbouring siblings, so writing goes through addEntry and lookup through entry,
 * and the other helpers convert single values on top of these two. Optional values at their
 * defaults are left out on writing and restored on reading, so the two directions must change
 * together. Decoding reads the pages before the frames, because a frame is accepted only if its
 * page exists, and the first bad value drops the whole sheet.
 */
#include "engine/formats/sheet_data.h"

#include <array>
#include <cmath>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/strings.h"

namespace velor {
namespace {

/// Appends a key to a dictionary, and returns the element of its value.
pugi::xml_node addEntry(pugi::xml_node dictionary, const std::string& key, const char* type) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(type);
}

void addNumbers(pugi::xml_node dictionary, const char* key, std::initializer_list<float> numbers) {
    addEntry(dictionary, key, "string").text() = fmt::format("{}", fmt::join(numbers, ",")).c_str();
}

void addRect(pugi::xml_node dictionary, const char* key, const Rect& rect) {
    addNumbers(dictionary, key, {rect.origin.x, rect.origin.y, rect.size.x, rect.size.y});
}

pugi::xml_node entry(pugi::xml_node dictionary, std::string_view key) {
    for (const pugi::xml_node candidate : dictionary.children("key")) {
        // pugixml's default parsing drops comments and the whitespace between elements, so the
        // next sibling is the value element. The first of duplicate keys wins.
        if (candidate.child_value() == key) return candidate.next_sibling();
    }
    // A null node reads as an empty name and empty text, so callers can pass it on or test it as a
    // bool.
    return {};
}

bool isSet(pugi::xml_node dictionary, std::string_view key) {
    return std::string_view(entry(dictionary, key).name()) == "true";
}

/// Fills `numbers` from a list that has just as many.
bool readNumbers(pugi::xml_node value, std::initializer_list<float*> numbers) {
    std::string_view text = value.child_value();
    for (float* number : numbers) {
        const std::string_view piece = text.substr(0, text.find(','));
        const std::optional<float> parsed = parseFloat(piece);
        if (!parsed || !std::isfinite(*parsed)) return false;
        *number = *parsed;
        // Takes off the number and its comma; the last number has no comma, hence the min. For two
        // numbers, "3,4" shrinks to "4" and then to nothing, while "3,4,5" leaves "5" and is
        // refused.
        text.remove_prefix(std::min(text.size(), piece.size() + 1));
    }
    return text.empty();
}

bool readRect(pugi::xml_node value, Rect& rect) {
    return readNumbers(value, {&rect.origin.x, &rect.origin.y, &rect.size.x, &rect.size.y});
}

/// Rectangles one after the other, four numbers each; an absent value has none.
bool readRects(pugi::xml_node value, std::vector<Rect>& rects) {
    if (!value) return true;
    const std::vector<std::string_view> numbers = split(value.child_value(), ',');
    // Eight numbers make two rectangles; seven are refused here, before the inner loop could read
    // past the end.
    if (numbers.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < numbers.size(); i += 4) {
        std::array<float, 4> parsed{};
        for (std::size_t k = 0; k < 4; ++k) {
            const std::optional<float> number = parseFloat(numbers[i + k]);
            if (!number || !std::isfinite(*number)) return false;
            parsed[k] = *number;
        }
        rects.push_back({{parsed[0], parsed[1]}, {parsed[2], parsed[3]}});
    }
    return true;
}

/// An absent value is the first page.
bool readPageNumber(pugi::xml_node value, int& page) {
    if (!value) return true;
    const std::optional<int> parsed = parseInt(value.child_value());
    page = parsed.value_or(-1);
    return parsed.has_value();
}

// Borders, pieces and page may be missing and then keep their defaults from FrameData. The chain
// stops at the first failure and leaves the frame half filled, so a caller has to drop it.
bool readFrame(pugi::xml_node dictionary, FrameData& frame) {
    Borders& rim = frame.borders;
    const pugi::xml_node borders = entry(dictionary, "borders");
    frame.opaque = isSet(dictionary, "opaque");
    return readRect(entry(dictionary, "pixels"), frame.pixels) && readRect(entry(dictionary, "drawn"), frame.drawn) &&
           readNumbers(entry(dictionary, "size"), {&frame.size.x, &frame.size.y}) &&
           (!borders || readNumbers(borders, {&rim.left, &rim.bottom, &rim.right, &rim.top})) &&
           readRects(entry(dictionary, "pieces"), frame.pieces) &&
           readPageNumber(entry(dictionary, "page"), frame.page);
}

/// A page's image and size go into `dictionary` itself.
void addPage(pugi::xml_node dictionary, const SheetPage& page) {
    addEntry(dictionary, "image", "string").text() = page.image.c_str();
    addNumbers(dictionary, "imageSize", {page.size.x, page.size.y});
}

bool readPage(pugi::xml_node dictionary, SheetPage& page) {
    page.image = entry(dictionary, "image").child_value();
    return readNumbers(entry(dictionary, "imageSize"), {&page.size.x, &page.size.y});
}

/// A sheet of one page names its image in its own dictionary; one of several lists them under "pages". A sheet
/// without frames names an empty image of no size.
bool readPages(pugi::xml_node root, std::vector<SheetPage>& pages) {
    if (const pugi::xml_node list = entry(root, "pages")) {
        for (const pugi::xml_node dictionary : list.children("dict")) {
            if (!readPage(dictionary, pages.emplace_back())) return false;
        }
        return true;
    }
    SheetPage page;
    if (!readPage(root, page)) return false;
    // Undoes the placeholder that encodeSheet writes for a sheet without pages, so that the list
    // comes back empty. With no page, isOnAPage then refuses every frame.
    if (!page.image.empty() || page.size != Vec2{0, 0}) pages.push_back(std::move(page));
    return true;
}

bool isOnAPage(const FrameData& frame, const std::vector<SheetPage>& pages) {
    // The sign is tested first, as the cast below would turn -1 into a huge index. With two pages,
    // 0 and 1 pass and 2 is refused.
    if (frame.page < 0 || frame.page >= std::ssize(pages)) return false;
    const Vec2 size = pages[static_cast<std::size_t>(frame.page)].size;
    return size.x > 0 && size.y > 0;
}

}  // namespace

std::string encodeSheet(const SheetData& sheet) {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node root = list.append_child("dict");
    if (sheet.pages.size() > 1) {
        pugi::xml_node pages = addEntry(root, "pages", "array");
        for (const SheetPage& page : sheet.pages) addPage(pages.append_child("dict"), page);
    } else {
        addPage(root, sheet.pages.empty() ? SheetPage{} : sheet.pages.front());
    }
    if (sheet.mipmapped) addEntry(root, "mipmapped", "true");

    const pugi::xml_node frames = addEntry(root, "frames", "dict");
    for (const FrameData& frame : sheet.frames) {
        const pugi::xml_node dictionary = addEntry(frames, frame.name, "dict");
        addRect(dictionary, "pixels", frame.pixels);
        addNumbers(dictionary, "size", {frame.size.x, frame.size.y});
        addRect(dictionary, "drawn", frame.drawn);
        const Borders& rim = frame.borders;
        if (rim.any()) addNumbers(dictionary, "borders", {rim.left, rim.bottom, rim.right, rim.top});
        if (frame.opaque) addEntry(dictionary, "opaque", "true");
        if (!frame.pieces.empty()) {
            std::vector<float> numbers;
            for (const Rect& piece : frame.pieces) {
                numbers.insert(numbers.end(), {piece.origin.x, piece.origin.y, piece.size.x, piece.size.y});
            }
            addEntry(dictionary, "pieces", "string").text() = fmt::format("{}", fmt::join(numbers, ",")).c_str();
        }
        // Page 0 is left out, matching readPageNumber, which leaves the page as it is when the
        // value is absent.
        if (frame.page != 0) addEntry(dictionary, "page", "integer").text() = frame.page;
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

std::optional<SheetData> decodeSheet(std::string_view text) {
    pugi::xml_document document;
    // Text that does not parse as XML fails here. Without a plist or dict the root is a null node,
    // whose lookups all come back empty.
    if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
    const pugi::xml_node root = document.child("plist").child("dict");

    SheetData sheet;
    sheet.mipmapped = isSet(root, "mipmapped");
    if (!readPages(root, sheet.pages)) return std::nullopt;
    for (const pugi::xml_node key : entry(root, "frames").children("key")) {
        FrameData& frame = sheet.frames.emplace_back();
        frame.name = key.child_value();
        // The value is taken from beside this key rather than through entry(), so two frames of
        // the same name are both kept, each with its own data.
        if (!readFrame(key.next_sibling(), frame) || !isOnAPage(frame, sheet.pages)) return std::nullopt;
    }
    return sheet;
}

}  // namespace velor
