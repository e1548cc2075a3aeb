// Loaded into an installed program with LD_PRELOAD, to look at it from inside without any
// hook in the program: once its first window holding check boxes is up, prints the folder
// the program runs from ("pasta=..."), each of those check boxes ("caixa=<name>=<text>") and
// each gadget preview that shows a picture ("previa=<name>"), then ends the program. Nothing found within 30 seconds prints nothing and ends it with 3.

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QLabel>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

namespace {

void look(QDeadlineTimer deadline)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QList<QCheckBox*> boxes = w->findChildren<QCheckBox*>();
        if (!w->isVisible() || boxes.isEmpty())
            continue;
        QTextStream out(stdout);
        out << "pasta=" << QCoreApplication::applicationDirPath() << '\n';
        for (const QCheckBox* b : boxes)
            out << "caixa=" << b->objectName() << '=' << b->text() << '\n';
        for (const QWidget* top : QApplication::allWidgets()) {
            if (top->objectName() != QLatin1String("frmPrints"))
                continue;
            for (const QLabel* l : top->findChildren<QLabel*>())
                if (!l->pixmap().isNull())
                    out << "previa=" << l->objectName() << '\n';
        }
        out.flush();
        QCoreApplication::exit(0);
        return;
    }
    if (deadline.hasExpired()) {
        QCoreApplication::exit(3);
        return;
    }
    QTimer::singleShot(100, [deadline] { look(deadline); });
}

void start()
{
    const QDeadlineTimer deadline(30000);
    QTimer::singleShot(0, [deadline] { look(deadline); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(start)
