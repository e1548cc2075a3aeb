#pragma once
// A gadget program as it runs: the real host form of a program of the identity table, the
// start-up against the fixture database with a temporary settings file, and a small gadget
// whose refresh counts its runs, whose settings button runs the dialog protocol.

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/connection/tconexao.h"
#include "framework/dialogs/tfrmconfiguracao.h"
#include "programs/Ortavi/tfrmconftendvendas.h"
#include "framework/gadget/tgadget.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/db/database.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/shapes.h"
#include "tests/support/gadgetcontador.h"
#include "tests/support/gadgetprogram.h"
#include "tests/support/testenv.h"

#include <QScopeGuard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

class GadgetConf : public zbtest::GadgetContador {
public:
    explicit GadgetConf(ui::HostForm* owner) : GadgetContador(owner) { AjustaGadget(rtgPainel, false); }

    void RConfClick(QObject*) override { AbreConfiguracao(this, rtgPainel); }
    void RAboutClick(QObject*) override {}
};

using Secao = QList<std::pair<QString, QString>>;

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZB_REQUIRE_DATABASE();
        oldScreen_ = ui::setPrimaryScreenSizeProvider([] { return QSize(1920, 1080); });
    }

    void TearDown() override
    {
        encerra();
        ui::setPrimaryScreenSizeProvider(oldScreen_);
    }

    // Starts `programa` with its gadget section holding `secao` ("Key=Value\r\n" lines),
    // connected to `banco`, as the program's main block and host form do.
    GadgetConf& inicia(const QString& programa, const QByteArray& secao = {},
                       const QString& banco = zbtest::databaseName())
    {
        encerra();
        xdg_ = std::make_unique<zbtest::TempXdg>();
        identidade_ = findGadgetByProgram(programa);
        EXPECT_NE(identidade_, nullptr) << programa.toStdString();
        xdg_->writeIni(zbtest::configuracoesFor(banco) + "[" + identidade_->section.toLatin1() + "]\r\n" + secao);
        host_ = zbtest::iniciaHost(programa, [](ui::HostForm* f) -> TGadget* { return new GadgetConf(f); });
        return gadget();
    }

    void encerra()
    {
        zbtest::encerraPrograma(host_);
        xdg_.reset();
    }

    GadgetConf& gadget() { return *static_cast<GadgetConf*>(Gadget); }
    TConfig& config() { return *Inic->Configuracao(); }
    TGadgetHostForm& host() { return *host_; }
    zbtest::TempXdg& xdg() { return *xdg_; }

    // The dialog as the settings button makes it, without showing it modally.
    TFrmConfiguracao& dialogo()
    {
        if (!FrmConfiguracao)
            FrmConfiguracao = new TFrmConfiguracao();
        FrmConfiguracao->AdicionaGadget(&gadget());
        return *FrmConfiguracao;
    }
    // A dialog made anew, as at the first opening of the next run.
    TFrmConfiguracao& dialogoNovo()
    {
        delete FrmConfiguracao.data();
        return dialogo();
    }
    // The same for the dialog `programa`'s settings button makes: Ortavi's is its own variant.
    TFrmConfiguracao& dialogoDoPrograma(const QString& programa)
    {
        delete FrmConfiguracao.data();
        if (programa == QLatin1String("Ortavi"))
            FrmConfiguracao = new TFrmConfTendVendas();
        return dialogo();
    }

    void salva(TFrmConfiguracao& d)
    {
        d.show();
        d.btnSalvarConf->click();
    }

    std::uint64_t geracao() { return gadget().Conexao()->getBancoDados()->generation(); }

    // The gadget's section as the file holds it, lines in order.
    Secao secaoDoArquivo() const
    {
        Secao s;
        bool dentro = false;
        for (QString linha : QString::fromLatin1(xdg_->readIni()).split(QStringLiteral("\r\n"))) {
            linha = linha.trimmed();
            if (linha.startsWith(QLatin1Char('['))) {
                dentro = linha.mid(1, linha.size() - 2).trimmed() == identidade_->section;
                continue;
            }
            const qsizetype igual = linha.indexOf(QLatin1Char('='));
            if (dentro && igual > 0)
                s.append({linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed()});
        }
        return s;
    }

    QString doArquivo(const QString& chave) const
    {
        for (const auto& [k, v] : secaoDoArquivo())
            if (k == chave)
                return v;
        return QStringLiteral("<ausente>");
    }

    static QStringList itens(const QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }

    ui::MessageCapture mensagens;

private:
    std::unique_ptr<zbtest::TempXdg> xdg_;
    std::unique_ptr<TGadgetHostForm> host_;
    const GadgetIdentity* identidade_ = nullptr;
    ui::ScreenSizeProvider oldScreen_;
};
