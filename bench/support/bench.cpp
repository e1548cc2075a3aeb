#include "bench/support/bench.h"

#include "platform/db/query.h"
#include "platform/desktop/protectedtext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace bench {

PastaXdg::PastaXdg()
{
    for (const char* v : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString d = dir_.filePath(v);
        QDir().mkpath(d);
        QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(v, d.toLocal8Bit());
    }
}

Sessao::Sessao(const PastaXdg& xdg, const QString& banco, const QDate& hoje)
    : relogio(hoje)
{
    const QString usuario = qEnvironmentVariable("ISC_USER");
    const QString senha = qEnvironmentVariable("ISC_PASSWORD");
    QDir().mkpath(xdg.filePath("XDG_CONFIG_HOME/TempQZT"));
    QFile ini(xdg.filePath("XDG_CONFIG_HOME/TempQZT/ConfigGadGet.Ini"));
    ini.open(QIODevice::WriteOnly);
    ini.write(QStringLiteral("[Configuracoes]\r\nLocRem=L\r\nCaminhoBanco=%1\r\nUsuario=%2\r\nSenha=%3\r\n")
                  .arg(banco, usuario, desktop::protectText(senha))
                  .toUtf8());
    ini.close();
    conexao.setConfiguracao("L", "", "", banco, usuario, senha);
}

bool Sessao::Conecta()
{
    if (conexao.conectarBanco())
        return true;
    std::fprintf(stderr, "%s\n", qPrintable(conexao.ultimoErro()));
    return false;
}

bool Sessao::Falhou(const QString& caso) const
{
    if (mensagens.texts().isEmpty())
        return false;
    std::fprintf(stderr, "%srefresh failed: %s\n", caso.isEmpty() ? "" : qPrintable(caso + QStringLiteral(": ")),
                 qPrintable(mensagens.texts().join(" | ")));
    return true;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void ImprimeCarga()
{
    QFile carga("/proc/loadavg");
    if (carga.open(QIODevice::ReadOnly))
        std::printf("load average at the start: %s", carga.readAll().constData());
}

namespace {

// A bound value written as a constant of its type; a date at midnight as the day alone.
QString Constante(const db::Value& v)
{
    switch (v.kind()) {
    case db::Value::Kind::Null:
        return QStringLiteral("NULL");
    case db::Value::Kind::Text:
        return QLatin1Char('\'') + v.asString().replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    case db::Value::Kind::Integer:
        return QString::number(v.asInteger());
    case db::Value::Kind::Float:
        return QString::number(v.asFloat(), 'g', 17);
    case db::Value::Kind::DateTime: {
        const QDateTime dt = v.asDateTime();
        return QStringLiteral("CAST('%1' AS DATE)")
            .arg(dt.time() == QTime(0, 0) ? dt.date().toString(Qt::ISODate)
                                          : dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    }
    }
    return {};
}

} // namespace

QString ComValores(db::Query& q)
{
    QString sql = q.text();
    for (const QString& nome : q.paramNames())
        sql.replace(QRegularExpression(QLatin1Char(':') + nome + QStringLiteral("\\b"),
                                       QRegularExpression::CaseInsensitiveOption),
                    Constante(q.paramByName(nome)));
    return sql;
}

double TempoDoIsql(const QString& banco, const QStringList& comandos)
{
    QTemporaryDir dir;
    QFile script(dir.filePath("bench.sql"));
    script.open(QIODevice::WriteOnly);
    QTextStream out(&script);
    out << "SET STATS ON;\n";
    for (const QString& c : comandos)
        out << c << ";\n";
    out.flush();
    script.close();

    QProcess isql;
    isql.setProcessChannelMode(QProcess::MergedChannels);
    isql.setStandardOutputFile(dir.filePath("saida.txt"));
    isql.start("isql-fb", {"-q", "-sql_dialect", "1", "-ch", "UTF8", "-i", script.fileName(), banco});
    isql.waitForFinished(-1);
    QFile saidaArq(dir.filePath("saida.txt"));
    saidaArq.open(QIODevice::ReadOnly);
    const QString saida = QString::fromUtf8(saidaArq.readAll());
    static const QRegularExpression tempo(QStringLiteral("Elapsed time\\s*=\\s*([0-9.]+) sec"));
    double soma = 0;
    int n = 0;
    for (auto m = tempo.globalMatch(saida); m.hasNext(); ++n)
        soma += m.next().captured(1).toDouble() * 1000;
    if (n != comandos.size()) {
        std::fprintf(stderr, "isql ran %d of %d statements:\n%s\n", n, int(comandos.size()), qPrintable(saida.right(2000)));
        return -1;
    }
    return soma;
}

} // namespace bench
