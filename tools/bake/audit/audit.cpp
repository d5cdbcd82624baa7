/*
 * Takes stock of a baked asset folder and then holds the game's tables against it. The survey goes
 * through the files once, adding up bytes on disk and in memory and collecting frame names and
 * letters, and reports broken sheets on the way. The audit needs that finished survey: it blames a
 * table row for a frame that no sheet has or a letter that the font lacks, and compares the two
 * totals with their budgets.
 */
#include "bake/audit/audit.h"

#include <fmt/format.h>

#include "bake/draw/typeface.h"
#include "bake/pipeline/disk.h"
#include "engine/formats/font_data.h"
#include "engine/formats/sheet_data.h"

namespace velor {
namespace {

// Textures are counted as uncompressed 32-bit pixels, however small the PNG is on disk.
constexpr size_t kBytesPerPixel = 4;
constexpr std::string_view kTextFont = "fnt_char.fnt";

/// From the width and height in a PNG's header.
size_t bytesInMemory(std::string_view png) {
    // A PNG opens with an 8-byte signature, then the length and the name of the header chunk at 4
    // bytes each, so the width starts at 16 and the height at 20.
    constexpr size_t kWidthAt = 16, kHeightAt = 20;
    if (png.size() < kHeightAt + 4) return 0;
    const auto bigEndian = [&](size_t at) {
        size_t value = 0;
        // The cast keeps a byte above 127 from being sign-extended where char is signed. The bytes
        // 00 00 04 00 give 1024.
        for (const char byte : png.substr(at, 4)) value = value << 8 | static_cast<uint8_t>(byte);
        return value;
    };
    return bigEndian(kWidthAt) * bigEndian(kHeightAt) * kBytesPerPixel;
}

void noteSheet(AssetSurvey& survey, const std::filesystem::path& assets, const std::string& file, std::string_view text,
               Diagnostics& diagnostics) {
    const auto sheet = decodeSheet(text);
    // Nothing of an unreadable sheet is recorded, so rows that need its frames will fail in the
    // audit too.
    if (!sheet) return diagnostics.error({file}, "the game cannot read this sheet");
    for (const SheetPage& page : sheet->pages) {
        const std::filesystem::path image = std::filesystem::path(file).parent_path() / page.image;
        // With an error code the query does not throw; a path that cannot be examined counts as
        // missing.
        std::error_code ignored;
        if (!std::filesystem::exists(assets / image, ignored)) {
            diagnostics.error({file}, fmt::format("its page {} is missing", image.generic_string()));
        }
        // The full-size image is already counted with the PNG itself. The smaller levels add 1/4 +
        // 1/16 + ..., which comes to a third: 1024 x 1024 pixels take 4194304 bytes and their
        // levels about 1398101 more.
        if (sheet->mipmapped)
            survey.textureBytes += static_cast<size_t>(page.size.x * page.size.y) * kBytesPerPixel / 3;
    }
    for (const FrameData& frame : sheet->frames) {
        // emplace keeps the first entry, so `earlier` names the sheet that had the frame before. A
        // name repeated within one sheet is reported as well.
        const auto [earlier, isNew] = survey.sheetOfFrame.emplace(frame.name, file);
        if (!isNew) diagnostics.error({file}, fmt::format("the frame {} is also in {}", frame.name, earlier->second));
    }
}

std::vector<std::string> framesOfItem(const TableRow& item) {
    const std::string footprint = fmt::format("{}x{}", item.text("width"), item.text("height"));
    // An item without an icon of its own is shown by its id. A 2 x 3 item also needs
    // mvitemback2x3.png and its _dis twin.
    std::vector<std::string> frames{fmt::format("itemicon{}.png", item.text(item.has("icon") ? "icon" : "id")),
                                    fmt::format("mvitemback{}.png", footprint),
                                    fmt::format("mvitemback{}_dis.png", footprint)};
    if (item.has("set")) {
        frames.push_back(
            fmt::format("bgitem{}_{}_{}.png", item.text("width"), item.text("height"), item.text("level")));
    }
    return frames;
}

std::vector<std::string> framesOfHero(const TableRow& hero) {
    return {fmt::format("heroimg{}.png", hero.text("id"))};
}

/// The tables whose rows the game shows by frames that are not drawn from those rows.
struct PicturedTable {
    std::string_view file;
    std::vector<std::string> (*framesOf)(const TableRow&);
};
constexpr PicturedTable kPicturedTables[] = {{"tables/items.tsv", framesOfItem}, {"tables/heroes.tsv", framesOfHero}};

void checkFrames(const AssetSurvey& survey, const Table& table, const PicturedTable& pictured) {
    for (const TableRow& row : table) {
        for (const std::string& frame : pictured.framesOf(row)) {
            if (!survey.sheetOfFrame.contains(frame)) row.fail(fmt::format("no sheet has the frame {}", frame));
        }
    }
}

void checkLetters(const AssetSurvey& survey, const Table& table) {
    for (const std::string& column : table.columns()) {
        // The language is what follows the last underscore, as in name_en. Without an underscore
        // rfind gives npos, adding 1 wraps to 0, and the whole column name is compared.
        const std::string language = column.substr(column.rfind('_') + 1);
        if (language != "en" && language != "vi") continue;
        for (const TableRow& row : table) {
            for (const char32_t letter : lettersOf(row.text(column))) {
                if (survey.letters.contains(letter)) continue;
                row.fail(fmt::format("{} holds U+{:04X}, which the font lacks", column, static_cast<uint32_t>(letter)));
            }
        }
    }
}

void checkBudget(ContentReader& content, std::string_view what, size_t used, size_t budget) {
    // Using up the budget exactly is allowed.
    if (used <= budget) return;
    content.error({"art"}, fmt::format("{} take {:.1f} MB, over the budget of {} MB", what,
                                       static_cast<double>(used) / kMegabyte, budget / kMegabyte));
}

}  // namespace

AssetSurvey surveyAssets(const std::filesystem::path& assets, Diagnostics& diagnostics) {
    AssetSurvey survey;
    for (const std::string& file : filesBelow(assets, "")) {
        // A file that cannot be loaded is treated as empty: it adds no bytes, and if it is a sheet
        // it goes to the decoder as empty text.
        const std::string bytes = loadFromDisk(assets / file).value_or("");
        survey.fileBytes += bytes.size();
        if (file.ends_with(".png")) survey.textureBytes += bytesInMemory(bytes);
        if (file.ends_with(".plist") || file.ends_with(".atlas")) noteSheet(survey, assets, file, bytes, diagnostics);
        if (file == kTextFont) {
            // If the font cannot be decoded, the set of letters stays empty and each letter in the
            // language columns is reported.
            const FontData font = decodeFont(bytes).value_or(FontData{});
            for (const GlyphData& glyph : font.glyphs) survey.letters.insert(glyph.code);
        }
    }
    return survey;
}

void auditAssets(const AssetSurvey& survey, ContentReader& content) {
    for (const std::string& file : content.list("tables", ".tsv")) {
        const Table table = content.table(file);
        checkLetters(survey, table);
        for (const PicturedTable& pictured : kPicturedTables) {
            if (pictured.file == file) checkFrames(survey, table, pictured);
        }
    }
    checkBudget(content, "the files", survey.fileBytes, kFileBudget);
    checkBudget(content, "the textures", survey.textureBytes, kTextureBudget);
}

}  // namespace velor
