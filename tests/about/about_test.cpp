/*
 * Tests the about box TfrmAbout: its fixed captions and control rectangles, how CarregaInformacoes
 * copies a gadget's four texts into its labels, and the modal path a gadget's about click takes
 * through the shared global frmAbout, which is created once and then reused and refilled. It also
 * checks that the suite's longest texts fit the measured boxes in the suite's font family. Finally
 * it renders the box to a PNG and checks the transparent rounded corners, the vertical gradient
 * and the teal title.
 */
#include "framework/about/glassbutton.h"
#include "framework/about/tfrmabout.h"
#include "platform/ui/fonts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The long description here must wrap over several lines and still fit 286 x 62; this gadget is
// also the one shown first and the one rendered.
const InformacoesGadget kTendencia{
    "Tendência de Vendas", "17.04bb", "Bilvor - Relatório de Faturamento por Pedido",
    "Esta gadget permite acompanhar o andamento das vendas com base numa meta estipulada pelo "
    "usuário. É realizado também, uma projeção do montante que será vendido ao final de um "
    "determinado período."};

// The texts differ from kTendencia's in every field, so the second about click can show that the
// reused box was refilled.
const InformacoesGadget kVendedores{
    "Ranking de Vendedores", "17.04bb", "Bilvor - Relatório de Faturamento por Pedido",
    "Esta gadget exibe um ranking dos vendedores que, de acordo com a escolha do usuário, mais "
    "venderam, mais renderam lucros ou geraram os maiores montantes de venda."};

// The four texts that CarregaInformacoes fills, grouped so that one case can state all of them at
// once.
struct Shown {
    QString titulo, versao, relCons, descricao;
};

Shown shown(const TfrmAbout& box)
{
    return {box.lblTitulo->text(), box.lblVersao->text(), box.lblRelCons->text(), box.txtDescricao->text()};
}

// Compares field by field, so a failure names the one label that differs.
void expectShown(const TfrmAbout& box, const Shown& want)
{
    const Shown got = shown(box);
    EXPECT_EQ(got.titulo, want.titulo);
    EXPECT_EQ(got.versao, want.versao);
    EXPECT_EQ(got.relCons, want.relCons);
    EXPECT_EQ(got.descricao, want.descricao);
}

// What a gadget's about click does, with a check run while the box is up and OK clicked then.
void aboutClick(QWidget* host, const InformacoesGadget& info, const std::function<void()>& whileShown)
{
    // The box is created only on the first click, with the host as parent; later clicks reuse the
    // same object, and the modal test relies on that.
    if (!frmAbout)
        frmAbout = new TfrmAbout(host);
    frmAbout->CarregaInformacoes(&info);
    frmAbout->move(100, 50);
    frmAbout->btnOk->setFocus();
    bool ran = false;
    // exec blocks in its own event loop, so the check is queued on a zero timer that fires once
    // that loop runs and the box is up; clicking OK then ends exec. With frmAbout as context, the
    // call is dropped if the box is deleted first.
    QTimer::singleShot(0, frmAbout.data(), [&] {
        ran = true;
        whileShown();
        frmAbout->btnOk->click();
    });
    frmAbout->exec();
    // If this is false, exec returned without ever processing the queued check.
    EXPECT_TRUE(ran);
}

QImage render(TfrmAbout& box)
{
    // ARGB32 lets the pixel tests read alpha and channels the same way on every platform.
    return box.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(AboutBox, FixedTextsAndGeometry)
{
    TfrmAbout box;
    EXPECT_EQ(box.objectName(), "frmAbout");
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(380, 204));
    EXPECT_EQ(box.lblVer->text(), "Versão:");
    EXPECT_EQ(box.lblRC->text(), "Equivalência:");
    EXPECT_EQ(box.lblDesc->text(), "Descrição:");
    EXPECT_EQ(box.btnOk->text(), "OK");

    struct Place {
        const char* name;
        QRect box;
    };
    // Rectangle1 fills the whole 380 x 204 form at (0, 0), so each child's geometry relative to
    // Rectangle1 equals its place on the form.
    const Place places[] = {
        {"Rectangle1", {0, 0, 380, 204}},   {"imgIcone", {17, 4, 55, 55}},
        {"lblTitulo", {75, 15, 288, 32}},   {"lblVer", {5, 61, 76, 15}},
        {"lblVersao", {85, 61, 290, 15}},   {"lblRC", {5, 82, 76, 15}},
        {"lblRelCons", {85, 82, 290, 15}},  {"lblDesc", {5, 103, 76, 15}},
        {"txtDescricao", {87, 103, 286, 62}}, {"btnOk", {150, 173, 80, 22}},
        {"imgLogo", {320, 176, 53, 17}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto* w = box.findChild<QWidget*>(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.box);
        if (QString(p.name) != "Rectangle1") {
            EXPECT_EQ(w->parentWidget(), box.Rectangle1);
        }
    }
    // Text labels must stay plain text so that gadget texts containing markup are shown literally,
    // as the third CarregaInformacoes case expects.
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
        }
    }
    EXPECT_FALSE(box.imgIcone->pixmap().isNull());
    EXPECT_FALSE(box.imgLogo->pixmap().isNull());
}

TEST(AboutBox, CarregaInformacoesFillsFromTheGadget)
{
    struct Case {
        const char* what;
        InformacoesGadget info;
        Shown want;
    };
    const Case cases[] = {
        {"a gadget's own texts", kVendedores,
         {kVendedores.Titulo, kVendedores.Versao, kVendedores.Equivalencia, kVendedores.Descricao}},
        {"empty title and version take the suite's defaults", {"", "", "Bilvor - X", "Desc"},
         {"Brontel Gadgets", "17.04bb", "Bilvor - X", "Desc"}},
        {"markup is shown as it stands", {"<b>Vendas</b>", "1<br>2", "<img src=x>", "a & b"},
         {"<b>Vendas</b>", "1<br>2", "<img src=x>", "a & b"}},
    };
    TfrmAbout box;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.CarregaInformacoes(&c.info);
        expectShown(box, c.want);
        // Without a gadget the box keeps what it shows.
        box.CarregaInformacoes(nullptr);
        expectShown(box, c.want);
    }
}

TEST(AboutBox, ShownTwiceAsOneModalFormTransientForTheGadget)
{
    QWidget host;
    // The host must be shown so that it has a native window; without one, windowHandle is null and
    // the transient-parent check would compare nothing.
    host.setGeometry(0, 0, 640, 480);
    host.show();
    ASSERT_TRUE(host.windowHandle());

    TfrmAbout* firstBox = nullptr;
    aboutClick(&host, kTendencia, [&] {
        firstBox = frmAbout;
        EXPECT_TRUE(frmAbout->isVisible());
        EXPECT_TRUE(frmAbout->isModal());
        EXPECT_EQ(QApplication::activeModalWidget(), frmAbout.data());
        ASSERT_TRUE(frmAbout->windowHandle());
        EXPECT_EQ(frmAbout->windowHandle()->transientParent(), host.windowHandle());
        EXPECT_EQ(frmAbout->focusWidget(), frmAbout->btnOk);
        // The position set by aboutClick before exec still holds while the box is shown.
        EXPECT_EQ(frmAbout->pos(), QPoint(100, 50));
        expectShown(*frmAbout, {kTendencia.Titulo, kTendencia.Versao, kTendencia.Equivalencia,
                                kTendencia.Descricao});
    });
    ASSERT_NE(firstBox, nullptr);
    // The check has already run, and OK has closed the box with an accepted result.
    EXPECT_FALSE(frmAbout->isVisible()) << "OK hides the box";
    EXPECT_EQ(frmAbout->result(), QDialog::Accepted);

    aboutClick(&host, kVendedores, [&] {
        EXPECT_EQ(frmAbout.data(), firstBox) << "the second click shows the same box";
        EXPECT_TRUE(frmAbout->isVisible());
        expectShown(*frmAbout, {kVendedores.Titulo, kVendedores.Versao, kVendedores.Equivalencia,
                                kVendedores.Descricao});
    });
    EXPECT_EQ(frmAbout.data(), firstBox);
    // The 9 labels are lblTitulo, lblVer, lblVersao, lblRC, lblRelCons, lblDesc, txtDescricao,
    // imgIcone and imgLogo; a second load that created widgets would raise the count.
    EXPECT_EQ(frmAbout->findChildren<QLabel*>().size(), 9) << "refilling adds no controls";
    EXPECT_FALSE(frmAbout->isVisible());

    // Deleting the box must leave frmAbout null, so the next about click creates a new box instead
    // of using a dangling one.
    delete frmAbout.data();
    EXPECT_TRUE(frmAbout.isNull());
}

// The layout's fixed boxes were measured with Tahoma at pixel sizes; in the ui layer's family
// that stands for it, the longest texts of the suite's gadgets must stay within them.
TEST(AboutBox, LongestTextsFitTheirBoxes)
{
    TfrmAbout box;
    EXPECT_EQ(QFontInfo(box.lblTitulo->font()).family(), ui::suiteFamily());
    EXPECT_EQ(QFontInfo(box.lblVer->font()).family(), ui::suiteFamily());
    EXPECT_TRUE(QFontInfo(box.lblVer->font()).bold());
    EXPECT_EQ(QFontInfo(box.lblTitulo->font()).pixelSize(), 20);
    const int valuePx = QFontInfo(box.lblVersao->font()).pixelSize();
    // The value labels use a 10.5-pixel font, which QFontInfo reports as the whole number 10 or
    // 11.
    EXPECT_TRUE(valuePx == 10 || valuePx == 11) << "10.5 pixels, not points: " << valuePx;

    // Each limit is the width of that label's box in FixedTextsAndGeometry: 288 for the title, 290
    // for the equivalence and 76 for the captions.
    for (const char* title : {"Saldo Disponivel/Circulante", "Produtos em Ponto Crítico", "Indice de Inadimplência"})
        EXPECT_LE(box.lblTitulo->fontMetrics().horizontalAdvance(title), 288) << title;
    for (const char* relCons : {"Bilvor - Rotina PDV: Consulta da Rentabilidade de Pedidos",
                                "Bilvor - Relatório de Produtos no Estoque Mínimo",
                                "Crandel - Consulta Gráfico em Dia X Inadimplente"})
        EXPECT_LE(box.lblRelCons->fontMetrics().horizontalAdvance(relCons), 290) << relCons;
    for (QLabel* caption : {box.lblVer, box.lblRC, box.lblDesc})
        EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), 76);

    // A description longer than a line wraps from the top left and stays inside 286 x 62.
    box.CarregaInformacoes(&kTendencia);
    EXPECT_TRUE(box.txtDescricao->wordWrap());
    EXPECT_EQ(box.txtDescricao->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // The 1000-pixel height leaves only the width of 286 to force line breaks, so the height
    // returned is the real wrapped height.
    const QRect used = box.txtDescricao->fontMetrics().boundingRect(
        QRect(0, 0, 286, 1000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, kTendencia.Descricao);
    EXPECT_GT(used.height(), box.txtDescricao->fontMetrics().height() * 2) << "several lines";
    EXPECT_LE(used.height(), 62);
}

TEST(AboutBox, RenderedToPng)
{
    TfrmAbout box;
    box.CarregaInformacoes(&kTendencia);
    box.show();
    box.activateWindow();
    box.btnOk->setFocus();
    QCoreApplication::processEvents();
    const QImage img = render(box);
    // Saved beside the test binary so people can look at it; the result of save is not asserted.
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath("about.png");
    img.save(path);

    ASSERT_EQ(img.size(), QSize(380, 204) * box.devicePixelRatio());
    // Zero alpha at the corners means the rounded frame leaves the pixels outside it unpainted.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "outside the rounded corner the desktop shows";
    EXPECT_EQ(qAlpha(img.pixel(379, 203)), 0);
    // Several gradient points at the top: the white one is what shows, fading to the grey at the foot.
    const QRgb top = img.pixel(190, 0), foot = img.pixel(190, 203);
    EXPECT_GE(qGray(top), 245);
    EXPECT_NEAR(qRed(foot), 0xB6, 4);
    // Halfway down, the grey should be near the mean of white and the foot: (255 + 182) / 2 = 218,
    // within 8.
    EXPECT_NEAR(qGray(img.pixel(190, 100)), (0xFF + 0xB6) / 2, 8);

    // Counts title pixels with little red, green above 100 and green close to blue; more than 50
    // means teal text was drawn.
    int teal = 0;
    const QRect title = box.lblTitulo->geometry();
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x) {
            const QRgb c = img.pixel(x, y);
            teal += qRed(c) < 60 && qGreen(c) > 100 && std::abs(qGreen(c) - qBlue(c)) < 20;
        }
    EXPECT_GT(teal, 50) << "the title is drawn in teal";
}
