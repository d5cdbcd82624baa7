#include "bake/effects/effect.h"

#include <fmt/format.h>

#include "bake/pipeline/words.h"

namespace velor {
namespace {

/// One shape of an effect, with where and when it shows.
struct Layer {
    std::string shape;
    ArtVariables arguments;
    std::string placing;  ///< The attributes of the group around it.
    float from = 0;
    float to = 1;
};

/// "fire+20" is a shade of a palette colour, here without the dollar sign of art files.
std::string colourOf(const std::string& word, const TableRow& row, const Palette& palette) {
    std::string unknown;
    std::string colour = palette.resolve("$" + word, unknown);
    if (!unknown.empty()) row.fail(fmt::format("the palette has no colour {}", word));
    return colour;
}

Layer readLayer(const std::string& text, const TableRow& row, const Palette& palette) {
    const std::vector<std::string> words = splitWords(text);
    const std::vector<std::string> colours = splitWords(row.text("colours"));
    if (words.empty() || colours.empty()) {
        row.fail("a layer needs a shape and a colour");
        return {.from = 1};
    }
    Layer layer{.shape = words.front(), .arguments = {{"main", colours.front()}, {"second", colours.back()}}};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::string> pair = splitFields(words[i], '=');
        if (pair.size() != 2) row.fail(fmt::format("expected name=value, not \"{}\"", words[i]));
        layer.arguments[pair.front()] = pair.back();
    }
    for (const char* name : {"main", "second"}) layer.arguments[name] = colourOf(layer.arguments[name], row, palette);

    const auto take = [&](const char* name, float fallback) {
        const auto entry = layer.arguments.extract(name);
        const auto value = entry ? parseFloat(entry.mapped()) : fallback;
        if (!value) row.fail(fmt::format("{} is not a number", name));
        return value.value_or(fallback);
    };
    layer.from = take("from", 0);
    layer.to = take("to", 1);
    const float scale = take("scale", 1);
    layer.placing = fmt::format(R"~(transform="translate({} {}) scale({} {}) rotate({})" opacity="{}")~", take("x", 0),
                                0 - take("y", 0), scale * take("wide", 1), scale * take("tall", 1), take("turn", 0),
                                take("alpha", 1));
    return layer;
}

Drawing blankFrame(const TableRow& row) {
    const std::vector<int> size = row.integers("size");
    Drawing frame{.density = row.number("density", 1), .place = row.place()};
    if (size.empty() || size.front() <= 0 || size.back() <= 0) {
        row.fail("an effect needs a size");
    } else {
        frame.size = {size.front(), size.back()};
    }
    frame.origin = frame.size * glm::vec2(0.5f, 1 - row.number("anchor", 0.5f));
    return frame;
}

}  // namespace

std::vector<Drawing> drawEffect(const TableRow& row, ArtReader& art) {
    std::vector<Layer> layers;
    for (const std::string& text : splitFields(row.text("layers"), ';')) {
        layers.push_back(readLayer(text, row, art.palette()));
    }
    const int count = row.integer("frames", 1);
    std::vector<Drawing> frames;
    for (int index = 0; index < count; ++index) {
        Drawing& frame = frames.emplace_back(blankFrame(row));
        frame.name = fmt::format("{}{}.png", row.text("name"), index + 1);
        // Each picture shows the middle of its share of the time: a loop then closes, and a blast has no blank end.
        const float time = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
        for (Layer& layer : layers) {
            if (time < layer.from || time > layer.to) continue;
            layer.arguments["t"] = fmt::format("{:.4f}", (time - layer.from) / (layer.to - layer.from));
            frame.markup +=
                fmt::format("<g {}>{}</g>", layer.placing, art.markupOf(layer.shape, layer.arguments, row.place()));
        }
    }
    return frames;
}

}  // namespace velor
