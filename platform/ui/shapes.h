#pragma once
// Shapes: Rectangle, RoundRect, Circle and Line, with a fill and a stroke.
//
//   auto* r = new ui::Rectangle(owner);
//   r->fill().setColor(QColor::fromRgba(0xFFB4B4B4));              // solid
//   r->fill().setGradient({{0, QColor::fromRgba(0xFFB4B4B4)}, {1, QColor::fromRgba(0xFFE5E5E5)}},
//                         {0.5, 1}, {0.5, 0});                      // bottom centre to top centre
//   r->fill().setBitmap(pixmap, ui::WrapMode::Tile);
//   r->stroke().setKind(ui::Stroke::Kind::None);                    // no border
//   r->setRadius(10, 10); r->setCorners(ui::Corner::TopRight | ui::Corner::BottomLeft);
//   r->setSides(ui::Side::Top | ui::Side::Bottom);
//   (edits through fill() and stroke() repaint the shape on their own)
//
// Defaults: fill solid $FFE0E0E0, stroke solid black 1 px, all corners and sides, radius 0.
// Fill and stroke lie inside the box: with a stroke (kind Solid, any colour) the shape is the
// box inset by half the thickness. A shape hit-tests its whole box whatever its colours, but
// one whose fill and stroke are both invisible (kind None or alpha 0) draws nothing and so does
// not take input on the host window.
//
// Gradients: linear, start and stop points relative to the box ((0,0) top left, (1,1) bottom
// right; default (0,0) to (0,1), top to bottom). Stops may come in any order and several may
// share one offset: that is a hard edge, as the platform draws it (resolveGradientStops).

#include "platform/ui/control.h"

#include <QColor>
#include <QGradientStops>
#include <QList>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace ui {

enum class WrapMode { Tile, TileOriginal, Stretch };

struct GradientStop {
    double offset = 0;
    QColor color;
};

// The stops as Qt should get them: sorted by offset (stable), and where several share an
// offset, the colour changes there at once from the first of them to the last. At offset 0
// only the last counts and at offset 1 only the first (the others would have no width).
// Plain QGradient::setColorAt keeps just the last stop of an offset instead.
QGradientStops resolveGradientStops(const QList<GradientStop>& stops);

class Brush {
public:
    enum class Kind { None, Solid, Gradient, Bitmap };

    Brush() = default;
    // Copying takes the look only; assigning to a shape's fill repaints that shape
    // (rtgResumo->fill() = store->fill() copies the picture).
    Brush(const Brush& other);
    Brush& operator=(const Brush& other);

    Kind kind() const { return kind_; }
    void setKind(Kind k);
    QColor color() const { return color_; }
    void setColor(const QColor& c);   // also makes the kind Solid

    const QList<GradientStop>& gradientStops() const { return stops_; }
    QPointF gradientStart() const { return start_; }
    QPointF gradientStop() const { return stop_; }
    // Also makes the kind Gradient.
    void setGradient(const QList<GradientStop>& stops, const QPointF& start = {0, 0},
                     const QPointF& stop = {0, 1});

    QPixmap bitmap() const { return bitmap_; }
    WrapMode wrapMode() const { return wrap_; }
    void setBitmap(const QPixmap& pm, WrapMode wrap = WrapMode::Tile);   // also makes the kind Bitmap
    void setWrapMode(WrapMode w);

    bool isVisible() const;   // paints anything at all

private:
    friend class Shape;
    void touch();
    Kind kind_ = Kind::Solid;
    QColor color_ = QColor::fromRgba(0xFFE0E0E0);
    QList<GradientStop> stops_{{0, Qt::black}, {1, Qt::white}};
    QPointF start_{0, 0}, stop_{0, 1};
    QPixmap bitmap_;
    WrapMode wrap_ = WrapMode::Tile;
    std::function<void()> onChange_;
};

class Stroke {
public:
    enum class Kind { None, Solid };

    Stroke() = default;
    Stroke(const Stroke& other);
    Stroke& operator=(const Stroke& other);

    Kind kind() const { return kind_; }
    void setKind(Kind k);
    QColor color() const { return color_; }
    void setColor(const QColor& c);
    double thickness() const { return thickness_; }
    void setThickness(double t);

    bool isVisible() const;
    double inset() const { return kind_ == Kind::None ? 0.0 : thickness_ / 2; }

private:
    friend class Shape;
    void touch();
    Kind kind_ = Kind::Solid;
    QColor color_ = Qt::black;
    double thickness_ = 1;
    std::function<void()> onChange_;
};

// Base of the filled shapes; not used on its own.
class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(Component* owner = nullptr);

    Brush& fill() { return fill_; }
    const Brush& fill() const { return fill_; }
    Stroke& stroke() { return stroke_; }
    const Stroke& stroke() const { return stroke_; }

    // Shorthands for the most common settings.
    void setFillColor(const QColor& c) { fill_.setColor(c); }
    void setStrokeColor(const QColor& c) { stroke_.setColor(c); }

    bool drawsSomething() const override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    // The outline its fill covers, in local coordinates.
    QPainterPath outline() const { return fillPath(); }

protected:
    // The outline to fill, in local coordinates.
    virtual QPainterPath fillPath() const = 0;
    // The outline to stroke; by default the fill path.
    virtual QPainterPath strokePath() const { return fillPath(); }
    QRectF shapeRect() const;   // the box inset by half the stroke

private:
    void paintFill(QPainter* p, const QPainterPath& path) const;
    Brush fill_;
    Stroke stroke_;
};

enum class Corner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
Q_DECLARE_FLAGS(Corners, Corner)
enum class Side { Top = 1, Left = 2, Bottom = 4, Right = 8 };
Q_DECLARE_FLAGS(Sides, Side)

constexpr Corners allCorners() { return Corners(0xF); }
constexpr Sides allSides() { return Sides(0xF); }

// An outline with the chosen corners rounded by (rx, ry), clamped to half the size.
QPainterPath roundedRectPath(const QRectF& r, double rx, double ry, Corners corners);

class Rectangle : public Shape {
    Q_OBJECT
public:
    explicit Rectangle(Component* owner = nullptr);

    double xRadius() const { return xRadius_; }
    double yRadius() const { return yRadius_; }
    void setXRadius(double r);
    void setYRadius(double r);
    void setRadius(double rx, double ry);
    Corners corners() const { return corners_; }
    void setCorners(Corners c);
    // Only the chosen sides get the stroke (a rounded corner is stroked with either of its
    // sides); the fill always covers the whole outline.
    Sides sides() const { return sides_; }
    void setSides(Sides s);

protected:
    QPainterPath fillPath() const override;
    QPainterPath strokePath() const override;

private:
    double xRadius_ = 0, yRadius_ = 0;
    Corners corners_ = allCorners();
    Sides sides_ = allSides();
};

// A rectangle whose chosen corners are rounded by half its smaller side (a pill end).
class RoundRect : public Shape {
    Q_OBJECT
public:
    explicit RoundRect(Component* owner = nullptr);
    Corners corners() const { return corners_; }
    void setCorners(Corners c);

protected:
    QPainterPath fillPath() const override;

private:
    Corners corners_ = allCorners();
};

// The largest circle that fits the box, centred.
class Circle : public Shape {
    Q_OBJECT
public:
    explicit Circle(Component* owner = nullptr);

protected:
    QPainterPath fillPath() const override;
};

// A line along one edge of its box (Top: horizontal, Left: vertical) or its diagonal. Only the
// stroke is drawn; the default is black, 1 px.
class Line : public Shape {
    Q_OBJECT
public:
    enum class Type { Diagonal, Top, Left };
    explicit Line(Component* owner = nullptr);
    Type lineType() const { return type_; }
    void setLineType(Type t);

    bool drawsSomething() const override;
    QRectF inputRect() const override;   // the band the line is drawn in, not its whole box

protected:
    QPainterPath fillPath() const override { return {}; }
    QPainterPath strokePath() const override;

private:
    Type type_ = Type::Diagonal;
};

} // namespace ui

Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Corners)
Q_DECLARE_OPERATORS_FOR_FLAGS(ui::Sides)
