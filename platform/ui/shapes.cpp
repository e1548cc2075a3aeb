/*
 * Builds the filled shapes: Brush and Stroke hold the look and call their owner's callback on each
 * edit, Shape paints the fill and then the stroke, and each subclass supplies the outlines through
 * fillPath() and strokePath(). Both outlines are built from shapeRect(), the box inset by half the
 * stroke thickness, so a centred pen ends at the box edge. Gradient stops pass through
 * resolveGradientStops() before they reach QLinearGradient, and roundedRectPath() draws every
 * rounded outline clockwise from the top left.
 */
#include "platform/ui/shapes.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>
#include <functional>

namespace ui {

QGradientStops resolveGradientStops(const QList<GradientStop>& stops)
{
    // Works on a copy. Offsets are clamped to [0, 1] before sorting, so out-of-range stops join
    // the group at 0 or at 1; stable_sort keeps the given order within each offset.
    QList<GradientStop> s = stops;
    for (GradientStop& g : s)
        g.offset = std::clamp(g.offset, 0.0, 1.0);
    std::stable_sort(s.begin(), s.end(),
                     [](const GradientStop& a, const GradientStop& b) { return a.offset < b.offset; });

    QGradientStops out;
    // Each pass takes one run [a, b) of equal offsets. Example: {0.5 red, 0.5 blue, 1 white} gives
    // (0.5, red), (0.500001, blue) and (1, white). Empty input gives an empty list, and paintFill
    // then draws nothing.
    for (qsizetype a = 0; a < s.size();) {
        qsizetype b = a + 1;
        while (b < s.size() && s[b].offset == s[a].offset)
            ++b;
        const double p = s[a].offset;
        const QColor first = s[a].color;
        const QColor last = s[b - 1].color;
        if (p <= 0) {
            out.append({0.0, last});
        } else if (p >= 1) {
            out.append({1.0, first});
        } else if (b - a == 1) {
            out.append({p, first});
        } else {
            // A hard edge: QGradient keeps one stop per offset, so the second goes a hair later.
            const double next = b < s.size() ? s[b].offset : 1.0;
            out.append({p, first});
            // The nudge is capped at the midpoint to the next offset, so the pair never passes
            // that next stop.
            out.append({std::min(p + 1e-6, (p + next) / 2), last});
        }
        a = b;
    }
    return out;
}

// ---- Brush, Stroke

Brush::Brush(const Brush& o)
    : kind_(o.kind_), color_(o.color_), stops_(o.stops_), start_(o.start_), stop_(o.stop_),
      bitmap_(o.bitmap_), wrap_(o.wrap_)
{
}

// onChange_ is not assigned, so the target keeps its own callback and repaints its shape.
Brush& Brush::operator=(const Brush& o)
{
    kind_ = o.kind_;
    color_ = o.color_;
    stops_ = o.stops_;
    start_ = o.start_;
    stop_ = o.stop_;
    bitmap_ = o.bitmap_;
    wrap_ = o.wrap_;
    touch();
    return *this;
}

Stroke::Stroke(const Stroke& o) : kind_(o.kind_), color_(o.color_), thickness_(o.thickness_) {}

Stroke& Stroke::operator=(const Stroke& o)
{
    kind_ = o.kind_;
    color_ = o.color_;
    thickness_ = o.thickness_;
    touch();
    return *this;
}

void Brush::touch()
{
    if (onChange_)
        onChange_();
}

void Brush::setKind(Kind k)
{
    kind_ = k;
    touch();
}

void Brush::setColor(const QColor& c)
{
    color_ = c;
    kind_ = Kind::Solid;
    touch();
}

void Brush::setGradient(const QList<GradientStop>& stops, const QPointF& start, const QPointF& stop)
{
    stops_ = stops;
    start_ = start;
    stop_ = stop;
    kind_ = Kind::Gradient;
    touch();
}

void Brush::setBitmap(const QPixmap& pm, WrapMode wrap)
{
    bitmap_ = pm;
    wrap_ = wrap;
    kind_ = Kind::Bitmap;
    touch();
}

void Brush::setWrapMode(WrapMode w)
{
    wrap_ = w;
    touch();
}

bool Brush::isVisible() const
{
    switch (kind_) {
    case Kind::None:
        return false;
    case Kind::Solid:
        return color_.alpha() > 0;
    case Kind::Gradient:
        // An empty stop list counts as invisible.
        return std::any_of(stops_.begin(), stops_.end(), [](const GradientStop& g) { return g.color.alpha() > 0; });
    case Kind::Bitmap:
        return !bitmap_.isNull();
    }
    return false;
}

void Stroke::touch()
{
    if (onChange_)
        onChange_();
}

void Stroke::setKind(Kind k)
{
    kind_ = k;
    touch();
}

void Stroke::setColor(const QColor& c)
{
    color_ = c;
    touch();
}

void Stroke::setThickness(double t)
{
    // A negative thickness becomes 0, which isVisible() then treats as no stroke.
    thickness_ = std::max(0.0, t);
    touch();
}

bool Stroke::isVisible() const
{
    // A Solid stroke with alpha 0 draws nothing but still insets the shape (see inset()).
    return kind_ == Kind::Solid && color_.alpha() > 0 && thickness_ > 0;
}

// ---- Shape

Shape::Shape(Component* owner) : Control(owner)
{
    // The stroke callback also calls prepareGeometryChange(); the fill callback only calls
    // changed().
    fill_.onChange_ = [this] { changed(); };
    stroke_.onChange_ = [this] {
        prepareGeometryChange();
        changed();
    };
}

bool Shape::drawsSomething() const
{
    return fill_.isVisible() || stroke_.isVisible();
}

QRectF Shape::boundingRect() const
{
    // Antialiased edges reach a little past the box.
    return localRect().adjusted(-1, -1, 1, 1);
}

QRectF Shape::shapeRect() const
{
    const double d = stroke_.inset();
    QRectF r = localRect().adjusted(d, d, -d, -d);
    // A stroke thicker than the box would leave a negative size. Example: a 1 px wide box with a 4
    // px stroke insets by 2 on each side, giving −3, which becomes 0.
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

void Shape::paintFill(QPainter* p, const QPainterPath& path) const
{
    const QRectF box = shapeRect();
    switch (fill_.kind()) {
    case Brush::Kind::None:
        return;
    case Brush::Kind::Solid:
        p->fillPath(path, fill_.color());
        return;
    case Brush::Kind::Gradient: {
        const QGradientStops stops = resolveGradientStops(fill_.gradientStops());
        if (stops.isEmpty())
            return;
        auto at = [&](const QPointF& rel) {
            // Maps a point relative to shapeRect() into local coordinates, so (0, 0) to (0, 1)
            // runs from its top edge to its bottom edge.
            return QPointF(box.x() + rel.x() * box.width(), box.y() + rel.y() * box.height());
        };
        QLinearGradient g(at(fill_.gradientStart()), at(fill_.gradientStop()));
        g.setStops(stops);
        p->fillPath(path, g);
        return;
    }
    case Brush::Kind::Bitmap: {
        const QPixmap& pm = fill_.bitmap();
        if (pm.isNull())
            return;
        if (fill_.wrapMode() == WrapMode::Tile) {
            QBrush b(pm);
            // Moves the tile origin to the shape's top left so that tiles line up with the shape
            // and not with the item origin.
            b.setTransform(QTransform::fromTranslate(box.x(), box.y()));
            p->fillPath(path, b);
            return;
        }
        // TileOriginal draws the pixmap once at its own size and Stretch scales it to the box.
        // Both are clipped to the outline, and save/restore keeps the clip from affecting the
        // stroke.
        p->save();
        p->setClipPath(path, Qt::IntersectClip);
        if (fill_.wrapMode() == WrapMode::Stretch)
            p->drawPixmap(box, pm, QRectF(pm.rect()));
        else
            p->drawPixmap(box.topLeft(), pm);
        p->restore();
        return;
    }
    }
}

void Shape::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    if (fill_.isVisible()) {
        const QPainterPath fp = fillPath();
        if (!fp.isEmpty())
            paintFill(p, fp);
    }
    // The stroke is painted after the fill, so it covers the fill's edge.
    if (stroke_.isVisible()) {
        QPen pen(stroke_.color(), stroke_.thickness());
        // Miter joins keep square corners sharp. Flat caps end the open pieces of a partial
        // Rectangle outline exactly at their end points.
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setCapStyle(Qt::FlatCap);
        p->strokePath(strokePath(), pen);
    }
}

// ---- outlines

QPainterPath roundedRectPath(const QRectF& r, double rx, double ry, Corners corners)
{
    QPainterPath path;
    // Radii are limited to half the size, so opposite corners never overlap. A zero radius or an
    // empty corner set gives a plain rectangle.
    rx = std::clamp(rx, 0.0, r.width() / 2);
    ry = std::clamp(ry, 0.0, r.height() / 2);
    if (rx <= 0 || ry <= 0 || !corners) {
        path.addRect(r);
        return path;
    }
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const bool tl = corners & Corner::TopLeft, tr = corners & Corner::TopRight;
    const bool bl = corners & Corner::BottomLeft, br = corners & Corner::BottomRight;
    // Each side starts or ends rx or ry inside a corner only when that corner is rounded. Each arc
    // sweeps −90° from the side's end to the next side's start, so the path runs clockwise.
    path.moveTo(tl ? x + rx : x, y);
    path.lineTo(tr ? x + w - rx : x + w, y);
    if (tr)
        path.arcTo(QRectF(x + w - 2 * rx, y, 2 * rx, 2 * ry), 90, -90);
    path.lineTo(x + w, br ? y + h - ry : y + h);
    if (br)
        path.arcTo(QRectF(x + w - 2 * rx, y + h - 2 * ry, 2 * rx, 2 * ry), 0, -90);
    path.lineTo(bl ? x + rx : x, y + h);
    if (bl)
        path.arcTo(QRectF(x, y + h - 2 * ry, 2 * rx, 2 * ry), 270, -90);
    path.lineTo(x, tl ? y + ry : y);
    if (tl)
        path.arcTo(QRectF(x, y, 2 * rx, 2 * ry), 180, -90);
    path.closeSubpath();
    return path;
}

Rectangle::Rectangle(Component* owner) : Shape(owner) {}

void Rectangle::setXRadius(double r)
{
    xRadius_ = r;
    changed();
}

void Rectangle::setYRadius(double r)
{
    yRadius_ = r;
    changed();
}

void Rectangle::setRadius(double rx, double ry)
{
    xRadius_ = rx;
    yRadius_ = ry;
    changed();
}

void Rectangle::setCorners(Corners c)
{
    corners_ = c;
    changed();
}

void Rectangle::setSides(Sides s)
{
    sides_ = s;
    changed();
}

QPainterPath Rectangle::fillPath() const
{
    return roundedRectPath(shapeRect(), xRadius_, yRadius_, corners_);
}

QPainterPath Rectangle::strokePath() const
{
    // With every side on, the stroke is the closed fill outline. The piece-wise path is only
    // needed when some side is off.
    if (sides_ == allSides())
        return fillPath();

    const QRectF r = shapeRect();
    const double rx = std::clamp(xRadius_, 0.0, r.width() / 2);
    const double ry = std::clamp(yRadius_, 0.0, r.height() / 2);
    // Uses the same clamping as roundedRectPath(), so a partial stroke lies exactly on the fill's
    // outline.
    const bool round = rx > 0 && ry > 0;
    const double x = r.x(), y = r.y(), w = r.width(), h = r.height();
    const bool tl = round && (corners_ & Corner::TopLeft), tr = round && (corners_ & Corner::TopRight);
    const bool bl = round && (corners_ & Corner::BottomLeft), br = round && (corners_ & Corner::BottomRight);
    const bool top = sides_ & Side::Top, right = sides_ & Side::Right;
    const bool bottom = sides_ & Side::Bottom, left = sides_ & Side::Left;

    // The outline clockwise from the top side, as eight pieces: four sides and four corners.
    // A corner goes with either of its sides.
    struct Piece {
        bool on;
        QPointF start;
        std::function<void(QPainterPath&)> draw;
    };
    const std::array<Piece, 8> pieces{{
        {top, {tl ? x + rx : x, y}, [&](QPainterPath& p) { p.lineTo(tr ? x + w - rx : x + w, y); }},
        {top || right, {tr ? x + w - rx : x + w, y},
         [&](QPainterPath& p) { if (tr) p.arcTo(QRectF(x + w - 2 * rx, y, 2 * rx, 2 * ry), 90, -90); }},
        {right, {x + w, tr ? y + ry : y}, [&](QPainterPath& p) { p.lineTo(x + w, br ? y + h - ry : y + h); }},
        {right || bottom, {x + w, br ? y + h - ry : y + h},
         [&](QPainterPath& p) { if (br) p.arcTo(QRectF(x + w - 2 * rx, y + h - 2 * ry, 2 * rx, 2 * ry), 0, -90); }},
        {bottom, {br ? x + w - rx : x + w, y + h}, [&](QPainterPath& p) { p.lineTo(bl ? x + rx : x, y + h); }},
        {bottom || left, {bl ? x + rx : x, y + h},
         [&](QPainterPath& p) { if (bl) p.arcTo(QRectF(x, y + h - 2 * ry, 2 * rx, 2 * ry), 270, -90); }},
        {left, {x, bl ? y + h - ry : y + h}, [&](QPainterPath& p) { p.lineTo(x, tl ? y + ry : y); }},
        {left || top, {x, tl ? y + ry : y},
         [&](QPainterPath& p) { if (tl) p.arcTo(QRectF(x, y, 2 * rx, 2 * ry), 180, -90); }},
    }};

    // Start right after a piece that is off, so a stroke running over the top-left corner
    // stays one joined path.
    std::size_t startAt = 0;
    // When some side is off, at least one piece is off, so the search stops inside the loop. With
    // no sides at all, every piece is skipped and the path stays empty.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].on) {
            startAt = i + 1;
            break;
        }
    }
    QPainterPath path;
    bool drawing = false;
    // Example with Top|Left: pieces 2–4 are off, so the walk starts at 3 and moves to piece 5's
    // start. It then draws the bottom-left arc, the left side, the top-left arc, the top side and
    // the top-right arc as one subpath.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const Piece& piece = pieces[(startAt + k) % pieces.size()];
        if (!piece.on) {
            drawing = false;
            continue;
        }
        // A new subpath starts after each gap, so separate runs of sides are not joined across the
        // missing side.
        if (!drawing) {
            path.moveTo(piece.start);
            drawing = true;
        }
        piece.draw(path);
    }
    return path;
}

RoundRect::RoundRect(Component* owner) : Shape(owner) {}

void RoundRect::setCorners(Corners c)
{
    corners_ = c;
    changed();
}

QPainterPath RoundRect::fillPath() const
{
    const QRectF r = shapeRect();
    // Example: a 100×20 rectangle gives radius 10, so the rounded ends are half circles.
    // roundedRectPath() also clamps each axis to half its size.
    const double radius = std::min(r.width(), r.height()) / 2;
    return roundedRectPath(r, radius, radius, corners_);
}

Circle::Circle(Component* owner) : Shape(owner) {}

QPainterPath Circle::fillPath() const
{
    const QRectF r = shapeRect();
    // Example: a 100×40 rectangle gives a 40 px circle centred at (50, 20), less the stroke inset.
    const double d = std::min(r.width(), r.height());
    QPainterPath p;
    p.addEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    return p;
}

Line::Line(Component* owner) : Shape(owner)
{
    // A Line draws only its stroke, and drawsSomething() ignores the fill.
    fill().setKind(Brush::Kind::None);
}

void Line::setLineType(Type t)
{
    type_ = t;
    changed();
}

bool Line::drawsSomething() const
{
    return stroke().isVisible();
}

QRectF Line::inputRect() const
{
    const double t = stroke().thickness();
    switch (type_) {
    case Type::Top:
        // The band runs from 0 to the thickness, the same band the stroke path is drawn in.
        return QRectF(0, 0, width(), t);
    case Type::Left:
        return QRectF(0, 0, t, height());
    case Type::Diagonal:
        // A diagonal line takes input over its whole box.
        break;
    }
    return localRect();
}

QPainterPath Line::strokePath() const
{
    // The horizontal and vertical paths are offset by half the thickness, so the pen's band runs
    // from 0 to the thickness rather than being centred on the edge. The diagonal runs corner to
    // corner with no offset.
    const double t = stroke().thickness() / 2;
    QPainterPath p;
    switch (type_) {
    case Type::Top:
        p.moveTo(0, t);
        p.lineTo(width(), t);
        break;
    case Type::Left:
        p.moveTo(t, 0);
        p.lineTo(t, height());
        break;
    case Type::Diagonal:
        p.moveTo(0, 0);
        p.lineTo(width(), height());
        break;
    }
    return p;
}

} // namespace ui
