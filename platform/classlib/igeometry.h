// Points, sizes and rectangles in pixels, with the origin at the lower-left
// corner and y growing upward, as the window system measures them.
#pragma once

#include "platform/classlib/ibase.h"

class IPoint : public IBase {
  public:
    IPoint(int x = 0, int y = 0);
    int x() const;
    int y() const;
    bool operator==(const IPoint& other) const;

  private:
    int xValue;
    int yValue;
};

class ISize : public IBase {
  public:
    ISize(int width = 0, int height = 0);
    int width() const;
    int height() const;
    bool operator==(const ISize& other) const;

  private:
    int widthValue;
    int heightValue;
};

// A rectangle from its lower-left corner (minX, minY) to its upper-right
// corner (maxX, maxY). Built from two corners, it takes the component-wise
// minimum and maximum, so the corners may be given in any order.
class IRectangle : public IBase {
  public:
    IRectangle();
    IRectangle(int x1, int y1, int x2, int y2);
    IRectangle(const IPoint& corner1, const IPoint& corner2);
    IRectangle(const IPoint& bottomLeft, const ISize& size);

    int minX() const;
    int minY() const;
    int maxX() const;
    int maxY() const;
    int width() const;
    int height() const;
    ISize size() const;
    IPoint bottomLeft() const;
    bool operator==(const IRectangle& other) const;

  private:
    IPoint lowerLeft;
    IPoint upperRight;
};
