#include "panel/tfrmprints.h"
#include "panel/tfrmzembra.h"
#include "platform/ui/translations.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::installQtTranslations();
    QApplication::setApplicationName(QStringLiteral("Zembra"));
    TFrmZembra frmZembra;
    TfrmPrints prints;
    frmZembra.show();
    return app.exec();
}
