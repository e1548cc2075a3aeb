#include "platform/ui/form.h"

#include "platform/ui/control.h"
#include "platform/ui/shapes.h"
#include "platform/ui/stylebook.h"

#include <QEnterEvent>
#include <QGraphicsSceneMouseEvent>
#include <QPointer>
#include <QSet>
#include <QResizeEvent>
#include <QTimer>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

namespace ui {

namespace {

// Whether an item itself puts pixels on the screen at a local point (nullopt point: anywhere).
bool drawsAt(QGraphicsItem* item, const QPointF* local = nullptr)
{
    if (auto* c = dynamic_cast<Control*>(item)) {
        if (!c->hitTest() || !c->drawsSomething())
            return false;
        return !local || c->inputRect().contains(*local);
    }
    // Foreign widgets (a hosted widget's popups, charts) draw their box.
    return item->isWidget();
}

bool takesInput(QGraphicsItem* item)
{
    return drawsAt(item);
}

bool isForeignWidget(QGraphicsItem* item)
{
    return item->isWidget() && !dynamic_cast<Control*>(item);
}

} // namespace

Form::Form(Component* owner) : Component(owner), scene_(new FormScene(this)) {}

Form::~Form()
{
    destroyComponents();
    hovered_ = nullptr;
    delete scene_;
    scene_ = nullptr;
}

Form* Form::of(const QGraphicsScene* scene)
{
    auto* fs = qobject_cast<const FormScene*>(scene);
    return fs ? fs->form() : nullptr;
}

void Form::setStyleBook(StyleBook* book)
{
    if (book == styleBook_)
        return;
    if (styleBook_)
        disconnect(styleBook_, nullptr, this, nullptr);
    styleBook_ = book;
    if (book)
        connect(book, &StyleBook::stylesChanged, scene_, [this] {
            scene_->update();
            ++lookSerial_;
        });
    scene_->update();
    ++lookSerial_;
    emit styleBookChanged();
}

QList<Control*> Form::controls() const
{
    QList<Control*> out;
    for (QGraphicsItem* it : scene_->items(Qt::AscendingOrder)) {
        if (!it->parentItem()) {
            if (auto* c = dynamic_cast<Control*>(it))
                out.append(c);
        }
    }
    return out;
}

bool Form::takesInputAt(const QPointF& pos) const
{
    for (QGraphicsItem* it : scene_->items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (!it->isVisible() || it->effectiveOpacity() <= 0)
            continue;
        const QPointF local = it->mapFromScene(pos);
        if (drawsAt(it, &local))
            return true;
    }
    return false;
}

Control* Form::controlAt(const QPointF& pos) const
{
    if (!takesInputAt(pos))
        return nullptr;
    for (QGraphicsItem* it : scene_->items(pos, Qt::IntersectsItemShape, Qt::DescendingOrder)) {
        if (!it->isVisible())
            continue;
        Control* c = controlOf(it);
        if (c && c->hitTest())
            return c;
    }
    return nullptr;
}

namespace {

// Visits `top` and its descendants depth first, each with its rectangle `rectOf(item)` in the
// top item's coordinates cut by the clip of its clipping ancestors (empty rectangles are not
// visited); an item `enters` refuses is skipped with its children.
template <class Enters, class RectOf, class Visit>
void forEachClippedRect(QGraphicsItem* top, Enters enters, RectOf rectOf, Visit visit)
{
    struct Frame {
        QGraphicsItem* item;
        std::optional<QRectF> clip;
    };
    QList<Frame> stack{{top, std::nullopt}};
    while (!stack.isEmpty()) {
        const Frame f = stack.takeLast();
        QGraphicsItem* it = f.item;
        if (!enters(it))
            continue;
        const QTransform toTop = it == top ? QTransform() : it->itemTransform(top);
        if (const std::optional<QRectF> own = rectOf(it)) {
            QRectF r = toTop.mapRect(*own);
            if (f.clip)
                r &= *f.clip;
            if (!r.isEmpty())
                visit(r);
        }
        std::optional<QRectF> clip = f.clip;
        if (it->flags() & QGraphicsItem::ItemClipsChildrenToShape) {
            const QRectF mine = toTop.mapRect(it->boundingRect());
            clip = clip ? (*clip & mine) : mine;
        }
        for (QGraphicsItem* child : it->childItems())
            stack.append({child, clip});
    }
}

} // namespace

QRegion Form::subtreeRegion(QGraphicsItem* top, bool (*counts)(QGraphicsItem*)) const
{
    QRegion out;
    forEachClippedRect(
        top, [](QGraphicsItem* it) { return it->isVisible() && it->opacity() > 0; },
        [counts](QGraphicsItem* it) -> std::optional<QRectF> {
            if (!counts(it))
                return std::nullopt;
            const auto* c = dynamic_cast<Control*>(it);
            return c ? c->inputRect() : it->boundingRect();
        },
        [&out](const QRectF& r) { out += r.toAlignedRect(); });
    return out;
}

QRegion Form::inputRegion() const
{
    QRegion out;
    for (QGraphicsItem* it : scene_->items(Qt::AscendingOrder)) {
        if (it->parentItem())
            continue;
        QRegion local;
        // Only our controls say when they change; other items are measured every time.
        if (dynamic_cast<Control*>(it)) {
            auto cached = regionCache_.constFind(it);
            if (cached == regionCache_.constEnd())
                cached = regionCache_.insert(it, subtreeRegion(it, takesInput));
            local = *cached;
        } else {
            local = subtreeRegion(it, takesInput);
        }
        out += it->sceneTransform().map(local);
    }
    return out;
}

QRectF Form::subtreeBounds(QGraphicsItem* top) const
{
    // Hidden descendants count too: a view the gadget can switch to.
    QRectF out;
    forEachClippedRect(
        top, [](QGraphicsItem*) { return true; },
        [](QGraphicsItem* it) -> std::optional<QRectF> { return it->boundingRect(); },
        [&out](const QRectF& r) { out |= r; });
    return out;
}

QRectF Form::contentBounds() const
{
    QRectF out;
    for (QGraphicsItem* it : scene_->items(Qt::AscendingOrder)) {
        if (it->parentItem() || !it->isVisible())
            continue;
        QRectF local;
        if (dynamic_cast<Control*>(it)) {
            auto cached = boundsCache_.constFind(it);
            if (cached == boundsCache_.constEnd())
                cached = boundsCache_.insert(it, subtreeBounds(it));
            local = *cached;
        } else {
            local = subtreeBounds(it);
        }
        if (!local.isEmpty())
            out |= it->sceneTransform().mapRect(local);
    }
    return out;
}

QRegion Form::widgetRegion() const
{
    QRegion out;
    for (QGraphicsItem* it : scene_->items(Qt::AscendingOrder)) {
        if (!it->parentItem())
            out += it->sceneTransform().map(subtreeRegion(it, isForeignWidget));
    }
    if (out.isEmpty())
        return out;
    // A widget on a filled shape (a chart on a rounded panel) paints inside that shape: the
    // corners the shape rounds off stay out, as they are out of what the shape paints.
    QSet<Shape*> under;
    for (QGraphicsItem* it : scene_->items()) {
        if (!isForeignWidget(it) || !it->isVisible())
            continue;
        for (QGraphicsItem* up = it->parentItem(); up; up = up->parentItem()) {
            auto* shape = dynamic_cast<Shape*>(up);
            if (shape && shape->drawsSomething() && shape->fill().isVisible()) {
                under.insert(shape);
                break;
            }
        }
    }
    for (Shape* shape : std::as_const(under)) {
        const QTransform toScene = shape->sceneTransform();
        const QRegion box = toScene.mapRect(shape->localRect()).toAlignedRect();
        const QRegion inside(toScene.map(shape->outline().toFillPolygon()).toPolygon());
        out -= box - inside;
    }
    return out;
}

void Form::setDrawsOpaque(bool on)
{
    if (on == drawsOpaque_)
        return;
    drawsOpaque_ = on;
    for (QGraphicsItem* it : scene_->items()) {
        if (auto* c = dynamic_cast<Control*>(it))
            c->applyOpacity();
    }
    emit drawsOpaqueChanged();
}

void Form::noteChanged(Control*, bool moveOnly)
{
    if (!moveOnly) {
        regionCache_.clear();
        boundsCache_.clear();
        ++lookSerial_;
    }
    regionDirty_ = true;
    if (flushPending_)
        return;
    flushPending_ = true;
    QTimer::singleShot(0, this, &Form::flush);
}

void Form::controlGone(Control* control)
{
    regionCache_.clear();
    boundsCache_.clear();
    ++lookSerial_;
    regionDirty_ = true;
    if (hovered_ && (hovered_ == control || control->isAncestorOf(hovered_))) {
        hovered_->mouseOver_ = false;
        hovered_ = nullptr;
    }
    if (!flushPending_ && scene_) {
        flushPending_ = true;
        QTimer::singleShot(0, this, &Form::flush);
    }
}

void Form::flush()
{
    flushPending_ = false;
    if (pointer_)
        setHovered(controlAt(*pointer_));
    if (regionDirty_) {
        regionDirty_ = false;
        emit inputRegionChanged();
    }
}

void Form::pointerMoved(const QPointF& pos)
{
    pointer_ = pos;
    setHovered(controlAt(pos));
}

void Form::pointerLeft()
{
    pointer_.reset();
    setHovered(nullptr);
}

void Form::setHovered(Control* c)
{
    if (c == hovered_)
        return;
    QPointer<Control> old(hovered_);
    QPointer<Control> now(c);
    hovered_ = c;
    if (old) {
        old->mouseOver_ = false;
        old->mouseLeave();
    }
    // A leave handler may have moved the pointer's target on (events run inside it).
    if (now && hovered_ == now) {
        now->mouseOver_ = true;
        now->mouseEnter();
    }
}

// ---- scene

FormScene::FormScene(Form* form) : QGraphicsScene(nullptr), form_(form)
{
    // Items move all the time (a drag moves the whole gadget every millisecond); an index
    // would be rebuilt at each step for a few hundred items.
    setItemIndexMethod(QGraphicsScene::NoIndex);
}

bool FormScene::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::GraphicsSceneMouseMove: {
        const bool r = QGraphicsScene::event(event);
        form_->pointerMoved(static_cast<QGraphicsSceneMouseEvent*>(event)->scenePos());
        return r;
    }
    case QEvent::GraphicsSceneLeave:
        form_->pointerLeft();
        break;
    default:
        break;
    }
    return QGraphicsScene::event(event);
}

void FormScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mouseGrabberItem() && !form_->takesInputAt(event->scenePos())) {
        event->ignore();
        return;
    }
    QGraphicsScene::mousePressEvent(event);
    notePress(event);
}

void FormScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (!mouseGrabberItem() && !form_->takesInputAt(event->scenePos())) {
        event->ignore();
        return;
    }
    QGraphicsScene::mouseDoubleClickEvent(event);
    notePress(event);
}

void FormScene::notePress(const QGraphicsSceneMouseEvent* event)
{
    // Only the first press of a held set of buttons picks the control; Qt keeps the grab on it
    // until the last button is up. A release that went elsewhere (a popup took the pointer)
    // leaves nothing behind for the next press.
    if (event->buttons() == event->button())
        pressed_.clear();
    if (!pressed_.isEmpty())
        return;
    for (QGraphicsItem* item = mouseGrabberItem(); item; item = item->parentItem()) {
        if (auto* c = dynamic_cast<Control*>(item))
            pressed_.append(c);
    }
}

void FormScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    const QList<QPointer<Control>> pressed = event->buttons() == Qt::NoButton ? std::exchange(pressed_, {}) : pressed_;
    if (mouseGrabberItem() || pressed.isEmpty()) {
        QGraphicsScene::mouseReleaseEvent(event);
        return;
    }
    // Qt drops the grab, and with it the release, when the control that took the press is
    // freed or hidden before the release (a refresh that builds its rows again under a drag
    // that began on one of them). The press's owner would then never learn that it ended: a
    // drag would go on following the pointer with the button up. The release goes to that
    // control when it still exists, else to its nearest ancestor left that takes the pointer.
    Control* target = nullptr;
    for (const QPointer<Control>& c : pressed) {
        if (c && (c == pressed.first() || c->hitTest())) {
            target = c;
            break;
        }
    }
    if (!target || target->scene() != this) {
        event->ignore();
        return;
    }
    event->setPos(target->mapFromScene(event->scenePos()));
    sendEvent(target, event);
}

// ---- view

FormView::FormView(Form* form, QWidget* parent) : QGraphicsView(form->scene(), parent), form_(form)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Qt::NoBrush);
    setStyleSheet(QStringLiteral("QGraphicsView { background: transparent; border: none; }"));
    viewport()->setAutoFillBackground(false);
    viewport()->setMouseTracking(true);
    setSceneOrigin(QPointF(0, 0));
}

void FormView::setSceneOrigin(const QPointF& origin)
{
    origin_ = origin;
    setSceneRect(QRectF(origin_, QSizeF(viewport()->size())));
}

bool FormView::viewportEvent(QEvent* event)
{
    // Qt drops a move to the place where the pointer last was, so a pointer that comes back
    // where it left brings only this enter: it must place the pointer too.
    if (event->type() == QEvent::Enter)
        form_->pointerMoved(mapToScene(static_cast<QEnterEvent*>(event)->position().toPoint()));
    // The scene finds the item under a press or a wheel turn by mapping the event's screen
    // position back through Qt's record of the window's place, which a window manager can
    // leave wrong for a while (see HostForm): the screen position is made the one that record
    // gives for the event's place in the window, so the item found is the one under the pointer.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPointF global = viewport()->mapToGlobal(e->position());
        if (global == e->globalPosition())
            break;
        QMouseEvent same(e->type(), e->position(), e->scenePosition(), global, e->button(), e->buttons(),
                         e->modifiers(), e->pointingDevice());
        return passOn(event, same);
    }
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        const QPointF global = viewport()->mapToGlobal(e->position());
        if (global == e->globalPosition())
            break;
        QWheelEvent same(e->position(), global, e->pixelDelta(), e->angleDelta(), e->buttons(), e->modifiers(),
                         e->phase(), e->inverted(), e->source(), e->pointingDevice());
        return passOn(event, same);
    }
    default:
        break;
    }
    return QGraphicsView::viewportEvent(event);
}

bool FormView::passOn(QEvent* original, QInputEvent& same)
{
    same.setTimestamp(static_cast<QInputEvent*>(original)->timestamp());
    const bool handled = QGraphicsView::viewportEvent(&same);
    original->setAccepted(same.isAccepted());
    return handled;
}

void FormView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    setSceneRect(QRectF(origin_, QSizeF(viewport()->size())));
}

} // namespace ui
