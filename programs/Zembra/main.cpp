#include "panel/tfrmprints.h"
#include "panel/tfrmzembra.h"
#include "platform/ui/screen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    ui::chooseX11Platform();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zembra"));
    TFrmZembra frmZembra;
    TfrmPrints prints;
    frmZembra.show();
    return app.exec();
}
