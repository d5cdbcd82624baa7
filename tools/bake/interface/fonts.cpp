/*
 * Draws each font of the font table into one image and writes it beside a description of its
 * glyphs. A job gathers the letters of the font's sets, draws every letter into a cell of the same
 * size, packs the cells and then notes where each letter's pixels went. Frames and glyphs are
 * filled in step and matched by index, so neither may be sorted or thinned out alone.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "bake/draw/sheet.h"
#include "bake/draw/typeface.h"
#include "bake/interface/interface_stages.h"
#include "bake/pipeline/words.h"
#include "engine/formats/font_data.h"

namespace velor {
namespace {

const std::string kFontTable = "art/fonts.tsv";
const std::string kLetterTable = "art/letters.tsv";
/// Lends the signs that a text face lacks: arrows and stars.
constexpr std::string_view kSymbolFace = "NotoSansSymbols2-Regular";

/// A row of the font table, in pixels.
struct FontStyle {
    // Lengths are multiplied by the density, so a size of 24 at density 2 becomes 48. The
    // narrowing is a ratio and is not. Line and baseline are rounded to whole pixels.
    explicit FontStyle(const TableRow& row)
        : density(row.number("density", 1)),
          size(row.number("size") * density),
          lineHeight(std::round(row.number("line") * density)),
          baseline(std::round(row.number("baseline") * density)),
          outline(row.number("outline") * density),
          spacing(row.number("spacing") * density),
          narrowing(row.number("width", 1)) {}

    // The density must stay first: members are set up in this order, and the others use it.
    float density, size, lineHeight, baseline, outline, spacing, narrowing;
};

/// White, so that a tint gives its colour, over an outline that stays dark under any tint.
Drawing drawLetter(const std::string& path, const FontStyle& style, Vec2 pen, Vec2 cell) {
    const std::string shape = fmt::format(R"svg(d="{}" transform="scale({} 1)")svg", path, style.narrowing);
    std::string markup;
    if (style.outline > 0) {
        // A stroke lies half inside its path, where the white fill covers it, hence the doubling:
        // an outline of 3 takes a stroke of 6.
        markup = fmt::format(R"(<path {} stroke="#0c0812" stroke-opacity=".9" stroke-width="{}"/>)", shape,
                             2 * style.outline);
    }
    markup += fmt::format(R"(<path {} fill="#fff"/>)", shape);
    return {.size = cell, .origin = pen, .density = 1, .markup = markup};
}

std::u32string lettersOfFont(JobContext& job, const TableRow& font) {
    // The space is put in by hand, so that every font has it whatever its sets hold.
    std::u32string letters = U" ";
    const Table sets = job.table(kLetterTable);
    for (const std::string& name : splitWords(font.text("letters"))) {
        const auto set = std::ranges::find_if(sets, [&](const TableRow& row) { return row.text("set") == name; });
        if (set == sets.end()) {
            font.fail(fmt::format("no letter set \"{}\"", name));
        } else {
            letters += lettersOf(set->text("letters"));
        }
    }
    // Sets may share letters, and unique drops only neighbours that are equal, so the sort must
    // come first.
    std::ranges::sort(letters);
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

void bakeFont(JobContext& job, const TableRow& row) {
    const FontStyle style(row);
    const Typeface textFace(row.text("face"));
    const Typeface symbolFace(kSymbolFace);
    // Room for the marks that Vietnamese stacks above the line.
    const Vec2 margin = Vec2(std::ceil(style.size / 2));
    // The margin goes on all four sides: size 32 and line height 40 give a margin of 16 and a cell
    // of 80 by 72.
    const Vec2 cell = Vec2(std::ceil(style.size * 1.5f), style.lineHeight) + 2.f * margin;

    FontData font{.density = style.density, .fontSize = style.size, .lineHeight = style.lineHeight};
    std::vector<SheetFrame> frames;
    for (const char32_t letter : lettersOfFont(job, row)) {
        // The symbol face is asked only for what the text face lacks, so a sign found in both
        // keeps the text face's look.
        const Typeface& face = textFace.has(letter) ? textFace : symbolFace;
        if (!face.has(letter)) row.fail(fmt::format("the face has no U+{:04X}", static_cast<uint32_t>(letter)));
        const auto [path, width] = face.set({&letter, 1}, style.size);
        const Drawing drawing = drawLetter(path, style, margin + Vec2(0, style.baseline), cell);
        frames.push_back({.picture = render(drawing, job.diagnostics()), .size = cell});
        font.glyphs.push_back({.code = letter, .advance = static_cast<float>(width) * style.narrowing + style.spacing});
    }

    const auto sheet = packSheet(frames);
    if (!sheet) return row.fail("too large for one image");
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameData& frame = sheet->data.frames[i];
        font.glyphs[i].pixels = frame.pixels;
        // Measured from the top left of the line, not of the cell, with y turned to point down. In
        // that cell of 72, a top at 60 is 12 below the cell's top and so -4: the mark rises 4
        // above the line.
        font.glyphs[i].offset = Vec2(frame.drawn.left(), cell.y - frame.drawn.top()) - margin;
    }
    font.image = std::filesystem::path(row.text("file")).replace_extension(".png").string();
    const Picture& image = sheet->images.front();
    font.imageSize = sheet->data.pages.front().size;
    job.write(font.image, image.toPng());
    job.write(row.text("file"), encodeFont(font));
    if (job.previewing()) job.preview(font.image, contactSheet({{{"", image, font.imageSize}}}));
}

}  // namespace

std::vector<Job> planFonts(ContentReader& content) {
    std::vector<Job> jobs;
    const size_t count = content.table(kFontTable).rows().size();
    for (size_t i = 0; i < count; ++i) {
        // The job keeps the row's index and looks it up again in the table that it reads itself,
        // so it holds on to nothing from the planning.
        jobs.push_back({.name = content.table(kFontTable).rows()[i].text("file"),
                        .inputs = {kFontTable, kLetterTable},
                        .run = [i](JobContext& job) { bakeFont(job, job.table(kFontTable).rows()[i]); }});
    }
    return jobs;
}

}  // namespace velor
