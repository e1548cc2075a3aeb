// A program's refreshes against a network that goes away and comes back (a forwarder of the
// test's own between the program and the test server): one message for the outage, and the
// figures again once the server is back, without a restart.

#include "tests/dialogs/dialogfixture.h"
#include "tests/support/contagemporatualizacao.h"
#include "tests/support/tcpforwarder.h"
#include "tests/ui/uitest.h"

namespace {

class RecoveryTest : public DialogTest, protected zbtest::ContagemPorAtualizacao<GadgetConf> {};

TEST_F(RecoveryTest, OneMessagePerOutageAndTheFiguresComeBackWithTheServer)
{
    zbtest::TcpForwarder net;
    GadgetConf& g = inicia(QStringLiteral("Tessaly"), {}, net.server() + ":" + zbtest::databasePath());
    ASSERT_TRUE(uitest::waitForRefresh(g));
    conta(g, QStringLiteral("FILIAIS"));
    tique(g);
    const int filiais = mostrada;
    ASSERT_GT(filiais, 0);
    ASSERT_TRUE(mensagens.texts().isEmpty()) << mensagens.texts().join('|').toStdString();

    // The network goes: one message, however many ticks come while it is away.
    net.drop();
    for (int n = 0; n < 4; ++n) {
        tique(g);
        EXPECT_EQ(mostrada, -1);
    }
    ASSERT_EQ(mensagens.texts().size(), 1) << mensagens.texts().join('|').toStdString();
    EXPECT_TRUE(mensagens.texts()[0].startsWith(QString::fromUtf8("Não foi possível conectar ao banco de dados!\n")))
        << mensagens.texts()[0].toStdString();

    // Back: the next tick connects again and shows the figures.
    net.restore();
    tique(g);
    EXPECT_EQ(mostrada, filiais);
    EXPECT_EQ(mensagens.texts().size(), 1);

    // A server restarted between two ticks: nothing to tell, the figures as before.
    net.drop();
    net.restore();
    tique(g);
    EXPECT_EQ(mostrada, filiais);
    EXPECT_EQ(mensagens.texts().size(), 1);

    // A later outage is a new one, told again.
    net.drop();
    tique(g);
    tique(g);
    EXPECT_EQ(mensagens.texts().size(), 2);
    net.restore();
    tique(g);
    EXPECT_EQ(mostrada, filiais);
}

// What a new connection would not mend is told at every refresh, under a sentence saying that
// the figures could not be read.
TEST_F(RecoveryTest, AFailedReadIsToldEveryTimeWithTheServersReason)
{
    GadgetConf& g = inicia(QStringLiteral("Tessaly"));
    ASSERT_TRUE(uitest::waitForRefresh(g));
    conta(g, QStringLiteral("TABELA_QUE_NAO_EXISTE"));
    tique(g);
    tique(g);
    ASSERT_EQ(mensagens.texts().size(), 2);
    for (const QString& texto : mensagens.texts()) {
        EXPECT_TRUE(texto.startsWith(QString::fromUtf8("Não foi possível ler os dados do banco de dados.\n")))
            << texto.toStdString();
        EXPECT_TRUE(texto.contains("TABELA_QUE_NAO_EXISTE")) << texto.toStdString();
    }
    EXPECT_FALSE(g.Conexao()->conexaoPerdida());
}

} // namespace
