// demo-settings DATABASE GADGET_FOLDER
// Writes the connection to the demo database into the shared settings file through the
// control panel's own store, unless the file already names a database: a user who has set up
// a connection of their own keeps it. Its gadget folder is kept too while it holds the gadget
// programs; one that holds none (a build folder since removed, say) is pointed at
// GADGET_FOLDER, so that "Iniciar Gadgets" finds the programs.

#include "framework/programa/programa.h"
#include "panel/uvariaveis.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

// True when the folder holds at least one of the suite's gadget programs.
bool holdsPrograms(const QString& folder)
{
    if (folder.trimmed().isEmpty())
        return false;
    for (const Programa* p : listaDeProgramas()) {
        const QFileInfo program(QDir(folder).filePath(p->identidade.program));
        if (program.isFile() && program.isExecutable())
            return true;
    }
    return false;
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
        const QString gadgets = QDir(args.at(2)).absolutePath() + QLatin1Char('/');
        const desktop::IniFile ini(desktop::settingsFilePath());
        if (!ini.readString(QStringLiteral("Configuracoes"), QStringLiteral("CaminhoBanco")).isEmpty()) {
            QTextStream out(stdout);
            out << "As configurações existentes foram mantidas: " << desktop::settingsFilePath() << '\n';
            const QString guardada = ini.readString(QStringLiteral("Configuracoes"), QStringLiteral("DiretorioGadgets"));
            if (!holdsPrograms(guardada)) {
                UVariaveis::DiretorioGadgets = gadgets;
                UVariaveis::SalvaDiretorioGadgets();
                out << "A pasta das gadgets (" << (guardada.isEmpty() ? QStringLiteral("vazia") : guardada)
                    << ") não tem os programas; agora é " << gadgets << '\n';
            }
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
        UVariaveis::DiretorioGadgets = gadgets;
        UVariaveis::SalvaIni();
        QTextStream(stdout) << "Configurações do banco de demonstração gravadas em " << desktop::settingsFilePath() << '\n';
        return 0;
    } catch (const std::exception& e) {
        err << "demo-settings: " << e.what() << '\n';
        return 1;
    }
}
