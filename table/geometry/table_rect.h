#pragma once

// A point of the 800x600 table, in table pixels (x to the right, y downwards).
struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle of the table. It holds the points with Left <= x < Right() and Top <= y < Bottom().
struct Rect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    static Rect FromCorners(int left, int top, int right, int bottom) {
        return {left, top, right - left, bottom - top};
    }
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool Contains(Point p) const {
        return p.X >= Left && p.X < Right() && p.Y >= Top && p.Y < Bottom();
    }
    bool Intersects(const Rect& o) const {
        return Left < o.Right() && o.Left < Right() && Top < o.Bottom() && o.Top < Bottom();
    }
    bool operator==(const Rect&) const = default;
};
