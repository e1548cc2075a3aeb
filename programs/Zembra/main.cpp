#include "panel/tfrmprints.h"
#include "panel/tfrmzembra.h"
#include "platform/db/database.h"
#include "platform/desktop/localtime.h"
#include "platform/desktop/terminationsignals.h"
#include "platform/ui/screen.h"
#include "platform/ui/translations.h"

#include <QApplication>
#include <QTimer>

#include <optional>

int main(int argc, char** argv)
{
    desktop::readLocalTimeZoneOnce();
    // Before anything else, so that a SIGTERM in the first moments ends the panel cleanly.
    desktop::TerminationSignals::installEarly();
    // Until the event loop runs nothing reads the signals' pipe, and the start may stall where
    // no loop can break it (the font cache's lock another process keeps, a message box): a
    // signal then ends the panel at once, a save under way let finish.
    std::optional<desktop::TerminationSignals::EndAtOnce> partida(std::in_place);
    ui::chooseX11Platform();
    QApplication app(argc, argv);
    ui::installQtTranslations();
    QApplication::setApplicationName(QStringLiteral("Zembra"));
    // SIGTERM, SIGINT and SIGHUP end the panel as its "X" does, also inside the settings
    // dialog and once a connection test has let the database client install its own handlers.
    desktop::TerminationSignals sinais([](int) {
        if (FrmZembra)
            FrmZembra->spbFecharClick();
        QCoreApplication::exit(0);
    });
    db::setAfterAttachHook(&desktop::TerminationSignals::reinstall);
    // Where the panel's first widgets may wait on the font cache's lock.
    desktop::TerminationSignals::holdForTest("ZB_TEST_HOLD_START");
    // A box of the window's making (settings that cannot be read) waits in a loop of its own:
    // a signal then ends the panel at once, as anywhere in the start.
    TFrmZembra frmZembra;
    TfrmPrints prints;
    frmZembra.show();
    // The start is over once the event loop runs: from then on it takes the signals.
    QTimer::singleShot(0, [&partida] { partida.reset(); });
    return app.exec();
}
