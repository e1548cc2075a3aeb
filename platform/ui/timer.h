#pragma once
// Timer with the platform's semantics, over QTimer:
// - enabled is a setting apart from running: setEnabled(true) on an enabled timer does not
//   restart its count; off and on again does.
// - a new interval on an enabled timer restarts the count (the same interval changes nothing).
// - an interval of 0 (or below, or above INT_MAX ms) leaves the timer enabled but it never
//   fires (QTimer would fire at every pass of the event loop).
// - onTimer runs inside ui::guarded: an exception becomes a message, the timer keeps going.
// A timer may have an owner (it is then one of its components) or none (a member).
//
//   ui::Timer t;  t.setInterval(ui::minutesToMilliseconds(minutes));
//   t.onTimer = [this](ui::Timer*) { refresh(); };  t.setEnabled(true);

#include "platform/ui/component.h"

#include <QTimer>

#include <climits>
#include <functional>

namespace ui {

class Timer : public Component {
    Q_OBJECT
public:
    explicit Timer(Component* owner = nullptr);
    ~Timer() override;

    qint64 interval() const { return interval_; }
    void setInterval(qint64 ms);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool on);
    // Counting towards a tick: enabled with an interval it can run.
    bool isActive() const { return timer_.isActive(); }

    std::function<void(Timer* sender)> onTimer;

    static constexpr qint64 maxInterval = INT_MAX;

private:
    void update();
    QTimer timer_;
    qint64 interval_ = 1000;
    bool enabled_ = false;
};

// minutes * 60000 in 64 bits (a 32-bit product overflows past 35791 minutes).
constexpr qint64 minutesToMilliseconds(qint64 minutes) { return minutes * 60000; }

// Lets pending events (paint, input, timers) run before going on.
void processPendingEvents();

} // namespace ui
