#include "platform/ui/translations.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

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

} // namespace
