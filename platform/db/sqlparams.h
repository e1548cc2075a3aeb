#pragma once

#include <QString>
#include <QStringList>

namespace db {

// A statement with its ":Name" parameters turned into the client's positional "?" markers.
// `names` holds, for each marker in order, the parameter's name in upper case; a name used
// several times appears at each of its places, so one bound value serves them all. Text in
// '...' and "..." (a string constant in dialect 1), and in -- and /* */ comments, is left alone,
// and so is the body of an EXECUTE BLOCK (all after its AS), whose ":name"s are the block's own
// variables: such a block takes its parameters in its input list.
struct PositionalSql {
    QString sql;
    QStringList names;
};

PositionalSql toPositional(const QString& sql);

} // namespace db
