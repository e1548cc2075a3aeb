#pragma once
// Calendar: a month calendar on a panel, in Brazilian Portuguese with Sunday first.
//
//   auto* cal = new ui::Calendar(rtgResumo);  cal->setParentControl(rtgResumo);
//   cal->setBounds(21, 20, 182, 164);
//   cal->onChange = [this](ui::Calendar*) { ChangeDoCalendario(); };
//   cal->setMarkers(2030, 3, {5, 20}, Qt::black);   // a 3 x 3 circle at the foot of each day
//
// What the gadgets rely on:
// - One selected date, today at creation. onChange runs (inside ui::guarded) whenever it
//   changes, by a click, the keyboard or setSelectedDate.
// - The month shown is always the selected date's: paging to another month (the arrows, the
//   month and year choosers) moves the selected date there, to the same day or the month's
//   last one, so it reports a change too.
// - Markers belong to the month they were set for: on any other month none is drawn, so a
//   page change never shows last month's marks on this month's days.
// - cellTexts(): the 42 day cells in display order (six rows of seven, Sunday first), each
//   the day number without a leading zero; one to seven closing days of the previous month
//   (a whole week when the 1st is a Sunday, as the control draws it), the month's days, then
//   opening days of the next month.
// - setEnabled(false) takes no input (clicks, keys, paging) until enabled again.

#include "platform/ui/widgethost.h"

#include <QColor>
#include <QDate>
#include <QSet>
#include <QStringList>

#include <functional>

class QCalendarWidget;

namespace ui {

// The month chooser of a Qt calendar's header without the drop-down arrow its style draws
// over the month's name (a narrow calendar left "dezembro" squeezed against it); a click on
// the month still opens the list of months.
void plainMonthHeader(QCalendarWidget* calendar);

class Calendar : public WidgetHost {
    Q_OBJECT
public:
    explicit Calendar(Component* owner = nullptr);
    ~Calendar() override;

    QDate selectedDate() const;
    void setSelectedDate(const QDate& date);

    bool isEnabled() const;
    void setEnabled(bool on);

    // The month's days that carry a marker, drawn in `color` while (year, month) is shown.
    void setMarkers(int year, int month, const QSet<int>& days, const QColor& color);
    void clearMarkers();
    // The days marked on the month now shown (empty when the markers are another month's).
    QSet<int> visibleMarkers() const;
    int markedYear() const { return markYear_; }
    int markedMonth() const { return markMonth_; }
    QColor markerColor() const { return markColor_; }

    // The 42 cell texts of (year, month) in display order.
    static QStringList cellTexts(int year, int month);
    QStringList cellTexts() const;

    std::function<void(Calendar* sender)> onChange;

    QCalendarWidget* calendarWidget() const;

private:
    class View;
    friend class View;
    View* view_ = nullptr;
    int markYear_ = 0;
    int markMonth_ = 0;
    QSet<int> markDays_;
    QColor markColor_ = Qt::black;
};

} // namespace ui
