// demo-settings DATABASE GADGET_FOLDER
// Writes the connection to the demo database into the shared settings file through the
// control panel's own store, unless the file already names a database: a user who has set up
// a connection of their own keeps it.

#include "panel/uvariaveis.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <sodium.h>

#include <exception>

namespace {

// The embedded engine does not check the password, but the gadgets refuse to start without
// one; a random one keeps any fixed password out of the program.
QString randomPassword()
{
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes).toHex());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "uso: demo-settings BANCO PASTA_DOS_GADGETS\n";
        return 2;
    }
    try {
        const desktop::IniFile ini(desktop::settingsFilePath());
        if (!ini.readString(QStringLiteral("Configuracoes"), QStringLiteral("CaminhoBanco")).isEmpty()) {
            QTextStream(stdout) << "As configurações existentes foram mantidas: " << desktop::settingsFilePath() << '\n';
            return 0;
        }
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium não pôde ser iniciada");
        UVariaveis::CarregaConfig();
        UVariaveis::LocRem = QStringLiteral("L");
        UVariaveis::Comp = QStringLiteral("0");
        UVariaveis::Servidor.clear();
        UVariaveis::Protocolo.clear();
        UVariaveis::CaminhoBanco = QDir(args.at(1)).absolutePath();
        UVariaveis::Usuario = QStringLiteral("SYSDBA");
        UVariaveis::Senha = randomPassword();
        UVariaveis::DiretorioGadgets = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
        UVariaveis::SalvaIni();
        QTextStream(stdout) << "Configurações do banco de demonstração gravadas em " << desktop::settingsFilePath() << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << "demo-settings: " << e.what() << '\n';
        return 1;
    }
}
