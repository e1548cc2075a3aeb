#pragma once
// For the tests of refreshes against a server that goes away and comes back: each refresh of
// the gadget counts the rows of a table on the program's connection and shows the count, and
// a tick is one refresh as the timer starts it, waited for to its end.
//
//   class RecoveryTest : public DialogTest, protected zbtest::ContagemPorAtualizacao<GadgetConf> {};
//   conta(g, QStringLiteral("FILIAIS"));
//   tique(g);
//   EXPECT_GT(mostrada, 0);

#include "platform/db/query.h"
#include "tests/ui/uitest.h"

#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace zbtest {

// `G`: a test gadget with Consultar open and a `corpo` its refresh runs.
template <class G>
class ContagemPorAtualizacao {
protected:
    void conta(G& g, const QString& tabela)
    {
        g.corpo = [this, &g, tabela] {
            auto n = std::make_shared<int>(-1);
            g.Consultar(
                [&g, n, tabela] {
                    db::Query qry(g.Conexao()->getBancoDados());
                    qry.setTransaction(g.Conexao()->getTransaction());
                    qry.sql() << QStringLiteral("SELECT COUNT(*) AS N FROM ") + tabela;
                    qry.open();
                    *n = qry.fieldByName(QStringLiteral("N")).asInteger();
                },
                [this, n] { mostrada = *n; });
        };
    }

    void tique(G& g)
    {
        mostrada = -1;
        g.IniciarGadget(nullptr);
        ASSERT_TRUE(uitest::waitForRefresh(g));
    }

    int mostrada = -1;  // the count the last refresh showed, -1: none
};

} // namespace zbtest
