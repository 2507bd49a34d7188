#include "chain_geometry.h"

namespace {
// A tile joins its neighbour with this gap, and probes lie this far outside a tile's edge.
constexpr int Gap = 2;
constexpr int AnchorDistance = 10;

int Squared(int v) {
    return v * v;
}
} // namespace

std::optional<Point> AnchorPoint(const Rect& tile, bool horizontal, int k) {
    const int L = tile.Left, T = tile.Top, W = tile.Width, H = tile.Height;
    const int d = AnchorDistance;
    if (horizontal) {
        switch (k) {
        case 1:
            return Point{L - d, T + H / 2};
        case 2:
            return Point{L + W / 4, T - d};
        case 3:
            return Point{L + (W / 4) * 3, T - d};
        case 4:
            return Point{L + W + d, T + H / 2};
        case 5:
            return Point{L + (W / 4) * 3, T + H + d};
        case 6:
            return Point{L + W / 4, T + H + d};
        default:
            return std::nullopt;
        }
    }
    switch (k) {
    case 1:
        return Point{L + W / 2, T + H + d};
    case 2:
        return Point{L - d, T + (H / 4) * 3};
    case 3:
        return Point{L - d, T + H / 4};
    case 4:
        return Point{L + W / 2, T - d};
    case 5:
        return Point{L + W + d, T + H / 4};
    case 6:
        return Point{L + W + d, T + (H / 4) * 3};
    default:
        return std::nullopt;
    }
}

bool RectInside(const Rect& a, const Rect& b) {
    return a.Left >= b.Left && a.Top >= b.Top && a.Right() <= b.Right() && a.Bottom() <= b.Bottom();
}

int DistanceToTopLeft(const Rect& tile, const Rect& other) {
    return Squared(other.Left - tile.Left) + Squared(other.Top - tile.Top);
}

int DistanceToTopRight(const Rect& tile, const Rect& other) {
    return Squared(other.Left + other.Width - tile.Left) + Squared(other.Top - tile.Top);
}

std::array<ChainCandidate, 3> ChainCandidates(const Rect& q, bool qHorizontal, bool back) {
    const int L = q.Left, T = q.Top, W = q.Width, H = q.Height, g = Gap;
    auto at = [](int left, int top, int right, int bottom, bool upright, JoinHalf half) {
        return ChainCandidate{Rect::FromCorners(left, top, right, bottom), upright, half};
    };
    using enum JoinHalf;
    if (qHorizontal && back) {
        return {at(L - W - g, T, L - g, T + H, false, B),        // left of q
                at(L, T + H + g, L + H, T + H + W + g, true, B), // below q's left half
                at(L, T - W - g, L + H, T - g, true, A)};        // above q's left half
    }
    if (qHorizontal) {
        return {at(L + W + g, T, L + 2 * W + g, T + H, false, A),    // right of q
                at(L + H, T + H + g, L + W, T + H + W + g, true, B), // below q's right half
                at(L + H, T - W - g, L + W, T - g, true, A)};        // above q's right half
    }
    if (back) {
        return {at(L, T + H + g, L + W, T + 2 * H + g, true, B),       // below q
                at(L, T + H + g, L + H, T + H + W + g, false, A),      // below, left edges aligned
                at(L - W, T + H + g, L + W, T + H + W + g, false, B)}; // below, right edges aligned
    }
    return {at(L, T - H - g, L + W, T - g, true, A),          // above q
            at(L + W + g, T, L + W + H + g, T + W, false, A), // right of q, tops aligned
            at(L - H - g, T, L - g, T + W, false, B)};        // left of q, tops aligned
}
