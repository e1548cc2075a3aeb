#pragma once
// The about box's OK button: light grey glass with a white inner rim, turning light blue
// under the pointer, with an inner glow while pressed. The focus glow falls outside the
// button's own box, so the panel behind it paints that (paintFocusGlow).

#include <QColor>
#include <QPushButton>
#include <QVariantAnimation>

class QPainter;

class GlassButton : public QPushButton {
    Q_OBJECT
public:
    explicit GlassButton(const QString& text, QWidget* parent = nullptr);

    // The colour the base is drawn in now (moves between rest and hover).
    QColor baseColour() const { return base_; }

    // Draws the focus glow around `button` on its parent; nothing when it has no focus.
    static void paintFocusGlow(QPainter& painter, const QWidget& button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fadeTo(const QColor& target);

    QColor base_;
    QVariantAnimation fade_;
};
