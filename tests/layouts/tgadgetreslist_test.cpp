// The summary-and-list layout: its controls and views, the separators, the list rows (built
// off-screen, shown in one step, always cleared whole) and the database error told at each refresh.

#include "layoutfixture.h"

#include "framework/format/conversionerror.h"
#include "framework/layouts/tgadgetreslist.h"
#include "platform/db/dberror.h"
#include "platform/ui/uierror.h"
#include "tests/ui/uitest.h"

#include <stdexcept>

namespace {

class ResListTeste : public TGadgetResList {
public:
    using TGadgetResList::TGadgetResList;

    using TGadgetResList::ConsultarLista;
    using TGadgetResList::DescartaLinhasNovas;
    using TGadgetResList::imgLogoList;
    using TGadgetResList::imgLogoRes;
    using TGadgetResList::lblTitList;
    using TGadgetResList::lblTitRes;
    using TGadgetResList::MostraLinhas;
    using TGadgetResList::NovaLinha;
    using TGadgetResList::rrtTotList;
    using TGadgetResList::rrtTotRes;
    using TGadgetResList::rtgDetalhe;
    using TGadgetResList::rtgGadget;
    using TGadgetResList::rtgResumo;
    using TGadgetResList::ScrollListagem;

    void RConfClick(QObject*) override {}
    void RAboutClick(QObject*) override {}

    // `n` rows of the list being built, 15 high, each with a label; not shown yet.
    void Constroi(int n)
    {
        for (int i = 0; i < n; ++i) {
            ui::Layout* linha = NovaLinha(15.0 * i, 480, 15);
            CriarLabel(linha, QString(), "Tahoma", QString::number(i + 1), 11, {}, 0, 0, 43, ui::TextAlign::Leading,
                       false, false);
        }
    }

    // Layouts that the scroll box owns, shown or not.
    int Layouts() const
    {
        int n = 0;
        for (ui::Component* c : ScrollListagem->components())
            n += qobject_cast<ui::Layout*>(c) != nullptr;
        return n;
    }

    ui::Layout* Linha(int n) const
    {
        return qobject_cast<ui::Layout*>(ScrollListagem->findComponent("Lay" + QString::number(n)));
    }

    std::function<void()> consulta;
    std::function<void()> aplica;
    int aplicadas = 0;

protected:
    void AtualizarGadget(QObject* Sender) override
    {
        TGadgetResList::AtualizarGadget(Sender);
        ConsultarLista(consulta, [this] {
            ++aplicadas;
            if (aplica)
                aplica();
        });
    }
};

class ResListTest : public LayoutTest {
protected:
    void TearDown() override
    {
        g.reset();
        LayoutTest::TearDown();
    }

    ResListTeste& cria()
    {
        g = std::make_unique<ResListTeste>(host.get());
        g->setConfig(config.get());
        return *g;
    }

    // One refresh, to its end.
    static void roda(ResListTeste& r)
    {
        r.IniciarGadget(nullptr);
        EXPECT_TRUE(uitest::waitForRefresh(r));
    }

    std::unique_ptr<ResListTeste> g;
};

TEST_F(ResListTest, BuildsBothPanelsWithTitlesLogosTotalBoxesAndTheList)
{
    ResListTeste& r = cria();
    EXPECT_EQ(r.rtgDetalhe->size(), QSizeF(522, 183));
    EXPECT_FALSE(r.rtgDetalhe->isVisibleTo(r.rtgGadget));
    EXPECT_EQ(r.rtgResumo->pos(), QPointF(371, 0));
    EXPECT_EQ(r.rtgResumo->size(), QSizeF(217, 183));
    struct Painel {
        ui::Rectangle* painel;
        ui::Label* titulo;
        ui::Image* logo;
        ui::RoundRect* total;
    };
    for (const Painel& p : {Painel{r.rtgDetalhe, r.lblTitList, r.imgLogoList, r.rrtTotList},
                            Painel{r.rtgResumo, r.lblTitRes, r.imgLogoRes, r.rrtTotRes}}) {
        EXPECT_EQ(p.painel->stroke().kind(), ui::Stroke::Kind::None);
        for (ui::Control* c : std::initializer_list<ui::Control*>{p.titulo, p.logo, p.total}) {
            EXPECT_EQ(c->owner(), p.painel);
            EXPECT_EQ(c->parentControl(), p.painel);
        }
        EXPECT_EQ(p.titulo->pos(), QPointF(10, 2));
        EXPECT_EQ(p.titulo->size(), QSizeF(120, 21));
        EXPECT_FALSE(p.titulo->wordWrap());
        EXPECT_EQ(p.titulo->fontFamily(), "Segoe UI");
        EXPECT_EQ(p.titulo->fontSize(), 15);
        EXPECT_EQ(p.titulo->fontStyle(), ui::FontStyles(ui::FontStyle::Bold));
        EXPECT_EQ(p.logo->size(), QSizeF(53, 17));
        EXPECT_FALSE(p.logo->bitmap().isNull());
        EXPECT_EQ(p.total->corners(), ui::Corner::TopRight | ui::Corner::BottomLeft);
        EXPECT_EQ(p.total->stroke().kind(), ui::Stroke::Kind::None);
    }
    EXPECT_EQ(r.ScrollListagem->owner(), r.rtgDetalhe);
    EXPECT_EQ(r.ScrollListagem->pos(), QPointF(10, 45));
    EXPECT_EQ(r.ScrollListagem->size(), QSizeF(555, 105));

    r.RMaximizarClick(nullptr);
    EXPECT_TRUE(r.rtgDetalhe->isVisibleTo(r.rtgGadget));
    EXPECT_FALSE(r.rtgResumo->isVisibleTo(r.rtgGadget));
    r.RMinimizarClick(nullptr);
    EXPECT_FALSE(r.rtgDetalhe->isVisibleTo(r.rtgGadget));
    EXPECT_TRUE(r.rtgResumo->isVisibleTo(r.rtgGadget));

    r.AtlVisibRrtRes(false);
    EXPECT_FALSE(r.rrtTotRes->isVisibleTo(r.rtgResumo));
    EXPECT_TRUE(r.rrtTotList->isVisibleTo(r.rtgDetalhe));
    r.AtlVisibRrtRes(true);
    EXPECT_TRUE(r.rrtTotRes->isVisibleTo(r.rtgResumo));
}

TEST_F(ResListTest, SeparatorsAreThinOrBoldAndEachNameIsTakenOnce)
{
    ResListTeste& r = cria();
    ui::Line* fino = r.CriarSeparador(r.rtgDetalhe, "lnFino", 10, 43, 500, false);
    ui::Line* grosso = r.CriarSeparador(r.rtgDetalhe, "lnGrosso", 0, 15, 245, true);
    EXPECT_EQ(r.rtgDetalhe->findComponent("LNFINO"), fino);
    EXPECT_EQ(fino->parentControl(), r.rtgDetalhe);
    EXPECT_EQ(fino->lineType(), ui::Line::Type::Top);
    EXPECT_EQ(fino->pos(), QPointF(10, 43));
    EXPECT_EQ(fino->width(), 500);
    EXPECT_EQ(fino->stroke().thickness(), 1);
    EXPECT_EQ(fino->stroke().color(), QColor(Qt::black));
    EXPECT_EQ(grosso->stroke().thickness(), 1.5);
    EXPECT_EQ(grosso->width(), 245);

    const int antes = r.rtgDetalhe->componentCount();
    EXPECT_THROW(r.CriarSeparador(r.rtgDetalhe, "lnFino", 0, 0, 10, false), ui::DuplicateNameError);
    EXPECT_EQ(r.rtgDetalhe->componentCount(), antes);

    // Only a line of that name goes; a missing name or a label of that name is left alone.
    TGadgetResDet::CriarLabel(r.rtgDetalhe, "lblSep", "Tahoma", "x", 11, {}, 0, 0, 10, ui::TextAlign::Leading, false,
                              false);
    r.DestroiSeparador(r.rtgDetalhe, "lblSep");
    r.DestroiSeparador(r.rtgDetalhe, "lnNenhum");
    EXPECT_EQ(r.rtgDetalhe->componentCount(), antes + 1);
    r.DestroiSeparador(r.rtgDetalhe, "lnfino");
    EXPECT_EQ(r.rtgDetalhe->findComponent("lnFino"), nullptr);
    EXPECT_EQ(r.rtgDetalhe->componentCount(), antes);
}

TEST_F(ResListTest, RowsAreBuiltOffScreenAndReplaceTheWholeList)
{
    ResListTeste& r = cria();
    r.Constroi(12);
    // Built, but neither named nor shown yet.
    EXPECT_EQ(r.Layouts(), 12);
    EXPECT_EQ(r.Linha(1), nullptr);
    for (ui::Component* c : r.ScrollListagem->components())
        EXPECT_EQ(static_cast<ui::Control*>(c)->form(), nullptr);
    r.MostraLinhas();
    EXPECT_EQ(r.NumeroDeLinhas(), 12);
    ASSERT_NE(r.Linha(12), nullptr);
    EXPECT_EQ(r.Linha(1)->y(), 0);
    EXPECT_EQ(r.Linha(12)->y(), 165);
    EXPECT_EQ(r.Linha(12)->form(), host.get());
    EXPECT_TRUE(r.ScrollListagem->isVerticalBarVisible());
    // The new rows drag the gadget and keep the menu, as the panels do.
    auto* rotulo = static_cast<ui::Control*>(r.Linha(3)->components().first());
    EXPECT_TRUE(rotulo->onMouseDown);
    EXPECT_TRUE(rotulo->onMouseEnter);

    // A shorter list: nothing of the longer one survives.
    r.Constroi(4);
    r.MostraLinhas();
    EXPECT_EQ(r.Layouts(), 4);
    EXPECT_EQ(r.Linha(5), nullptr);
    EXPECT_EQ(qobject_cast<ui::Label*>(r.Linha(4)->components().first())->text(), "4");
    EXPECT_FALSE(r.ScrollListagem->isVerticalBarVisible());

    // A build given up before it is shown leaves the list as it was.
    r.Constroi(7);
    r.DescartaLinhasNovas();
    EXPECT_EQ(r.Layouts(), 4);
    EXPECT_NE(r.Linha(4), nullptr);
}

// Clearing goes by the rows the layout holds, not by names up to the count the caller passes:
// rows a failed refresh left beyond "Lay(Qtde+5)" would otherwise clash with the next build's
// names, and every refresh after it would fail.
TEST_F(ResListTest, LimpaScrollFreesEveryRowWhateverTheCount)
{
    ResListTeste& r = cria();
    r.Constroi(12);
    r.MostraLinhas();
    r.LimpaScroll(0);
    EXPECT_EQ(r.Layouts(), 0);
    EXPECT_EQ(r.NumeroDeLinhas(), 0);
    r.Constroi(12);
    EXPECT_NO_THROW(r.MostraLinhas());
    EXPECT_EQ(r.NumeroDeLinhas(), 12);

    // An Aplica that fails after building rows leaves none behind, and the next build is clean.
    r.aplica = [&] {
        r.Constroi(20);
        throw std::runtime_error("falhou no meio");
    };
    mensagens.clear();
    roda(r);
    EXPECT_EQ(mensagens.texts(), QStringList{"falhou no meio"});
    EXPECT_EQ(r.Layouts(), 12);
    r.aplica = [&] {
        r.Constroi(20);
        r.MostraLinhas();
    };
    roda(r);
    EXPECT_EQ(r.Layouts(), 20);
    EXPECT_NE(r.Linha(20), nullptr);
}

TEST_F(ResListTest, RowsWiderThanTheirBoxAreWidenedToTheirChildren)
{
    ResListTeste& r = cria();
    ui::Layout* linha = r.NovaLinha(0, 480, 15);
    TGadgetResDet::CriarLabel(linha, QString(), "Tahoma", "R$ 1,00", 11, {}, 379, 0, 120, ui::TextAlign::Trailing,
                              false, false);
    r.CriarSeparador(linha, "lnSep1", 0, 15, 500, false);
    ui::Layout* curta = r.NovaLinha(15, 480, 15);
    TGadgetResDet::CriarLabel(curta, QString(), "Tahoma", "x", 11, {}, 0, 0, 43, ui::TextAlign::Leading, false,
                              false);
    r.MostraLinhas();
    EXPECT_EQ(r.Linha(1)->width(), 500);
    EXPECT_EQ(r.Linha(2)->width(), 480);
    EXPECT_EQ(r.Linha(1)->height(), 15);
}

// A row is a line of a grid: a long bank name stops where the agency's column starts instead of
// running under its code, and a figure that fits is drawn as it was.
TEST_F(ResListTest, EachTextOfARowStaysInItsColumn)
{
    ResListTeste& r = cria();
    ui::Layout* linha = r.NovaLinha(0, 480, 15);
    ui::Label* banco = TGadgetResDet::CriarLabel(linha, QString(), "Tahoma", "Banco Cooperativo Regional do Centro-Oeste",
                                                 11, {}, 42, 0, 250, ui::TextAlign::Leading, false, false);
    ui::Label* agencia = TGadgetResDet::CriarLabel(linha, QString(), "Tahoma", "0001", 11, {}, 140, 0, 79,
                                                   ui::TextAlign::Leading, false, false);
    ui::Label* saldo = TGadgetResDet::CriarLabel(linha, QString(), "Tahoma", "R$ 1,00", 11, {}, 379, 0, 120,
                                                 ui::TextAlign::Trailing, false, false);
    const QRectF saldoAntes = saldo->textRect();
    r.MostraLinhas();
    EXPECT_EQ(banco->x() + banco->cellRight(), 140);
    EXPECT_LE(banco->x() + banco->textRect().right(), 140 + 0.01);
    EXPECT_GT(banco->textRect().width(), 80);
    EXPECT_EQ(agencia->x() + agencia->cellRight(), 219);
    EXPECT_EQ(saldo->textRect(), saldoAntes);
}

TEST_F(ResListTest, ADatabaseErrorIsShownWithTheServersTextAtEachRefreshItHappens)
{
    ResListTeste& r = cria();
    bool falha = true;
    r.consulta = [&] {
        if (falha)
            throw db::DatabaseError("Conta BLOQ bloqueada para consulta");
    };
    mensagens.clear();
    for (int tick = 0; tick < 3; ++tick)
        roda(r);
    EXPECT_EQ(mensagens.texts(), QStringList(3, "Conta BLOQ bloqueada para consulta"));
    EXPECT_EQ(r.aplicadas, 0);

    falha = false;
    roda(r);
    EXPECT_EQ(r.aplicadas, 1);
    falha = true;
    roda(r);
    EXPECT_EQ(mensagens.texts().size(), 4);

    // A setting that is no number is not the database's: each refresh says it too.
    r.consulta = [] { throw brfmt::ConversionError("'x' não é um valor inteiro válido"); };
    mensagens.clear();
    roda(r);
    roda(r);
    EXPECT_EQ(mensagens.texts().size(), 2);
    EXPECT_EQ(r.aplicadas, 1);
}

} // namespace
