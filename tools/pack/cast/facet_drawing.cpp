/*
 * Flattens triangles into SVG paths and fits the result into a square. Of turns the facets, drops
 * those that face away and writes the rest from the farthest to the nearest, since the order of
 * the paths alone decides what hides what. Meanwhile it tracks the bounds of the points it writes,
 * from which FittedTo later works out scale and position.
 */
#include "pack/cast/facet_drawing.h"

#include <fmt/format.h>

namespace drevan::pack {

FacetDrawing FacetDrawing::Of(const Facets& facets, glm::quat view) {
    Facets seen = Transformed(facets, glm::mat4_cast(view));
    // The normal is not of unit length, but only its sign counts; a facet seen edge-on has z 0 and
    // goes too.
    std::erase_if(seen, [](const Facet& facet) { return facet.Normal().z <= 0; });
    std::ranges::stable_sort(seen, {}, [](const Facet& facet) { return facet.Center().z; });

    FacetDrawing drawing;
    for (const Facet& facet : seen) {
        const float light = glm::dot(glm::normalize(facet.Normal()), glm::normalize(glm::vec3(0.6f, 0.6f, 0.5f)));
        const Paint& paint = facet.paint;
        const Paint shaded = paint.glows     ? paint
                             : light > 0.75f ? paint.Lighter()
                             : light > 0.3f  ? paint
                                             : paint.Darker();
        // The stroke closes the hairlines that smoothing leaves between neighbours.
        drawing.svg += fmt::format(R"(<path fill="{0}" stroke="{0}" stroke-width=".3" stroke-linejoin="round" d="M)",
                                   shaded.Hex());
        for (const Corner& corner : facet.corners) {
            // In a left-handed space a viewer at +z has +x on the left, and SVG's y runs down, so
            // both are negated.
            const glm::vec2 point(-corner.position.x, -corner.position.y);
            drawing.svg += fmt::format("{:.1f} {:.1f} ", point.x, point.y);
            drawing.low = glm::min(drawing.low, point);
            drawing.high = glm::max(drawing.high, point);
        }
        drawing.svg += "z\"/>";
    }
    return drawing;
}

std::string FacetDrawing::FittedTo(float size, float margin) const {
    const glm::vec2 middle = (low + high) / 2.0f;
    // The longer side sets the scale: size 100, margin 10 and a drawing of 40 by 20 give 80 / 40 =
    // 2.
    const float scale = (size - 2 * margin) / std::max(high.x - low.x, high.y - low.y);
    // SVG applies the transforms from right to left: the middle goes to the origin, is scaled
    // there, then moves to the square's centre.
    return fmt::format(R"svg(<g transform="translate({0} {0}) scale({1:.3f}) translate({2:.1f} {3:.1f})">{4}</g>)svg",
                       size / 2, scale, -middle.x, -middle.y, svg);
}

} // namespace drevan::pack
