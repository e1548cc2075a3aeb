// The box of a refresh's failure on a real X server: the refreshes go on while it is open, the
// figures come back with the server, the box of a lost connection closes itself once a refresh
// has read them again, and a failure that comes back after the box was closed is told again.

#include "tests/dialogs/dialogfixture.h"
#include "tests/support/contagemporatualizacao.h"
#include "tests/support/tcpforwarder.h"
#include "tests/ui/uitest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

QList<QMessageBox*> caixasAbertas()
{
    QList<QMessageBox*> abertas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* caixa = qobject_cast<QMessageBox*>(w); caixa && caixa->isVisible())
            abertas << caixa;
    }
    return abertas;
}

class ErrorBoxTest : public DialogTest, protected zbtest::ContagemPorAtualizacao<GadgetConf> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Real boxes: nobody takes the messages in their place.
        semCaptura_ = ui::setMessageSink({});
    }
    void TearDown() override
    {
        for (QMessageBox* caixa : caixasAbertas())
            caixa->close();
        DialogTest::TearDown();
        ui::setMessageSink(semCaptura_);
    }


private:
    ui::MessageSink semCaptura_;
};

} // namespace

TEST_F(ErrorBoxTest, RefreshesGoOnBehindTheOutagesBoxWhichClosesWhenTheFiguresAreBack)
{
    zbtest::TcpForwarder net;
    GadgetConf& g = inicia(QStringLiteral("Tessaly"), {}, net.server() + ":" + zbtest::databasePath());
    ASSERT_TRUE(uitest::waitForRefresh(g));
    conta(g, QStringLiteral("FILIAIS"));
    tique(g);
    const int filiais = mostrada;
    ASSERT_GT(filiais, 0);
    ASSERT_TRUE(caixasAbertas().isEmpty());

    net.drop();
    tique(g);
    ASSERT_EQ(caixasAbertas().size(), 1);
    EXPECT_TRUE(caixasAbertas()[0]->text().startsWith(QString::fromUtf8("Não foi possível")))
        << caixasAbertas()[0]->text().toStdString();
    // The box waits for its OK; the ticks behind it run, and the outage opens no second box.
    for (int n = 0; n < 3; ++n) {
        tique(g);
        EXPECT_EQ(mostrada, -1);
    }
    EXPECT_EQ(caixasAbertas().size(), 1);

    // The server is back: the next tick shows the figures, and the box has nothing left to say.
    net.restore();
    tique(g);
    EXPECT_EQ(mostrada, filiais);
    EXPECT_TRUE(uitest::waitUntil([] { return caixasAbertas().isEmpty(); }, 5000));
}

TEST_F(ErrorBoxTest, AFailureThatComesBackAfterItsBoxWasClosedIsToldAgainOneBoxAtATime)
{
    GadgetConf& g = inicia(QStringLiteral("Tessaly"));
    ASSERT_TRUE(uitest::waitForRefresh(g));
    conta(g, QStringLiteral("TABELA_QUE_NAO_EXISTE"));
    tique(g);
    ASSERT_EQ(caixasAbertas().size(), 1);
    EXPECT_TRUE(caixasAbertas()[0]->text().contains("TABELA_QUE_NAO_EXISTE"));
    // While it is open, the same failure opens no second box, nor does it close the first.
    tique(g);
    ASSERT_EQ(caixasAbertas().size(), 1);

    // OK; the next refresh fails the same way and says it again.
    caixasAbertas()[0]->button(QMessageBox::Ok)->click();
    ASSERT_TRUE(uitest::waitUntil([] { return caixasAbertas().isEmpty(); }, 5000));
    tique(g);
    ASSERT_EQ(caixasAbertas().size(), 1);
    EXPECT_TRUE(caixasAbertas()[0]->text().contains("TABELA_QUE_NAO_EXISTE"));

    // Readable again: a failure that is no lost connection keeps its box until its OK.
    conta(g, QStringLiteral("FILIAIS"));
    tique(g);
    EXPECT_GT(mostrada, 0);
    EXPECT_EQ(caixasAbertas().size(), 1);
}

// After an outage, a connection that cannot be made again for another reason (the database
// file away, a login the server now refuses) is told by a box of its own; it too closes once a
// refresh has read the figures again.
TEST_F(ErrorBoxTest, TheBoxOfAConnectionThatCouldNotBeMadeAgainClosesWhenTheFiguresAreBack)
{
    zbtest::TcpForwarder net;
    const QString banco = net.server() + ":" + zbtest::databasePath();
    GadgetConf& g = inicia(QStringLiteral("Tessaly"), {}, banco);
    ASSERT_TRUE(uitest::waitForRefresh(g));
    conta(g, QStringLiteral("FILIAIS"));
    const struct {
        const char* causa;
        QString banco, senha;
    } casos[] = {
        {"I/O error", net.server() + ":" + zbtest::databasePath() + ".ausente", zbtest::password()},
        {"password", banco, zbtest::password() + "x"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.causa);
        tique(g);
        const int filiais = mostrada;
        ASSERT_GT(filiais, 0);

        // The outage's box, closed by its OK; the server is back, the connection is not.
        net.drop();
        tique(g);
        ASSERT_EQ(caixasAbertas().size(), 1);
        caixasAbertas()[0]->button(QMessageBox::Ok)->click();
        ASSERT_TRUE(uitest::waitUntil([] { return caixasAbertas().isEmpty(); }, 5000));
        net.restore();
        g.Conexao()->setConfiguracao("L", "", "", c.banco, zbtest::user(), c.senha);
        tique(g);
        ASSERT_EQ(caixasAbertas().size(), 1);
        EXPECT_TRUE(caixasAbertas()[0]->text().startsWith(QString::fromUtf8("Não foi possível conectar")))
            << caixasAbertas()[0]->text().toStdString();
        EXPECT_TRUE(caixasAbertas()[0]->text().contains(c.causa, Qt::CaseInsensitive))
            << caixasAbertas()[0]->text().toStdString();

        // The connection can be made again: the figures come back and the box goes.
        g.Conexao()->setConfiguracao("L", "", "", banco, zbtest::user(), zbtest::password());
        tique(g);
        EXPECT_EQ(mostrada, filiais);
        EXPECT_TRUE(uitest::waitUntil([] { return caixasAbertas().isEmpty(); }, 5000));
    }
}
