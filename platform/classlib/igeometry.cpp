// Points, sizes and rectangles.
#include "platform/classlib/igeometry.h"

#include <algorithm>

// Small value types without setters, compared member by member. The IRectangle constructors that
// take arguments all end in the one with four coordinates, which sorts them, so minX never exceeds
// maxX and minY never exceeds maxY.
IPoint::IPoint(int x, int y) : xValue(x), yValue(y) {}
int IPoint::x() const { return xValue; }
int IPoint::y() const { return yValue; }
bool IPoint::operator==(const IPoint& other) const {
    return xValue == other.xValue && yValue == other.yValue;
}

ISize::ISize(int width, int height) : widthValue(width), heightValue(height) {}
int ISize::width() const { return widthValue; }
int ISize::height() const { return heightValue; }
bool ISize::operator==(const ISize& other) const {
    return widthValue == other.widthValue && heightValue == other.heightValue;
}

IRectangle::IRectangle() = default;

// The corners (110, 20) and (10, 70) are stored as (10, 20) and (110, 70).
IRectangle::IRectangle(int x1, int y1, int x2, int y2)
    : lowerLeft(std::min(x1, x2), std::min(y1, y2)), upperRight(std::max(x1, x2), std::max(y1, y2)) {}

IRectangle::IRectangle(const IPoint& corner1, const IPoint& corner2)
    : IRectangle(corner1.x(), corner1.y(), corner2.x(), corner2.y()) {}

// A negative size is sorted as well: corner x 10 with width -4 gives minX 6, maxX 10 and width 4.
IRectangle::IRectangle(const IPoint& bottomLeft, const ISize& size)
    : IRectangle(bottomLeft.x(), bottomLeft.y(), bottomLeft.x() + size.width(),
                 bottomLeft.y() + size.height()) {}

int IRectangle::minX() const { return lowerLeft.x(); }
int IRectangle::minY() const { return lowerLeft.y(); }
int IRectangle::maxX() const { return upperRight.x(); }
int IRectangle::maxY() const { return upperRight.y(); }
// A plain difference, so maxX itself lies outside the width: 10 to 110 gives 100, and equal
// corners give 0.
int IRectangle::width() const { return maxX() - minX(); }
int IRectangle::height() const { return maxY() - minY(); }
ISize IRectangle::size() const { return ISize(width(), height()); }
IPoint IRectangle::bottomLeft() const { return lowerLeft; }
bool IRectangle::operator==(const IRectangle& other) const {
    return lowerLeft == other.lowerLeft && upperRight == other.upperRight;
}
