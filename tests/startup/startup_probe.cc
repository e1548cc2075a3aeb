// startup_probe PROGRAM
// Runs the start-up of the gadget program PROGRAM (a name of the identity table) exactly as
// its main block does, with two differences: every message is printed instead of shown,
//   message <warning|information|error> <text, line breaks as \n>
// and the gadget is one that reports the hand-over:
//   created Listar=<v> TipoDeLucro=<v> IniWindows=<v>    the section as the file holds it then
//   refresh inic=<0|1> config=<0|1> conexao=<0|1> iniciando=<0|1>
//   qt <text>                                           Qt's own "Cancel", in the program's language
//   gadgets <n>                                         after one more activation of the form
// and then ends the event loop.
#include "framework/config/gadgetidentities.h"
#include "framework/connection/tconexao.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/executagadget.h"
#include "framework/startup/tinicializacao.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/settingsfile.h"
#include "platform/ui/messages.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

int gadgetsCriadas = 0;
QString programa;

class ProbeGadget : public TGadget {
public:
    explicit ProbeGadget(ui::HostForm* AOwner) : TGadget(AOwner)
    {
        ++gadgetsCriadas;
        const QString secao = findGadgetByProgram(programa)->section;
        desktop::IniFile ini(desktop::settingsFilePath());
        say(QStringLiteral("created Listar=%1 TipoDeLucro=%2 IniWindows=%3")
                .arg(ini.readString(secao, "Listar"), ini.readString(secao, "TipoDeLucro"),
                     ini.readString(secao, "IniWindows")));
    }
    void RConfClick(QObject*) override {}
    void RAboutClick(QObject*) override {}

protected:
    void AtualizarGadget(QObject*) override
    {
        say(QStringLiteral("refresh inic=%1 config=%2 conexao=%3 iniciando=%4")
                .arg(int(this->Inic() == ::Inic && ::Inic))
                .arg(int(Config() && Config() == ::Inic->getConfiguracao()))
                .arg(int(Conexao() && Conexao() == ::Inic->getConexao() && Conexao()->getBancoDados()))
                .arg(int(::Inic->IniciandoGadget())));
        say(QStringLiteral("qt %1").arg(QCoreApplication::translate("QPlatformTheme", "Cancel")));
        QTimer::singleShot(0, qApp, [] {
            auto* form = static_cast<TGadgetHostForm*>(mainForm());
            form->FormActivate(form);
            say(QStringLiteral("gadgets %1").arg(gadgetsCriadas));
            QCoreApplication::quit();
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || !findGadgetByProgram(QString::fromLocal8Bit(argv[1])))
        return 2;
    programa = QString::fromLocal8Bit(argv[1]);
    ui::setMessageSink([](ui::MessageKind kind, const QString& text) {
        const char* k = kind == ui::MessageKind::Warning ? "warning"
                        : kind == ui::MessageKind::Error ? "error"
                                                         : "information";
        say(QStringLiteral("message %1 %2").arg(QLatin1String(k), QString(text).replace('\n', "\\n")));
    });
    return ExecutaGadget(argc, argv, programa, [](ui::HostForm* o) -> TGadget* { return new ProbeGadget(o); });
}
