#pragma once
// ScrollBox: a vertical scroll box. Its box is a clipped viewport onto a content that grows
// with the controls placed in it; a slim vertical bar appears at the right edge only while the
// content is taller than the viewport. The wheel and the bar scroll it.
//
//   auto* row = new ui::Layout(scroll);    // owned by the scroll box
//   row->setParentControl(scroll);         // placed in its content
//   row->setBounds(0, 15 * i, 480, 15);
//   scroll->setViewportPosition(scroll->viewportPosition() - QPointF(0, 20));
//
// The content and the bar are internal items, not components: an owned walk never meets them,
// and the pointer over the bar counts as over the scroll box (so it keeps the menu shown)
// while a press there scrolls and does not reach the box's onMouseDown.
// Rows added, moved, resized or removed update the content size and the bar at once;
// realign() does the same on demand. The position is clamped to the content.

#include "platform/ui/control.h"

namespace ui {

class ScrollContent;
class ScrollBar;

class ScrollBox : public Control {
    Q_OBJECT
public:
    explicit ScrollBox(Component* owner = nullptr);
    ~ScrollBox() override;

    // x is always 0 (no horizontal scrolling); y is how far the content is scrolled down.
    QPointF viewportPosition() const { return QPointF(0, position_); }
    void setViewportPosition(const QPointF& pos);

    double contentHeight() const;
    bool isVerticalBarVisible() const;
    bool isHorizontalBarVisible() const { return false; }
    static constexpr double barWidth = 8;   // the "small scroll bars" look

    void realign();

    QGraphicsItem* contentItem() const;
    QGraphicsItem* childHost() override;

protected:
    void sizeChanged() override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    friend class ScrollContent;
    friend class ScrollBar;
    double maxPosition() const;
    void applyPosition();

    ScrollContent* content_;
    ScrollBar* bar_;
    double position_ = 0;
};

} // namespace ui
