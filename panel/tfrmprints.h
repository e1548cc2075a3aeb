#pragma once
// The hidden form that holds the thirteen gadget previews the panel window shows. Created at
// start-up and never shown; each preview is a label named after its picture (imgAbcProdutos...).

#include <QPixmap>
#include <QWidget>

class TfrmPrints : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPrints(QWidget* parent = nullptr);
    ~TfrmPrints() override;

    // The picture of the preview `nome`, or a null pixmap when there is none.
    QPixmap imagem(const QString& nome) const;
};

inline TfrmPrints* frmPrints = nullptr;
