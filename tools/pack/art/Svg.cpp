/*
 * Reads a sprite's measurements from the root attributes of an SVG, and draws an SVG into a bitmap
 * of a given size. The two entry points share no state: the first parses only the XML with
 * pugixml, the second renders with librsvg and Cairo. Lengths in the description stay in the SVG's
 * own units, except for the texel size, which is scaled by the density and rounded up. Malformed
 * input ends in a runtime_error in both.
 */
#include "pack/art/Svg.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <array>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace quorin {

namespace {

/// Texels to a reference pixel, unless `data-density` says otherwise.
constexpr float kDefaultDensity = 2;

// Gives back the defaults when the attribute is missing, but never mixes them with read values: an
// attribute that is present must hold exactly Count numbers, parted by white space.
template <std::size_t Count>
std::array<float, Count> ReadNumbers(const pugi::xml_node& root, const char* name,
                                     std::array<float, Count> numbers) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) {
        return numbers;
    }
    std::istringstream words(attribute.value());
    for (float& number : numbers) {
        words >> number;
    }
    // The first test catches too few numbers or a word that is none, the second anything left
    // over. With a Count of 1, both '12px' and '10 20' are refused.
    if (std::string rest; !words || words >> rest) {
        throw std::runtime_error(fmt::format("'{}' must be {} plain number(s)", name, Count));
    }
    return numbers;
}

[[noreturn]] void ThrowSvgError(GError* error) {
    // Takes over the error, which is freed after its message has been copied into the exception.
    // It may be null, and then the general message is used.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error ? error->message : "the picture cannot be drawn");
}

} // namespace

Sprite DescribeSvg(std::string name, std::string_view svg) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_buffer(svg.data(), svg.size()); !parsed) {
        throw std::runtime_error(fmt::format("{} at byte {}", parsed.description(), parsed.offset));
    }
    const pugi::xml_node root = document.document_element();
    // The default of 0 stands for a missing size, which toTexels refuses below.
    const auto [width] = ReadNumbers<1>(root, "width", {0});
    const auto [height] = ReadNumbers<1>(root, "height", {0});
    const auto [density] = ReadNumbers<1>(root, "data-density", {kDefaultDensity});
    // Without the attribute the pivot is the centre, so the size has to be read first.
    const auto [pivotX, pivotY] = ReadNumbers<2>(root, "data-pivot", {width / 2, height / 2});
    const auto [left, top, right, bottom] = ReadNumbers<4>(root, "data-slice", {});

    const auto toTexels = [&](float length) {
        // Leaves room for a gutter on both sides, so that the largest sprite still fits on a page.
        constexpr int kLongest = kMaxPageSize - 2 * kSpriteGutter;
        if (length <= 0 || density <= 0 || length * density > kLongest) {
            throw std::runtime_error(fmt::format("'width' and 'height' must give 1 to {} texels", kLongest));
        }
        // Rounds up so that no part is cut off: a length of 10.3 at density 2 gives 20.6, so 21
        // texels.
        return static_cast<int>(std::ceil(length * density));
    };
    const TexelRect texels{.width = toTexels(width), .height = toTexels(height)};
    // Borders that just meet are allowed: 5 and 5 on a width of 10 leave a middle of 0.
    if (left + right > width || top + bottom > height) {
        throw std::runtime_error("the borders of 'data-slice' overlap");
    }
    return {.name = std::move(name),
            .texels = texels,
            .width = width,
            .height = height,
            .pivotX = pivotX,
            .pivotY = pivotY,
            .slice = {left, top, right, bottom}};
}

Bitmap RasteriseSvg(std::string_view svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref);
    if (!handle) {
        ThrowSvgError(error);
    }

    // Starts zeroed, so whatever the picture does not cover stays transparent.
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4))};
    // Cairo draws straight into the bitmap's bytes, in rows of width * 4 without padding, so the
    // vector must not be resized while the surface is in use.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(bitmap.rgba.data(), CAIRO_FORMAT_ARGB32, width, height,
                                            width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                    cairo_destroy);

    // Scaled by hand, because a viewport would keep the aspect and leave a sliver where the texel
    // count was rounded up.
    RsvgRectangle viewport{};
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &viewport.width, &viewport.height);
    // Each axis has its own factor: a width of 10.3 drawn on 21 texels is scaled by about 2.04
    // rather than 2, and so reaches the last column.
    cairo_scale(canvas.get(), width / viewport.width, height / viewport.height);
    if (rsvg_handle_render_document(handle.get(), canvas.get(), &viewport, &error) == 0) {
        ThrowSvgError(error);
    }
    // Cairo may hold back drawing until the flush, so it has to come before the bytes are touched
    // directly.
    cairo_surface_flush(surface.get());

    // Cairo's texels are premultiplied already, but in the order B, G, R, A.
    std::uint8_t* const end = bitmap.rgba.data() + bitmap.rgba.size();
    for (std::uint8_t* texel = bitmap.rgba.data(); texel != end; texel += 4) {
        // Swaps blue and red and leaves green and alpha: 10, 20, 30, 255 becomes 30, 20, 10, 255.
        std::swap(texel[0], texel[2]);
    }
    return bitmap;
}

} // namespace quorin
