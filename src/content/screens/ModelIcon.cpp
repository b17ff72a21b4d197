/*
 * Renders a mesh from the side into a small texture, in software. `PaintSideView` turns the
 * vertices, scales them to a sheet of samples twice as fine as the picture, and fills the
 * triangles there, the nearest winning. `Pixel` then averages two by two samples, which smooths
 * the edges, and adds a light rim around the shape as it reads them.
 */
#include "content/screens/ModelIcon.h"

#include "engine/render/Texture.h"

namespace game::content {
namespace {

constexpr int Oversampling = 2;
constexpr int RimWidth = 3;  ///< samples
constexpr Color RimColor = Color::Hex(0xf6f8ff);

/// A grid of samples, each the nearest surface drawn there.
class Sheet {
public:
    Sheet(int columns, int rows)
        : width(columns), height(rows), colors(columns * rows, Color::Clear), depths(columns * rows, -Infinity) {}

    /// Corners are (column, row, nearness).
    void Fill(Vec3 a, Vec3 b, Vec3 c, Color color) {
        const auto area = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
        const float whole = area(a, b, c);
        // A triangle seen edge-on has no area and would divide by zero below.
        if (whole == 0) return;
        const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        for (int y = FloorToInt(low.y); y <= high.y; ++y) {
            for (int x = FloorToInt(low.x); x <= high.x; ++x) {
                const Vec2 p(x + 0.5f, y + 0.5f);
                // The weights of the three corners. Dividing by the signed area makes them
                // positive inside for either winding, so triangles that face away are drawn too.
                const Vec3 shares = Vec3(area(b, c, p), area(c, a, p), area(a, b, p)) / whole;
                const float depth = Dot(shares, Vec3(a.z, b.z, c.z));
                // The sheet's bounds are not checked here: the corners must already lie inside,
                // which the margin in `PaintSideView` ensures.
                if (shares.x < 0 || shares.y < 0 || shares.z < 0 || depth <= depths[y * width + x]) continue;
                depths[y * width + x] = depth;
                colors[y * width + x] = color;
            }
        }
    }

    /// The mean of the samples in one pixel.
    Color Pixel(int column, int row) const {
        Vec4 sum;
        for (int i = 0; i < Oversampling * Oversampling; ++i) {
            const Color sample =
                WithRim(column * Oversampling + i % Oversampling, row * Oversampling + i / Oversampling);
            // Weighted by alpha, so that empty samples do not darken the edge: three covered
            // samples of four give their own mean colour at alpha 0.75.
            sum += Vec4(sample.r, sample.g, sample.b, 1) * sample.a;
        }
        // Keeps the rim's colour at zero alpha, so that blending with neighbouring pixels does not
        // bring in a dark fringe.
        if (sum.w == 0) return RimColor.WithAlpha(0);
        return {sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / Square(Oversampling)};
    }

private:
    bool IsCovered(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && colors[y * width + x].a > 0;
    }

    Color WithRim(int x, int y) const {
        if (IsCovered(x, y)) return colors[y * width + x];
        // Looks only three samples away, straight and diagonally, not at those between.
        for (const int dy : {-RimWidth, 0, RimWidth}) {
            for (const int dx : {-RimWidth, 0, RimWidth}) {
                if (IsCovered(x + dx, y + dy)) return RimColor;
            }
        }
        return Color::Clear;
    }

    int width, height;
    std::vector<Color> colors;
    std::vector<float> depths;
};

Color Shaded(const Vertex& vertex, Vec3 normal) {
    const Color paint{vertex.Albedo.r / 255.f, vertex.Albedo.g / 255.f, vertex.Albedo.b / 255.f, 1};
    // Light from above: a face turned straight up gets 1.4, one turned down 0.7.
    return paint.Shaded(1.05f + 0.35f * normal.y - 0.2f * normal.z);
}

}  // namespace

TexturePtr PaintSideView(const Mesh& mesh, Quat turn, int width, int height) {
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vertex& vertex : mesh.Vertices) {
        // The view is along x: z becomes the column, y the row and x the nearness.
        const Vec3 turned = turn * vertex.Position;
        bounds.Include(points.emplace_back(turned.z, turned.y, turned.x));
    }
    const Vec2 size = Vec2(width, height) * float(Oversampling);
    // Leaves 6 samples free on each side, room for the rim of 3.
    const Vec2 fit = (size - 4.f * RimWidth) / Vec2(bounds.Size());
    // The smaller scale serves all axes and keeps the proportions.
    for (Vec3& point : points) point = (point - bounds.Center()) * std::min(fit.x, fit.y) + Vec3(size / 2.f, 0);

    Sheet sheet(width * Oversampling, height * Oversampling);
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const std::uint32_t* corner = &mesh.Indices[i];
        // One colour for the whole triangle, taken from its first corner.
        const Vertex& first = mesh.Vertices[corner[0]];
        sheet.Fill(points[corner[0]], points[corner[1]], points[corner[2]], Shaded(first, turn * first.Normal));
    }
    return Texture::Generate(width, height,
                             [&](Vec2 uv) { return sheet.Pixel(int(uv.x * width), int(uv.y * height)); });
}

}  // namespace game::content
