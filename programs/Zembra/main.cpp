#include "panel/tfrmprints.h"
#include "panel/tfrmzembra.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zembra"));
    TFrmZembra frmZembra;
    TfrmPrints prints;
    frmZembra.show();
    return app.exec();
}
