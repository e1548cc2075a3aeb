#include "framework/startup/tgadgethostform.h"

#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tinicializacao.h"
#include "platform/ui/messages.h"
#include "platform/ui/stylebook.h"

#include <stdexcept>

TInicializacao* Inic = nullptr;
TGadget* Gadget = nullptr;

namespace {
const GadgetIdentity& identityOf(const QString& programa)
{
    const GadgetIdentity* id = findGadgetByProgram(programa);
    if (!id)
        throw std::logic_error("programa fora da tabela das gadgets: " + programa.toStdString());
    return *id;
}
} // namespace

TGadgetHostForm::TGadgetHostForm(const QString& programa, const QStringList& estilos, const QString& estiloDoForm,
                                 CriadorGadget criaGadget)
    : FIdentidade(&identityOf(programa)), FCriaGadget(std::move(criaGadget))
{
    setName(FIdentidade->hostFormName);
    window()->setWindowTitle(QStringLiteral("Form1"));
    for (const QString& nome : estilos) {
        auto* livro = new ui::StyleBook(this);
        livro->setName(nome);
        if (nome == estiloDoForm)
            setStyleBook(livro);
    }
    setMainForm(this);
    // The host window runs it inside ui::guarded.
    onActivate = [this] { FormActivate(this); };
    FormCreate(this);
}

TGadgetHostForm::~TGadgetHostForm()
{
    if (mainForm() == this)
        setMainForm(nullptr);
}

void TGadgetHostForm::FormCreate(QObject* /*Sender*/)
{
    Inic = new TInicializacao(this, FIdentidade->section, FIdentidade->startupCode);
    // The form already covers the primary screen from (0, 0): ui::HostForm sizes itself so.
}

void TGadgetHostForm::FormActivate(QObject* /*Sender*/)
{
    if (!Inic || !Inic->IniciandoGadget())
        return;
    EscondeBarraTarefa();
    Inic->setIniciandoGadget(false);
    Gadget = FCriaGadget(this);
    Gadget->setInicializacao(Inic);
    Gadget->setConfig(Inic->getConfiguracao());
    Gadget->setConexao(Inic->getConexao());
    Gadget->PosicionaGadGet();
    // The gadget is no QObject: the first refresh has no sender.
    Gadget->IniciarGadget(nullptr);
}
