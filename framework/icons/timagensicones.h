#pragma once
// The icon store: every picture the gadget panels copy into their controls (menu buttons,
// logos, ranking backgrounds, the dial and the thermometer), drawn once at the size the panels
// use it and never changed afterwards.

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include <map>

class TImagensIcones {
public:
    // Draws every picture; needs a QGuiApplication. Gadgets go through instance() instead.
    TImagensIcones();
    TImagensIcones(const TImagensIcones&) = delete;
    TImagensIcones& operator=(const TImagensIcones&) = delete;

    // The program's one store: created by the first caller that finds ImagensIcones unset and
    // kept until the process ends.
    static TImagensIcones& instance();

    // Every picture by the component name the panels ask for, in the store's order.
    static QStringList names();
    // The size in pixels a picture is drawn for (what the panels lay it out at); empty if unknown.
    static QSize sizeOf(const QString& name);

    // The picture itself. On a high-density screen it carries more pixels and a matching
    // device pixel ratio, so its deviceIndependentSize() is always sizeOf(name). An unknown
    // name gives a null pixmap and a warning, so a misspelt name shows up at the first run.
    QPixmap picture(const QString& name) const;

    QPixmap imgIcoFechar() const { return picture(QStringLiteral("imgIcoFechar")); }
    QPixmap imgIcoMax() const { return picture(QStringLiteral("imgIcoMax")); }
    QPixmap imgIcoMin() const { return picture(QStringLiteral("imgIcoMin")); }
    QPixmap imgIcoConfig() const { return picture(QStringLiteral("imgIcoConfig")); }
    QPixmap imgIcoAbout() const { return picture(QStringLiteral("imgIcoAbout")); }
    QPixmap imgIcoMover() const { return picture(QStringLiteral("imgIcoMover")); }
    QPixmap imgLogoQZT() const { return picture(QStringLiteral("imgLogoQZT")); }
    QPixmap imgLogoCinza() const { return picture(QStringLiteral("imgLogoCinza")); }
    QPixmap imgLogoCinzaMedio() const { return picture(QStringLiteral("imgLogoCinzaMedio")); }
    QPixmap imgLogoCinzaEscuro() const { return picture(QStringLiteral("imgLogoCinzaEscuro")); }
    QPixmap imgABCDet() const { return picture(QStringLiteral("imgABCDet")); }
    // The ranking summary background; the panel stretches it over itself.
    QPixmap imgABCRes() const { return picture(QStringLiteral("imgABCRes")); }
    QPixmap imgGauge() const { return picture(QStringLiteral("imgGauge")); }
    QPixmap imgTermometro() const { return picture(QStringLiteral("imgTermometro")); }

    // The main icon of the suite's program `programa` (its file name, the panel's included),
    // in the store's style, drawn at the sizes window managers and notification areas ask for.
    // Its window icon and its tray icon. A null icon for any other name. Needs a QGuiApplication.
    static QIcon iconeDoPrograma(const QString& programa);
    // The programs with an icon of their own, by name: every one of the program list and the
    // panel.
    static QStringList programasComIcone();

private:
    std::map<QString, QPixmap> pictures_;
};

// Unset until the first gadget is built; see TImagensIcones::instance().
extern TImagensIcones* ImagensIcones;
