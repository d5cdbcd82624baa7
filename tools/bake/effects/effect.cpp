/*
 * Draws one row of an effect table as a series of SVG frames. The row's layers are read once, each
 * into a shape with its arguments and its motion. For every frame the layers that show at that
 * moment are then placed, turned and faded by their own elapsed time and appended to the frame's
 * markup. Mistakes in the table are reported on the row.
 */
#include "bake/effects/effect.h"

#include <cmath>
#include <numbers>
#include <span>

#include <fmt/format.h>

#include "bake/pipeline/words.h"

namespace velor {
namespace {

/// One shape of an effect, with where and when it shows and how it moves meanwhile.
struct Layer {
    std::string shape;
    ArtVariables arguments;
    // Shares of the whole effect's time; the layer shows from `from` up to but not including `to`.
    float from = 0, to = 1;
    float x = 0, y = 0, scale = 1, wide = 1, tall = 1, turn = 0, alpha = 1;
    // `dx` and `dy` are the whole distance travelled and `spin` the whole turn in degrees. `grow`
    // is the factor of `scale` at the start, which eases to 1. `fade` is the share of the layer's
    // time after which it fades out.
    float dx = 0, dy = 0, spin = 0, grow = 1, fade = 1, bob = 0, pulse = 0;
};

const std::map<std::string_view, float Layer::*> kLayerSettings{
    {"from", &Layer::from},   {"to", &Layer::to},     {"x", &Layer::x},       {"y", &Layer::y},
    {"scale", &Layer::scale}, {"wide", &Layer::wide}, {"tall", &Layer::tall}, {"turn", &Layer::turn},
    {"alpha", &Layer::alpha}, {"dx", &Layer::dx},     {"dy", &Layer::dy},     {"spin", &Layer::spin},
    {"grow", &Layer::grow},   {"fade", &Layer::fade}, {"bob", &Layer::bob},   {"pulse", &Layer::pulse}};

/// "fire+20" is a shade of a palette colour, here without the dollar sign of art files.
std::string colourOf(const std::string& word, const TableRow& row, const Palette& palette) {
    std::string unknown;
    std::string colour = palette.resolve("$" + word, unknown);
    if (!unknown.empty()) row.fail(fmt::format("the palette has no colour {}", word));
    return colour;
}

/// A shape's name, then words of the form name=value.
Layer readLayer(const std::vector<std::string>& words, const TableRow& row, const ArtReader& art) {
    // A single colour serves as both main and second.
    const std::vector<std::string> colours = splitFields(row.text("colours"), ' ');
    Layer layer{.shape = words.front(), .arguments = {{"main", colours.front()}, {"second", colours.back()}}};
    for (const std::string& word : std::span(words).subspan(1)) {
        const std::vector<std::string> pair = splitFields(word, '=');
        const std::string& name = pair.front();
        const auto setting = kLayerSettings.find(name);
        // A motion setting with a numeric value wins over a shape's argument of the same name. A
        // word without "=" gives one field that is both front and back, hence the size test below.
        if (const auto value = parseFloat(pair.back()); value && setting != kLayerSettings.end()) {
            layer.*setting->second = *value;
        } else if (pair.size() == 2 && (layer.arguments.contains(name) || art.takes(layer.shape, name))) {
            layer.arguments[name] = pair.back();
        } else {
            row.fail(fmt::format("\"{}\" means nothing to {}", word, layer.shape));
        }
    }
    // Resolved only after all words are read, so that a layer's own main=fire+20 goes through the
    // palette just as the row's colours do.
    for (const char* name : {"main", "second"}) {
        layer.arguments[name] = colourOf(layer.arguments[name], row, art.palette());
    }
    return layer;
}

/// The layer when the share `t` of its own time has passed.
std::string drawLayer(Layer layer, float t, ArtReader& art, const ContentPlace& place) {
    // Fast at first, then settling: halfway through the time, 1 - 0.125 = 0.875 of the way is
    // done. The wave makes one full swing and is back at zero at the end.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    const float wave = std::sin(t * 2 * std::numbers::pi_v<float>);
    const float scale = layer.scale * std::lerp(layer.grow, 1.f, eased) * (1 + layer.pulse * wave);
    // With a fade of 0.6, a `t` of 0.8 gives 0.2 / 0.4, half the opacity. The default of 1 never
    // divides by zero, since `t` stays below 1.
    const float opacity = layer.alpha * (t > layer.fade ? (1 - t) / (1 - layer.fade) : 1);
    layer.arguments["t"] = fmt::format("{:.4f}", t);
    // SVG applies these from right to left: the shape turns first, so `wide` and `tall` stretch
    // along the picture's axes and not the shape's. Heights are negated because they count upward
    // here and downward in SVG.
    return fmt::format(R"~(<g transform="translate({} {}) scale({} {}) rotate({})" opacity="{}">{}</g>)~",
                       layer.x + layer.dx * eased, -(layer.y + layer.dy * eased + layer.bob * wave), scale * layer.wide,
                       scale * layer.tall, layer.turn + layer.spin * t, opacity,
                       art.markupOf(layer.shape, layer.arguments, place));
}

Drawing blankFrame(const TableRow& row) {
    // A single number makes a square.
    const std::vector<int> size = row.integers("size");
    Drawing frame{.density = row.number("density", 1), .place = row.place()};
    if (size.empty() || size.front() <= 0 || size.back() <= 0) {
        row.fail("an effect needs a size");
    } else {
        frame.size = {size.front(), size.back()};
    }
    // The anchor counts from the bottom, the origin from the top: an anchor of 0.25 in a height of
    // 200 puts the origin at 150, halfway across.
    frame.origin = frame.size * glm::vec2(0.5f, 1 - row.number("anchor", 0.5f));
    return frame;
}

}  // namespace

std::vector<Drawing> drawEffect(const TableRow& row, ArtReader& art) {
    std::vector<Layer> layers;
    for (const std::string& text : splitFields(row.text("layers"), ';')) {
        if (!text.empty()) layers.push_back(readLayer(splitWords(text), row, art));
    }
    const int count = row.integer("frames", 1);
    std::vector<Drawing> frames;
    // Four frames show the times 0.125, 0.375, 0.625 and 0.875.
    for (int index = 0; index < count; ++index) {
        // Each picture shows the middle of its share of the time: a loop then closes, and a blast has no blank end.
        const float time = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
        Drawing frame = blankFrame(row);
        for (const Layer& layer : layers) {
            // What passes this test has `from` below `to`, so the division below is never by zero.
            // Later layers are drawn over earlier ones.
            if (time < layer.from || time >= layer.to) continue;
            frame.markup += drawLayer(layer, (time - layer.from) / (layer.to - layer.from), art, row.place());
        }
        // Each name gets the same picture under its own number, counted from 1: "a_ b_" yields
        // a_1.png, b_1.png, a_2.png and so on.
        for (const std::string& name : splitWords(row.text("name"))) {
            frame.name = fmt::format("{}{}.png", name, index + 1);
            frames.push_back(frame);
        }
    }
    return frames;
}

}  // namespace velor
