/*
 * A Brazilian Portuguese date edit (dd/MM/yyyy, popup calendar, no focus, no context menu) that
 * accepts and drops every key and wheel event, so its day changes only through the calendar popup
 * or setDataSemAviso.
 */
#include "gadgets/sales/quillet/edicaodata.h"

#include "platform/ui/calendar.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLocale>
#include <QSignalBlocker>
#include <QWheelEvent>

EdicaoData::EdicaoData(QWidget* parent) : QDateEdit(parent)
{
    const QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    setLocale(brasil);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    calendarWidget()->setLocale(brasil);
    ui::plainMonthHeader(calendarWidget());
    setContextMenuPolicy(Qt::NoContextMenu);
    setFocusPolicy(Qt::NoFocus);
    setMinimumSize(1, 1);
}

void EdicaoData::setDataSemAviso(const QDate& Data)
{
    // The blocker silences every signal of this edit until the scope ends, so setDate emits no
    // dateChanged.
    const QSignalBlocker calado(this);
    setDate(Data);
}

void EdicaoData::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

void EdicaoData::keyReleaseEvent(QKeyEvent* event)
{
    event->accept();
}

void EdicaoData::wheelEvent(QWheelEvent* event)
{
    event->accept();
}
