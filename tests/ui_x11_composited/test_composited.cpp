// The host window under a compositing manager (picom on its plain X Render back end): the
// panels keep their translucency, and a window that started without one takes it up when one
// starts, and draws opaque again when it stops.

#include "platform/ui/compositing.h"
#include "platform/ui/hostform.h"
#include "platform/ui/shapes.h"
#include "tests/ui_x11/xserver.h"

#include <QApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace ui;
using namespace xserver;

namespace {

class Compositor {
public:
    bool start()
    {
        // No shadows or fades: the pixels are the window's own, blended once.
        p_.start(QStringLiteral("picom"), {QStringLiteral("--backend"), QStringLiteral("xrender"),
                                           QStringLiteral("--no-fading-openclose"), QStringLiteral("--config"),
                                           QStringLiteral("/dev/null")});
        return p_.waitForStarted(5000) && waitUntil(compositingActive, 10000);
    }
    void stop()
    {
        if (p_.state() == QProcess::NotRunning)
            return;
        p_.terminate();
        if (!p_.waitForFinished(5000))
            p_.kill();
        p_.waitForFinished(5000);
    }
    ~Compositor() { stop(); }

private:
    QProcess p_;
};

bool near(QRgb a, QRgb b, int tolerance = 3)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QRgb blend(QRgb over, QRgb under, double alpha)
{
    const auto mix = [&](int a, int b) { return int(a * alpha + b * (1 - alpha) + 0.5); };
    return qRgb(mix(qRed(over), qRed(under)), mix(qGreen(over), qGreen(under)), mix(qBlue(over), qBlue(under)));
}

} // namespace

TEST(Composited, PanelsKeepTheirTranslucencyAndFollowTheCompositor)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_FALSE(compositingActive()) << "a compositor already runs on this display";
    const QRgb desktop = qRgb(0x3A, 0x6E, 0xA5);
    const QRgb cinza = qRgb(0xC0, 0xC0, 0xC0);
    Desktop behind(desktop);
    HostForm host;
    auto* p = new Rectangle(&host);
    p->setParentForm(&host);
    p->setBounds(100, 100, 200, 100);
    p->setFillColor(QColor::fromRgb(cinza));
    p->stroke().setKind(Stroke::Kind::None);
    p->setOpacity(0.4);
    host.show();
    ASSERT_TRUE(waitUntil([&] { return host.window()->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return screenPixel({200, 150}) == cinza; }));

    // A compositor starts: within the window's next look the panel shows the desktop through.
    Compositor picom;
    ASSERT_TRUE(picom.start()) << "picom did not take the screen (scripts/setup installs it)";
    const QRgb mistura = blend(cinza, desktop, 0.4);
    EXPECT_TRUE(waitUntil([&] { return !host.drawsOpaque() && near(screenPixel({200, 150}), mistura); }, 15000))
        << std::hex << screenPixel({200, 150}) << " want " << mistura;
    EXPECT_EQ(screenPixel({350, 150}), desktop);

    // And when it stops, opaque again rather than darkened.
    picom.stop();
    EXPECT_TRUE(waitUntil([&] { return host.drawsOpaque() && screenPixel({200, 150}) == cinza; }, 15000))
        << std::hex << screenPixel({200, 150});
}
