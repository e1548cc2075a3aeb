#include "platform/db/dberror.h"

#include <firebird/Interface.h>

#include <algorithm>

namespace db {

bool DatabaseError::hasCode(int code) const
{
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

bool DatabaseError::connectionLost() const
{
    if (timedOut_)
        return true;
    // The client reports a broken link with a general network error followed by what broke
    // (read, write, connect, lookup), so every code of the vector is looked at.
    static const int lost[] = {
        isc_network_error,    isc_net_read_err,       isc_net_write_err,          isc_net_connect_err,
        isc_net_lookup_err,   isc_net_connect_listen_err, isc_net_server_shutdown, isc_conn_lost,
        isc_lost_db_connection, isc_att_shutdown,     isc_shutdown,
    };
    return std::any_of(std::begin(lost), std::end(lost), [this](int code) { return hasCode(code); });
}

} // namespace db
