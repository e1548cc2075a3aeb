#include "platform/ui/translations.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMimeDatabase>
#include <QPointer>
#include <QTranslator>

namespace ui {

namespace {

QLocale brasil()
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

// Qt names a folder "Folder" whatever its catalogue; the desktop's MIME database has the name
// in the user's language. Files keep Qt's answer, the MIME type's comment in the default
// locale. Called from the file dialog's worker thread as well: only thread-safe calls.
class NomesDeTipo : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override
    {
        if (info.isDir()) {
            const QString pasta = QMimeDatabase().mimeTypeForName(QStringLiteral("inode/directory")).comment();
            if (!pasta.isEmpty())
                return pasta;
        }
        return QFileIconProvider::type(info);
    }
};

// The file system model writes its dates in the session's locale (in English months on a
// C or English session); the dialog's are Brazilian.
class DatasDoBrasil : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == 3) {
            if (const auto* fs = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QDateTime quando = fs->lastModified(mapToSource(index));
                return quando.isValid() ? brasil().toString(quando, QLocale::ShortFormat) : QString();
            }
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QString escolhido(QFileDialog* dialog)
{
    QPointer<QFileDialog> guard(dialog);
    const bool ok = dialog->exec() == QDialog::Accepted;
    if (!guard)
        return {};
    const QStringList files = dialog->selectedFiles();
    delete dialog;
    return ok && !files.isEmpty() ? files.first() : QString();
}

} // namespace

bool installQtTranslations()
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    if (!QCoreApplication::instance())
        return false;
    // The programs are Portuguese whatever the session's language, so the catalogue is chosen
    // by name and not by the system locale.
    QLocale::setDefault(brasil());
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(brasil(), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

QFileDialog* makeFileDialog(QWidget* parent, const QString& caption, const QString& directory)
{
    auto* dialog = new QFileDialog(parent, caption, directory);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setLocale(brasil());
    // One for the whole program: the model's worker thread may still ask it while a dialog goes.
    static NomesDeTipo nomes;
    dialog->setIconProvider(&nomes);
    dialog->setProxyModel(new DatasDoBrasil(dialog));
    return dialog;
}

QString chooseExistingFile(QWidget* parent)
{
    QFileDialog* dialog = makeFileDialog(parent);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return escolhido(dialog);
}

QString chooseFolder(QWidget* parent, const QString& caption, const QString& start)
{
    QFileDialog* dialog = makeFileDialog(parent, caption, start);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    return escolhido(dialog);
}

} // namespace ui
