/*
 * Turns the current row of an open ranking or total query into one Somas value, read as floats.
 */
#include "gadgets/sales/ranking/leiturasql.h"

namespace ranking {

Somas SomasDe(const db::Query& Qry)
{
    return {Qry.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), Qry.fieldByName(QStringLiteral("TOTVENDA")).asFloat(),
            Qry.fieldByName(QStringLiteral("TOTLUCRO")).asFloat()};
}

} // namespace ranking
