#pragma once
// Small helpers for the ui tests: a shown form and synthetic pointer input through its view.

#include "platform/ui/form.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QImage>
#include <QMouseEvent>
#include <QRect>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <type_traits>

namespace uitest {

// A form shown in a view of the given size, scene (0,0) at the view's top left.
struct ShownForm {
    explicit ShownForm(QSize size = QSize(400, 300))
    {
        view = std::make_unique<ui::FormView>(&form);
        view->resize(size);
        view->show();
        QApplication::processEvents();
    }
    ~ShownForm()
    {
        view.reset();
    }
    ui::Form form;
    std::unique_ptr<ui::FormView> view;
};

inline void sendMouse(ui::FormView* v, QEvent::Type type, QPoint p, Qt::MouseButton button,
                      Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(p), v->viewport()->mapToGlobal(QPointF(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(v->viewport(), &e);
}

inline void moveTo(ui::FormView* v, QPoint p, Qt::MouseButtons held = Qt::NoButton)
{
    sendMouse(v, QEvent::MouseMove, p, Qt::NoButton, held);
}

inline void press(ui::FormView* v, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(v, QEvent::MouseButtonPress, p, b, b);
}

inline void release(ui::FormView* v, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    sendMouse(v, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}

inline void leaveView(ui::FormView* v)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(v->viewport(), &e);
}

using zbtest::waitUntil;

// A gadget's refresh runs its statements on a worker: its figures are in once it has ended.
// What is queued already runs first, so that a refresh a posted event asks for has started
// before the look; then each running refresh is waited for by its agenda's end signal, up to
// the last of a chain (one that came due meanwhile starts as the running one ends).
template <class G>
bool waitForRefresh(G& gadget, int timeoutMs = 30000)
{
    using Agenda = std::remove_reference_t<decltype(gadget.Agenda())>;
    QSignalSpy terminou(&gadget.Agenda(), &Agenda::Terminada);
    QCoreApplication::processEvents();
    QDeadlineTimer deadline(timeoutMs);
    while (gadget.AtualizacaoEmAndamento()) {
        const qint64 resta = deadline.remainingTime();
        if (resta <= 0 || !terminou.wait(int(resta)))
            return false;
    }
    return true;
}

inline QColor px(const QImage& img, int x, int y)
{
    return img.pixelColor(x, y);
}

// Where two pictures of one size differ: the box of the pixels that differ (empty where none
// does) and how many they are.
struct Difference {
    QRect box;
    int pixels = 0;
};

inline Difference difference(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height() && y < b.height(); ++y) {
        for (int x = 0; x < a.width() && x < b.width(); ++x) {
            if (a.pixel(x, y) == b.pixel(x, y))
                continue;
            ++d.pixels;
            d.box |= QRect(x, y, 1, 1);
        }
    }
    return d;
}

} // namespace uitest
