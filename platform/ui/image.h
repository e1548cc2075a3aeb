#pragma once
// Image: shows a picture in its box. Wrap modes: Fit (the default: scaled to fit, aspect kept,
// centred), Stretch (scaled to the box), Original (actual size at the top left, clipped to the
// box), Tile (repeated from the top left).

#include "platform/ui/control.h"

#include <QPixmap>

namespace ui {

class Image : public Control {
    Q_OBJECT
public:
    enum class Wrap { Fit, Stretch, Original, Tile };

    explicit Image(Component* owner = nullptr);

    QPixmap bitmap() const { return bitmap_; }
    void setBitmap(const QPixmap& pm);   // a copy; QPixmap shares the pixels until written
    Wrap wrapMode() const { return wrap_; }
    void setWrapMode(Wrap w);

    bool drawsSomething() const override { return !bitmap_.isNull(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap bitmap_;
    Wrap wrap_ = Wrap::Fit;
};

} // namespace ui
