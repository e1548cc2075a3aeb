// render-icon PICTURE.svg NAME OUTPUT_FOLDER SIZE...
// Draws a program's picture as OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size, the
// layout of a desktop icon theme. Each size is drawn from the drawing itself.

#include <QGuiApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() < 5) {
        err << "uso: render-icon DESENHO.svg NOME PASTA TAMANHO...\n";
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        err << "render-icon: desenho ilegível: " << args.at(1) << '\n';
        return 1;
    }
    for (qsizetype i = 4; i < args.size(); ++i) {
        const int side = args.at(i).toInt();
        if (side <= 0) {
            err << "render-icon: tamanho inválido: " << args.at(i) << '\n';
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(3)).arg(side);
        if (!QDir().mkpath(folder) || !image.save(folder + QLatin1Char('/') + args.at(2) + QStringLiteral(".png"))) {
            err << "render-icon: não foi possível gravar em " << folder << '\n';
            return 1;
        }
    }
    return 0;
}
