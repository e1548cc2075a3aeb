#pragma once
// The hidden form that holds the gadget previews the panel window shows. Created at
// start-up and never shown; each preview is a label named after its picture (imgAbcProdutos...).
//
// The pictures are the gadgets' own: each gadget program draws its panel on sample figures
// when the suite is built (its "--preview"), into <program>.png of the folder "previews"
// beside the programs. A picture that is missing or unreadable leaves its preview empty.

#include <QPixmap>
#include <QString>
#include <QWidget>

class TfrmPrints : public QWidget {
    Q_OBJECT
public:
    // `pasta`: the folder of the pictures; by default "previews" beside this program.
    explicit TfrmPrints(const QString& pasta = pastaDasPrevias(), QWidget* parent = nullptr);
    ~TfrmPrints() override;

    static QString pastaDasPrevias();

    // The picture of the preview `nome`, or a null pixmap when there is none.
    QPixmap imagem(const QString& nome) const;
};

inline TfrmPrints* frmPrints = nullptr;
