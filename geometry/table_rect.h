#pragma once

// A point of the 800x600 table, in table pixels (x to the right, y downwards).
struct Point {
    int X = 0;
    int Y = 0;
    // The same point as any type built from x and y (QPoint, QPointF).
    template <class P>
    constexpr P As() const {
        return P(X, Y);
    }
    bool operator==(const Point&) const = default;
};

// A rectangle of the table. It holds the points with Left <= x < Right() and Top <= y < Bottom().
struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    static constexpr Rect FromCorners(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }
    constexpr int Right() const { return Left + Width; }
    constexpr int Bottom() const { return Top + Height; }
    constexpr bool Contains(Point p) const {
        return p.X >= Left && p.X < Right() && p.Y >= Top && p.Y < Bottom();
    }
    constexpr bool Intersects(const Rect& o) const {
        return Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom();
    }
    constexpr Point TopLeft() const { return {Left, Top}; }
    // The same rectangle as any type built from left, top, width and height (QRect, QRectF).
    template <class R>
    constexpr R As() const {
        return R(Left, Top, Width, Height);
    }
    bool operator==(const Rect&) const = default;
};
