/*
 * Wraps a QCalendarWidget subclass in a WidgetHost component. View fixes a Brazilian Portuguese,
 * Sunday-first look, keeps the selection inside whichever month is paged to, and forwards every
 * selection change to the owner's onChange through guarded(). Markers are plain state on the
 * Calendar (year, month, days, colour) that View::paintCell reads on each repaint, so setMarkers
 * and clearMarkers only store it and ask for a redraw. cellTexts rebuilds the 42 day numbers of
 * the grid for a given month.
 */
#include "platform/ui/calendar.h"

#include "platform/ui/messages.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QPainter>
#include <QTextCharFormat>
#include <QToolButton>

namespace ui {

// Found by the object name Qt gives the month button; when no such child exists nothing changes.
void plainMonthHeader(QCalendarWidget* calendar)
{
    if (auto* mes = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton")))
        mes->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
}

class Calendar::View : public QCalendarWidget {
public:
    explicit View(Calendar* owner) : owner_(owner)
    {
        setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
        setFirstDayOfWeek(Qt::Sunday);
        setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
        setGridVisible(false);
        plainMonthHeader(this);
        QFont f = font();
        f.setPixelSize(10);
        setFont(f);
        // Weekends in the weekday colour: the marker is the only mark a day gets.
        QTextCharFormat normal;
        normal.setForeground(Qt::black);
        setWeekdayTextFormat(Qt::Saturday, normal);
        setWeekdayTextFormat(Qt::Sunday, normal);
        setSelectedDate(QDate::currentDate());
        // Paging moves the selection into the new month, keeping its day clamped to the month's
        // length: 31 January paged to February 2023 becomes 28 February.
        connect(this, &QCalendarWidget::currentPageChanged, this, [this](int y, int m) {
            const QDate sel = selectedDate();
            if (sel.year() == y && sel.month() == m)
                return;
            const QDate primeiro(y, m, 1);
            setSelectedDate(QDate(y, m, qMin(sel.day(), primeiro.daysInMonth())));
        });
        // Fires for every change, including the one the page handler makes; onChange may be empty.
        connect(this, &QCalendarWidget::selectionChanged, this, [this] {
            if (owner_->onChange)
                guarded([this] { owner_->onChange(owner_); });
        });
    }

    // updateCells repaints the grid, so paintCell reads the marker state stored just before.
    void redesenha() { updateCells(); }

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override
    {
        QCalendarWidget::paintCell(painter, rect, date);
        // Markers belong to one year and month only.
        if (date.year() != owner_->markYear_ || date.month() != owner_->markMonth_)
            return;
        // Only the shown month's own days: the neighbours' cells of the same date stay bare.
        if (date.year() != yearShown() || date.month() != monthShown())
            return;
        if (!owner_->markDays_.contains(date.day()))
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(owner_->markColor_, 1));
        painter->setBrush(Qt::NoBrush);
        // A 3-pixel circle, centred across the cell and near its bottom edge.
        painter->drawEllipse(QRectF(rect.x() + rect.width() / 2.0 - 1.5, rect.y() + rect.height() - 3, 3, 3));
        painter->restore();
    }

private:
    Calendar* owner_;
};

Calendar::Calendar(Component* owner) : WidgetHost(owner)
{
    // View keeps a raw pointer back to this Calendar and reads its marker fields while painting.
    view_ = new View(this);
    setWidget(view_);
}

Calendar::~Calendar() = default;

QCalendarWidget* Calendar::calendarWidget() const
{
    return view_;
}

QDate Calendar::selectedDate() const
{
    return view_->selectedDate();
}

void Calendar::setSelectedDate(const QDate& date)
{
    view_->setSelectedDate(date);
    // Shows the date's month too; the page handler then finds the selection already in it and
    // leaves it alone.
    view_->setCurrentPage(date.year(), date.month());
}

bool Calendar::isEnabled() const
{
    return view_->isEnabled();
}

void Calendar::setEnabled(bool on)
{
    view_->setEnabled(on);
}

void Calendar::setMarkers(int year, int month, const QSet<int>& days, const QColor& color)
{
    markYear_ = year;
    markMonth_ = month;
    markDays_ = days;
    markColor_ = color;
    view_->redesenha();
}

void Calendar::clearMarkers()
{
    // Year, month and colour stay as they were; with no days nothing is drawn.
    markDays_.clear();
    view_->redesenha();
}

QSet<int> Calendar::visibleMarkers() const
{
    // Empty unless the markers' month is the one shown, matching what paintCell draws.
    if (markYear_ != view_->yearShown() || markMonth_ != view_->monthShown())
        return {};
    return markDays_;
}

QStringList Calendar::cellTexts(int year, int month)
{
    const QDate primeiro(year, month, 1);
    // Sunday first (Qt counts Monday 1 .. Sunday 7). A month that begins on a Sunday opens
    // with a whole week of the previous one, as the calendar draws it.
    int antes = primeiro.dayOfWeek() % 7;
    if (antes == 0)
        antes = 7;
    QStringList celulas;
    // March 2023 begins on a Wednesday (dayOfWeek 3), so three days of February, 26 to 28, open
    // the grid.
    QDate d = primeiro.addDays(-antes);
    // Six weeks of seven cells, running on into the next month.
    for (int i = 0; i < 42; ++i, d = d.addDays(1))
        celulas << QString::number(d.day());
    return celulas;
}

QStringList Calendar::cellTexts() const
{
    // The month paged to, which may differ from the selected date's month.
    return cellTexts(view_->yearShown(), view_->monthShown());
}

} // namespace ui
