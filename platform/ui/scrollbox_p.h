#pragma once
// Internal items of ScrollBox: the content that holds the rows and the slim vertical bar.

#include <QGraphicsItem>

namespace ui {

class ScrollBox;

class ScrollContent : public QGraphicsItem {
public:
    explicit ScrollContent(ScrollBox* box);
    ScrollBox* box() const { return box_; }
    // A row moved or changed size: the content size and the bar follow at once.
    void childGeometryChanged();

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    ScrollBox* box_;
};

class ScrollBar : public QGraphicsItem {
public:
    explicit ScrollBar(ScrollBox* box);
    void setHeight(double h);
    QRectF thumbRect() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    ScrollBox* box_;
    double height_ = 0;
    double dragOffset_ = -1;   // where in the thumb it was grabbed; -1 when not dragging
};

} // namespace ui
