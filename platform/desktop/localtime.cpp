/*
 * Points TZ at the system zone file unless TZ is set, even empty.
 */
#include "platform/desktop/localtime.h"

#include <QByteArray>
#include <QtGlobal>

namespace desktop {

void readLocalTimeZoneOnce()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", QByteArrayLiteral(":/etc/localtime"));
}

} // namespace desktop
