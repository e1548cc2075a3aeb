#pragma once
// Label (styled) and Text (a text shape with its own colour).
//
//   auto* l = new ui::Label(panel); l->setParentControl(panel);
//   l->setFontFamily("Tahoma"); l->setFontSize(10); l->setFontStyle(ui::FontStyle::Bold);
//   l->setHorzAlign(ui::TextAlign::Leading); l->setText(nome); l->setWidth(220);
//   l->setWordWrap(false); l->setAutoSize(false);
//
// Texts are always drawn as plain text: "<b>x</b>" shows its angle brackets. A line break in
// the text starts a new line. Sizes are pixels (fractional allowed), see fonts.h.
//
// Wrapping breaks at word boundaries (a word longer than the width is broken anywhere).
// Auto size: with word wrap off the box takes the text's width and height; with word wrap on
// it keeps its width and takes the height of the wrapped text. It is re-applied whenever the
// text, font, wrap or (when wrapping) width changes, so it wins over an earlier or later width.
// The X position stays: a trailing-aligned auto-size label grows to the right.
// Text that does not fit is drawn beyond the box, not clipped, unless the control is a cell of a
// grid (setCell): its text then stays within the cell's columns, as a grid draws its cells.
//
// Label colour: from the active style book of the label's form (Form::styleBook): the style
// named by styleLookup(), else "labelstyle", else the platform default, black. Changing the
// form's style book recolours every label at once. Text shapes ignore style books.
//
// Defaults            Label                        Text
//   font             "Segoe UI" 12 px regular      "Segoe UI" 12 px regular
//   alignment        leading, vertically centred   centred both ways
//   word wrap        on                            on
//   auto size        off                           off
//   size             120 x 17                      50 x 50

#include "platform/ui/control.h"
#include "platform/ui/fonts.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class QTextLayout;

namespace ui {

enum class TextAlign { Center, Leading, Trailing };

// Base of Label and Text; not used on its own.
class TextControl : public Control {
    Q_OBJECT
public:
    explicit TextControl(Component* owner = nullptr);
    ~TextControl() override;

    QString text() const { return text_; }
    void setText(const QString& text);

    QString fontFamily() const { return family_; }
    void setFontFamily(const QString& family);
    double fontSize() const { return fontSize_; }
    void setFontSize(double pixels);
    FontStyles fontStyle() const { return style_; }
    void setFontStyle(FontStyles style);
    QFont font() const;

    TextAlign horzAlign() const { return horzAlign_; }
    void setHorzAlign(TextAlign a);
    TextAlign vertAlign() const { return vertAlign_; }
    void setVertAlign(TextAlign a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    // Draws the text this far from where its box and alignment put it (the box stays): an
    // auto-sized label in a row of taller, centred labels shifted down onto their line.
    QPointF textShift() const { return textShift_; }
    void setTextShift(const QPointF& shift);

    // The columns, in local x, that the text of a grid's cell stays within (keepInCells sets
    // them). Text that its alignment in the box would draw past them is cut at its end to an
    // ellipsis ("26400,…") and aligned within them, and nothing is drawn outside them: the
    // end is cut, not the start, so a figure keeps its leading digits and shows that it lost
    // some, where a number cut on its left would read as another number. A text that fits is
    // drawn as without cell. An empty span (left >= right) ends the cell.
    void setCell(double left, double right);
    bool isCell() const { return cellRight_ > cellLeft_; }
    double cellLeft() const { return cellLeft_; }
    double cellRight() const { return cellRight_; }

    // The colour the text is drawn in now.
    virtual QColor textColor() const = 0;

    // Where the laid-out text lies, in local coordinates (it may reach beyond the box).
    QRectF textRect() const;
    // Width and height of the text laid out on one line per line break (no wrapping).
    QSizeF naturalTextSize() const;

    bool drawsSomething() const override { return !text_.isEmpty(); }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void sizeChanged() override;

private:
    void textChanged();
    void applyAutoSize();
    const QTextLayout& layout() const;
    void layOut(const QString& shown, double left, double width) const;

    QString text_;
    QString family_ = QStringLiteral("Segoe UI");
    double fontSize_ = 12;
    FontStyles style_;
    TextAlign horzAlign_ = TextAlign::Leading;
    TextAlign vertAlign_ = TextAlign::Center;
    bool wordWrap_ = true;
    bool autoSize_ = false;
    bool sizing_ = false;
    QPointF textShift_;
    double cellLeft_ = 0;
    double cellRight_ = 0;
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable QRectF textRect_;
    // The text of a cell did not fit and was cut to it.
    mutable bool cut_ = false;

    friend class Text;
};

class Label : public TextControl {
    Q_OBJECT
public:
    explicit Label(Component* owner = nullptr);

    QString styleLookup() const { return styleLookup_; }
    void setStyleLookup(const QString& name);

    QColor textColor() const override;

private:
    QString styleLookup_;
};

class Text : public TextControl {
    Q_OBJECT
public:
    explicit Text(Component* owner = nullptr);

    QColor color() const { return color_; }
    void setColor(const QColor& c);

    QColor textColor() const override { return color_; }

private:
    QColor color_ = Qt::black;
};

// The labels of one row or table of a grid become its cells: each label's cell is its box cut at
// the column borders (x in the labels' parent coordinates: the grid's lines, the edges of the
// neighbouring cells' boxes) that fall inside it, keeping the part that holds the text's
// anchor (the right end of a trailing text, the left end of a leading one, the middle of a
// centred one).
void keepInCells(const QList<TextControl*>& cells, const QList<double>& borders);

} // namespace ui
