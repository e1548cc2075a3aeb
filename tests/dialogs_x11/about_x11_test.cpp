// The about box on an X server with no compositor: its window keeps to the rounded panel, so
// the four rounded-off corners show the desktop, not black.

#include "framework/about/tfrmabout.h"
#include "tests/ui_x11/xserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

TEST(AboutX11, RoundedCornersShowTheDesktopWithoutACompositor)
{
    ASSERT_NE(xserver::connection(), nullptr);
    const QRgb mesa = qRgb(0x2A, 0x6F, 0x97);
    xserver::Desktop fundo(mesa);
    TfrmAbout sobre;
    const InformacoesGadget info{QStringLiteral("Vendedores Top 5"), QString(), QStringLiteral("Relatório"),
                                 QStringLiteral("Descrição")};
    sobre.CarregaInformacoes(&info);
    sobre.move(300, 200);
    sobre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sobre));
    const QPoint em = xserver::screenPos(xcb_window_t(sobre.winId()));
    ASSERT_TRUE(xserver::waitUntil([&] { return qGray(xserver::screenPixel(em + QPoint(190, 130))) > 100; }));
    for (QPoint canto : {QPoint(0, 0), QPoint(1, 1), QPoint(379, 0), QPoint(0, 203), QPoint(378, 202)})
        EXPECT_EQ(xserver::screenPixel(em + canto), mesa) << canto.x() << "," << canto.y();
    // Inside the corner's curve, the panel.
    EXPECT_NE(xserver::screenPixel(em + QPoint(6, 6)), mesa);
    const QString pasta = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dialogos"));
    QDir().mkpath(pasta);
    sobre.screen()->grabWindow(0, em.x() - 10, em.y() - 10, 400, 224).save(QDir(pasta).filePath("sobre.png"));
}
