/*
 * Scrolls a clipped box vertically by moving an inner content item that holds the rows, with a bar
 * over the right edge. position_ is the one scroll state: setViewportPosition clamps it to
 * 0..maxPosition(), and applyPosition moves the content to -position_ and repaints the bar.
 * realign places, sizes and shows the bar and re-clamps the position. It runs on construction, on
 * resize, when a row's geometry changes, and one event-loop pass after a row is added or removed.
 * The bar reads contentHeight and the position to draw and drag its thumb.
 */
#include "platform/ui/scrollbox.h"

#include "platform/ui/scrollbox_p.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace ui {

namespace {
constexpr double wheelStep = 45;   // pixels per wheel notch: three list rows
constexpr double minThumb = 16;
} // namespace

// ---- content

ScrollContent::ScrollContent(ScrollBox* box) : QGraphicsItem(box), box_(box)
{
    setFlag(ItemHasNoContents);
}

void ScrollContent::childGeometryChanged()
{
    box_->realign();
}

QVariant ScrollContent::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemChildAddedChange || change == ItemChildRemovedChange) {
        // A removed row may be halfway through its destructor: look at the rows only later.
        QPointer<ScrollBox> box(box_);
        QTimer::singleShot(0, box_, [box] {
            if (box)
                box->realign();
        });
        if (change == ItemChildAddedChange)
            box_->update();
    }
    return QGraphicsItem::itemChange(change, value);
}

// ---- bar

ScrollBar::ScrollBar(ScrollBox* box) : QGraphicsItem(box), box_(box)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setVisible(false);
}

void ScrollBar::setHeight(double h)
{
    prepareGeometryChange();
    height_ = h;
}

QRectF ScrollBar::boundingRect() const
{
    return QRectF(0, 0, ScrollBox::barWidth, height_);
}

QRectF ScrollBar::thumbRect() const
{
    const double content = box_->contentHeight();
    if (content <= 0 || height_ <= 0)
        return {};
    // The thumb's height is the visible share of the bar, at least minThumb unless the bar is
    // shorter: a bar of 200 with content of 800 gives 50. Its top moves over the remaining 150 in
    // step with the position, so position 300 of 600 puts it at 75.
    const double h = std::clamp(height_ * height_ / content, std::min(minThumb, height_), height_);
    const double range = box_->maxPosition();
    const double y = range > 0 ? (height_ - h) * box_->viewportPosition().y() / range : 0;
    return QRectF(1, y, ScrollBox::barWidth - 2, h);
}

void ScrollBar::paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*)
{
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(0, 0, 0, 40));
    p->drawRoundedRect(boundingRect(), 3, 3);
    p->setBrush(QColor(0, 0, 0, 120));
    p->drawRoundedRect(thumbRect(), 3, 3);
}

void ScrollBar::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    const QRectF thumb = thumbRect();
    if (thumb.contains(event->pos())) {
        // Remembers where in the thumb the press landed; mouseMoveEvent keeps that point under the
        // pointer.
        dragOffset_ = event->pos().y() - thumb.y();
        return;
    }
    // A press beside the thumb pages towards it.
    const double page = box_->height();
    const double y = box_->viewportPosition().y();
    box_->setViewportPosition(QPointF(0, event->pos().y() < thumb.y() ? y - page : y + page));
}

void ScrollBar::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    // Moves only follow a press that landed on the thumb; a release sets the offset back to -1.
    if (dragOffset_ < 0)
        return;
    const double travel = height_ - thumbRect().height();
    if (travel <= 0)
        return;
    const double top = std::clamp(event->pos().y() - dragOffset_, 0.0, travel);
    // Maps the thumb's top from 0..travel onto 0..maxPosition(): with travel 150, top 75 and a
    // maximum of 600 this gives 300.
    box_->setViewportPosition(QPointF(0, top / travel * box_->maxPosition()));
}

void ScrollBar::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    event->accept();
    dragOffset_ = -1;
}

// ---- box

ScrollBox::ScrollBox(Component* owner)
    : Control(owner), content_(new ScrollContent(this)), bar_(new ScrollBar(this))
{
    setFlag(ItemClipsChildrenToShape);
    realign();
}

ScrollBox::~ScrollBox() = default;

QGraphicsItem* ScrollBox::contentItem() const
{
    return content_;
}

QGraphicsItem* ScrollBox::childHost()
{
    return content_;
}

double ScrollBox::contentHeight() const
{
    double bottom = 0;
    for (QGraphicsItem* child : content_->childItems()) {
        // Hidden rows do not count; rows of a box whose panel is hidden (a list refreshed in
        // the small view) do.
        if (!child->isVisibleTo(content_))
            continue;
        if (auto* c = dynamic_cast<Control*>(child))
            bottom = std::max(bottom, c->y() + c->height());
        else
            bottom = std::max(bottom, child->mapRectToParent(child->boundingRect()).bottom());
    }
    return bottom;
}

double ScrollBox::maxPosition() const
{
    return std::max(0.0, contentHeight() - height());
}

bool ScrollBox::isVerticalBarVisible() const
{
    return bar_->isVisibleTo(this);
}

void ScrollBox::setViewportPosition(const QPointF& pos)
{
    position_ = std::clamp(pos.y(), 0.0, maxPosition());
    applyPosition();
}

void ScrollBox::applyPosition()
{
    // Moves the content and reports a change only when the position really differs; the bar is
    // repainted every time so its thumb follows changes in the content's height.
    if (content_->pos().y() != -position_) {
        content_->setPos(0, -position_);
        changed();
    }
    bar_->update();
}

void ScrollBox::realign()
{
    // Half a pixel of slack keeps rounding from showing a bar for content that just fits.
    const bool needBar = contentHeight() > height() + 0.5;
    bar_->setPos(width() - barWidth, 0);
    bar_->setHeight(height());
    bar_->setVisible(needBar);
    // Re-clamps after a change of size: content shrinking to 300 in a box of 200 turns position
    // 300 into 100.
    setViewportPosition(viewportPosition());
}

void ScrollBox::sizeChanged()
{
    realign();
}

void ScrollBox::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Horizontal wheels, and boxes with nothing to scroll, ignore the event so it can reach items
    // beneath.
    if (event->orientation() != Qt::Vertical || maxPosition() <= 0) {
        event->ignore();
        return;
    }
    event->accept();
    // Wheel deltas come in steps of 120 per notch: a delta of -240 scrolls down 90 pixels.
    setViewportPosition(viewportPosition() - QPointF(0, event->delta() / 120.0 * wheelStep));
}

} // namespace ui
