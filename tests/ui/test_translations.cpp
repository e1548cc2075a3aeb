#include "platform/ui/translations.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Qt's own dialogs speak Portuguese once the catalogue is in: the file picker Zembra opens for
// the database and the gadget folder, and the buttons of every message box.
TEST(QtTranslations, PickersAndStandardButtonsArePortuguese)
{
    ASSERT_TRUE(ui::installQtTranslations()) << "the distribution's Qt 6 translations are missing";
    EXPECT_TRUE(ui::installQtTranslations());

    QFileDialog picker;
    picker.setOption(QFileDialog::DontUseNativeDialog);
    auto* buttons = picker.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Cancelar");
    QStringList labels;
    for (const QLabel* l : picker.findChildren<QLabel*>())
        labels << l->text();
    EXPECT_TRUE(labels.contains("Procurar em:")) << labels.join("|").toStdString();
    EXPECT_TRUE(labels.contains("&Nome do arquivo:")) << labels.join("|").toStdString();

    QFileDialog folders;
    folders.setOption(QFileDialog::DontUseNativeDialog);
    folders.setFileMode(QFileDialog::Directory);
    EXPECT_FALSE(folders.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->text().contains("Open"));

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), "Cancelar");
}

// What the pickers list is Portuguese too: the type of a folder and of a text file, and the
// dates, in Brazilian form (on a C or English session Qt writes "16 Dec 2026" and "Folder").
TEST(QtTranslations, PickersListTypesAndDatesInPortuguese)
{
    ASSERT_TRUE(ui::installQtTranslations());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir("Relatorios"));
    {
        QFile f(dir.filePath("notas.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x\n");
    }
    const QDateTime quando(QDate(2026, 12, 16), QTime(9, 30));
    {
        QFile f(dir.filePath("notas.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(quando, QFileDevice::FileModificationTime));
    }

    std::unique_ptr<QFileDialog> picker(ui::makeFileDialog(nullptr, {}, dir.path()));
    auto* lista = picker->findChild<QTreeView*>("treeView");
    ASSERT_NE(lista, nullptr);
    QAbstractItemModel* m = lista->model();
    // The folder is read in the background.
    QDeadlineTimer prazo(10000);
    auto linha = [&](const QString& nome) {
        for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r)
            if (m->index(r, 0, lista->rootIndex()).data().toString() == nome)
                return r;
        return -1;
    };
    while ((linha("Relatorios") < 0 || linha("notas.txt") < 0) && !prazo.hasExpired())
        QTest::qWait(20);
    const int pasta = linha("Relatorios"), texto = linha("notas.txt");
    ASSERT_GE(pasta, 0);
    ASSERT_GE(texto, 0);
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Tipo");
    EXPECT_EQ(m->index(pasta, 2, lista->rootIndex()).data().toString(), "Pasta");
    EXPECT_EQ(m->index(texto, 2, lista->rootIndex()).data().toString(), "Documento de Texto");
    EXPECT_EQ(m->index(texto, 3, lista->rootIndex()).data().toString(), "16/12/2026 09:30");
}

} // namespace
