#include "platform/desktop/trayicon.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSystemTrayIcon>

namespace desktop {

namespace {

struct TrayRecord {
    bool added = false;
    QString toolTip;
    QPointer<QSystemTrayIcon> icon;
};

TrayRecord& record()
{
    static TrayRecord r;
    return r;
}

// The program's own icon; a plain mark when the program set none, since the notification
// area shows nothing for an empty icon.
QIcon programIcon()
{
    QIcon icon = QGuiApplication::windowIcon();
    if (!icon.isNull())
        return icon;
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xFF004C4C));
    painter.setBrush(QColor(0xFF1A9E9E));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 27, 27), 6, 6);
    painter.end();
    return QIcon(pixmap);
}

} // namespace

void addTrayIcon(QObject* owner, const QString& toolTip)
{
    TrayRecord& r = record();
    removeTrayIcon();
    r.added = true;
    r.toolTip = toolTip.left(kTrayToolTipMax);
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // A new object each time: the icon removed is always the one last added, whatever owner.
    auto* icon = new QSystemTrayIcon(programIcon(), owner);
    icon->setToolTip(r.toolTip);
    icon->show();
    r.icon = icon;
}

void removeTrayIcon()
{
    TrayRecord& r = record();
    r.added = false;
    r.toolTip.clear();
    if (r.icon) {
        r.icon->hide();
        delete r.icon.data();
    }
    r.icon = nullptr;
}

bool trayIconAdded() { return record().added; }
QString trayIconToolTip() { return record().toolTip; }
bool trayIconShown() { return record().icon && record().icon->isVisible(); }

} // namespace desktop
