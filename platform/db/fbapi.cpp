#include "platform/db/fbapi.h"

#include "platform/db/engineroot.h"
#include "platform/text/cp1252.h"

namespace db::fb {

Firebird::IMaster* master()
{
    static Firebird::IMaster* m = [] {
        prepareEngineRoot();
        return Firebird::fb_get_master_interface();
    }();
    return m;
}

Firebird::IUtil* util()
{
    static Firebird::IUtil* u = master()->getUtilInterface();
    return u;
}

QString statusText(Firebird::IStatus* status)
{
    char buffer[2048];
    const unsigned n = util()->formatStatus(buffer, sizeof buffer, status);
    // The client formats object names in the connection's character set; the ERP's is WIN1252.
    return text::fromCp1252(buffer, qsizetype(qMin<unsigned>(n, sizeof buffer))).trimmed();
}

int statusCode(Firebird::IStatus* status)
{
    const intptr_t* v = status->getErrors();
    if (v && v[0] == isc_arg_gds)
        return int(v[1]);
    return 0;
}

std::vector<int> statusCodes(Firebird::IStatus* status)
{
    // Items are (kind, value) pairs, a string with its length taking three places; the
    // list ends with isc_arg_end.
    std::vector<int> codes;
    const intptr_t* v = status->getErrors();
    while (v && *v != isc_arg_end) {
        const intptr_t kind = *v;
        if (kind == isc_arg_gds)
            codes.push_back(int(v[1]));
        v += kind == isc_arg_cstring ? 3 : 2;
    }
    return codes;
}

} // namespace db::fb
