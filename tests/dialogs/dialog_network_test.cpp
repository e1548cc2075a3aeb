// The dialog's branch list against a network that goes away and comes back (a forwarder of
// the test's own between the program and the test server).

#include "dialogfixture.h"

#include "tests/support/tcpforwarder.h"

#include <QTimer>

namespace {

// Runs `passo` once the modal dialog is up, then closes it with "Cancelar".
void quandoAberto(std::function<void(TFrmConfiguracao&)> passo)
{
    QTimer::singleShot(0, [passo] {
        ASSERT_TRUE(FrmConfiguracao);
        passo(*FrmConfiguracao);
        FrmConfiguracao->BtnCancelarConf->click();
    });
}

TEST_F(DialogTest, TheBranchListOpensAgainOnceTheServerIsBack)
{
    zbtest::TcpForwarder net;
    GadgetConf& g = inicia(QStringLiteral("Tessaly"), {}, net.server() + ":" + zbtest::databasePath());
    int filiais = 0;
    quandoAberto([&](TFrmConfiguracao& d) { filiais = d.ppbEmpresas->count(); });
    g.RConfClick(nullptr);
    ASSERT_GT(filiais, 1);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    delete FrmConfiguracao.data(); // the next click reads the branches again, as a first opening

    // The server away: the click says why, and no dialog is left.
    net.drop();
    g.RConfClick(nullptr);
    ASSERT_EQ(mensagens.texts().size(), 1);
    EXPECT_TRUE(mensagens.texts()[0].startsWith(QString::fromUtf8("Não foi possível conectar ao banco de dados!\n")))
        << mensagens.texts()[0].toStdString();
    EXPECT_FALSE(FrmConfiguracao);
    EXPECT_TRUE(g.Conexao()->conexaoPerdida());

    // Back: the next click connects again and lists the branches, with no refresh between.
    net.restore();
    mensagens.clear();
    int depois = 0;
    quandoAberto([&](TFrmConfiguracao& d) { depois = d.ppbEmpresas->count(); });
    g.RConfClick(nullptr);
    EXPECT_EQ(depois, filiais);
    EXPECT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();
    EXPECT_FALSE(g.Conexao()->conexaoPerdida());
}

} // namespace
