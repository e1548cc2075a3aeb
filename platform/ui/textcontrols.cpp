/*
 * Lays out and paints plain text in a control. The layout is built lazily in layout() and cached
 * until text, font, alignment, wrap, shift, cell or size changes. Each setter goes through
 * textChanged(), which drops the cache, applies auto-size and repaints. A cell, set by
 * keepInCells() from column borders, limits how far unwrapped text may spread. Text that overflows
 * its cell is elided line by line and clipped when painted.
 */
#include "platform/ui/textcontrols.h"

#include "platform/ui/form.h"
#include "platform/ui/stylebook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>

namespace ui {

namespace {

// "\r\n" is replaced first so that it becomes one line break rather than two.
QString layoutText(QString s)
{
    // Plain text: only line breaks are read, as new lines.
    s.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    s.replace(QLatin1Char('\n'), QChar::LineSeparator);
    s.replace(QLatin1Char('\r'), QChar::LineSeparator);
    return s;
}

// room is the free space and may be negative. Example: Center with room 30 gives 15, and with room
// −10 gives −5, so overflowing text spills evenly to both sides.
double alignedOffset(TextAlign a, double room)
{
    switch (a) {
    case TextAlign::Leading:
        return 0;
    case TextAlign::Center:
        return room / 2;
    case TextAlign::Trailing:
        return room;
    }
    return 0;
}

// Line width used when text does not wrap, so no line ever breaks.
constexpr double unbounded = 1e7;

} // namespace

TextControl::TextControl(Component* owner) : Control(owner)
{
    loadFonts();
}

TextControl::~TextControl() = default;

QFont TextControl::font() const
{
    return makeFont(family_, fontSize_, style_);
}

void TextControl::textChanged()
{
    // Called before the cache is dropped, since boundingRect() depends on textRect().
    prepareGeometryChange();
    layout_.reset();
    applyAutoSize();
    changed();
}

void TextControl::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    textChanged();
}

void TextControl::setFontFamily(const QString& family)
{
    family_ = family;
    textChanged();
}

void TextControl::setFontSize(double pixels)
{
    fontSize_ = pixels;
    textChanged();
}

void TextControl::setFontStyle(FontStyles style)
{
    style_ = style;
    textChanged();
}

void TextControl::setHorzAlign(TextAlign a)
{
    horzAlign_ = a;
    textChanged();
}

void TextControl::setVertAlign(TextAlign a)
{
    vertAlign_ = a;
    textChanged();
}

void TextControl::setWordWrap(bool on)
{
    wordWrap_ = on;
    textChanged();
}

void TextControl::setAutoSize(bool on)
{
    autoSize_ = on;
    textChanged();
}

void TextControl::setTextShift(const QPointF& shift)
{
    textShift_ = shift;
    textChanged();
}

void TextControl::setCell(double left, double right)
{
    cellLeft_ = left;
    // right is raised to at least left, so the cell width is never negative.
    cellRight_ = std::max(left, right);
    textChanged();
}

void TextControl::sizeChanged()
{
    layout_.reset();
    applyAutoSize();
}

void TextControl::applyAutoSize()
{
    // The guard stops a size change made here from starting another auto-size pass.
    if (!autoSize_ || sizing_)
        return;
    sizing_ = true;
    // With wrapping, the width stays and only the height follows the wrapped text. Without it,
    // both sides take the text's natural size.
    if (wordWrap_) {
        layout_.reset();
        const QRectF r = textRect();
        setHeight(r.height());
    } else {
        setSize(naturalTextSize());
    }
    // The layout built while measuring used the old size, so it is dropped.
    layout_.reset();
    sizing_ = false;
}

const QTextLayout& TextControl::layout() const
{
    if (layout_)
        return *layout_;
    layOut(layoutText(text_), 0, width());
    cut_ = false;
    // The full-width layout is kept unless the control is a cell, does not wrap, and its text
    // reaches past the cell, with 0.01 px of slack.
    if (!isCell() || wordWrap_ || (textRect_.left() >= cellLeft_ - 0.01 && textRect_.right() <= cellRight_ + 0.01))
        return *layout_;
    cut_ = true;
    // Each line cut to the cell's width and aligned within it.
    const QFontMetricsF metrics(font(), const_cast<QPaintDevice*>(fontDevice()));
    QStringList lines = layoutText(text_).split(QChar::LineSeparator);
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, cellRight_ - cellLeft_);
    layOut(lines.join(QChar::LineSeparator), cellLeft_, cellRight_ - cellLeft_);
    return *layout_;
}

void TextControl::layOut(const QString& shown, double left, double w) const
{
    layout_ = std::make_unique<QTextLayout>(shown, font(), const_cast<QPaintDevice*>(fontDevice()));
    QTextOption opt;
    opt.setWrapMode(wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    opt.setAlignment(Qt::AlignLeft);
    layout_->setTextOption(opt);
    layout_->setCacheEnabled(true);

    // First pass: stack the lines from y = 0 to find the total height y. The second pass then
    // aligns the block and each line.
    double y = 0;
    QList<QTextLine> lines;
    layout_->beginLayout();
    for (;;) {
        QTextLine line = layout_->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(wordWrap_ ? w : unbounded);
        line.setPosition(QPointF(0, y));
        y += line.height();
        lines.append(line);
    }
    layout_->endLayout();

    // Example: a box 17 high with a 15 px text block and Center gives top = 1, plus the vertical
    // shift.
    const double top = alignedOffset(vertAlign_, height() - y) + textShift_.y();
    double leftmost = unbounded, right = -unbounded;
    for (QTextLine& line : lines) {
        const double lw = line.naturalTextWidth();
        // Each line is aligned on its own natural width within [left, left + w], even when it does
        // not wrap.
        const double x = left + alignedOffset(horzAlign_, w - lw) + textShift_.x();
        line.setPosition(QPointF(x, line.position().y() + top));
        leftmost = std::min(leftmost, x);
        right = std::max(right, x + lw);
    }
    // textRect_ spans from the leftmost line start to the rightmost line end, over the whole block
    // height.
    textRect_ = lines.isEmpty() ? QRectF(0, top, 0, 0) : QRectF(leftmost, top, right - leftmost, y);
}

QRectF TextControl::textRect() const
{
    // Called only to fill textRect_ if the layout is not yet cached.
    layout();
    return textRect_;
}

QSizeF TextControl::naturalTextSize() const
{
    // Measured in a separate layout without wrapping, so the cached layout is untouched: the
    // widest line and the sum of the line heights.
    QTextLayout l(layoutText(text_), font(), const_cast<QPaintDevice*>(fontDevice()));
    QTextOption opt;
    opt.setWrapMode(QTextOption::NoWrap);
    l.setTextOption(opt);
    double w = 0, h = 0;
    l.beginLayout();
    for (;;) {
        QTextLine line = l.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(unbounded);
        w = std::max(w, line.naturalTextWidth());
        h += line.height();
    }
    l.endLayout();
    return QSizeF(w, h);
}

QRectF TextControl::boundingRect() const
{
    // Box and text together, with 1 px for antialiasing. A cell limits the horizontal extent to
    // the span covering both the box and the cell.
    QRectF r = localRect().united(textRect()).adjusted(-1, -1, 1, 1);
    if (isCell()) {
        r.setLeft(std::max(r.left(), std::min(0.0, cellLeft_)));
        r.setRight(std::min(r.right(), std::max(width(), cellRight_)));
    }
    return r;
}

void TextControl::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (text_.isEmpty())
        return;
    p->setRenderHint(QPainter::TextAntialiasing, true);
    p->setPen(textColor());
    const QTextLayout& shown = layout();
    if (cut_) {
        // Glyphs may reach a little past their advance; a cut text shows none of that either.
        const QRectF r = textRect();
        // Only the horizontal extent cuts. Vertically the clip reaches one box height plus 1 px
        // beyond the text on each side.
        p->setClipRect(QRectF(cellLeft_, r.top() - height() - 1, cellRight_ - cellLeft_, r.height() + 2 * height() + 2),
                       Qt::IntersectClip);
    }
    shown.draw(p, QPointF(0, 0));
}

void keepInCells(const QList<TextControl*>& cells, const QList<double>& borders)
{
    for (TextControl* c : cells) {
        if (!c)
            continue;
        // The anchor is the point the text grows from: the left edge for Leading, the right edge
        // for Trailing, otherwise the centre.
        const double a = c->x(), b = c->x() + c->width();
        double anchor = (a + b) / 2;
        if (c->horzAlign() == TextAlign::Leading)
            anchor = a;
        else if (c->horzAlign() == TextAlign::Trailing)
            anchor = b;
        double left = a, right = b;
        // Of the borders strictly inside the control, the nearest one left of the anchor becomes
        // the left bound and the nearest one right of it becomes the right bound. A border exactly
        // at the anchor is ignored.
        for (double x : borders) {
            if (x > a && x < anchor)
                left = std::max(left, x);
            else if (x < b && x > anchor)
                right = std::min(right, x);
        }
        // Bounds go to local coordinates. Example: x = 100, width 200, Center (anchor 200) and
        // borders {150, 260} give setCell(50, 160).
        c->setCell(left - a, right - a);
    }
}

// ---- Label

Label::Label(Component* owner) : TextControl(owner)
{
    setSize(120, 17);
}

void Label::setStyleLookup(const QString& name)
{
    styleLookup_ = name;
    // Only the colour depends on the lookup name, so a repaint is enough and the layout stays.
    update();
}

QColor Label::textColor() const
{
    // Looked up on each call. The label's own style name is tried first, then "labelstyle", then
    // black as the fallback.
    const Form* f = form();
    const StyleBook* book = f ? f->styleBook() : nullptr;
    if (book) {
        if (!styleLookup_.isEmpty()) {
            if (auto c = book->labelTextColor(styleLookup_))
                return *c;
        }
        if (auto c = book->labelTextColor(QStringLiteral("labelstyle")))
            return *c;
    }
    return Qt::black;
}

// ---- Text

Text::Text(Component* owner) : TextControl(owner)
{
    // Text is centred by default, unlike the other text controls.
    horzAlign_ = TextAlign::Center;
}

void Text::setColor(const QColor& c)
{
    color_ = c;
    update();
}

} // namespace ui
