/*
 * Tests the gadget panel window by driving its widgets as a user would. PanelWindowTest builds a
 * fresh preview form and panel for each test, and finds each gadget's checkbox by the row it has
 * in caixasGadgets(). For the start tests, makeGadgetFolder() writes one small shell program per
 * gadget that appends a line to a log, and ran() reads that log back in the order the programs
 * started. The remaining tests cover the fixed layout, the click mask, the preview, refusals and
 * messages, reading the settings, dragging, and where and how the settings dialog is placed.
 */
#include "tests/panel/panelfixture.h"

#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "framework/icons/timagensicones.h"
#include "framework/programa/programa.h"
#include "panel/tfrmconfig.h"
#include "panel/tfrmprints.h"
#include "panel/tfrmzembra.h"
#include "platform/desktop/protectedtext.h"

#include <QCheckBox>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <sys/stat.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// Each test gets its own preview form, whose imagem() gives the pictures the panel should show,
// and its own panel. Because of the order the members are declared in, prints is built before
// window.
class PanelWindowTest : public PanelTest {
protected:
    PanelWindowTest() : prints(std::make_unique<TfrmPrints>()), window(std::make_unique<TFrmZembra>()) {}

    // Finds the checkbox whose object name is in the caixa field of the given row; it returns null
    // if the window has no such child.
    QCheckBox* box(int row) const { return window->findChild<QCheckBox*>(caixasGadgets().at(row).caixa); }
    QCheckBox* todos() const { return window->findChild<QCheckBox*>("ckbTodos"); }
    QLabel* preview() const { return window->findChild<QLabel*>("imgGadget"); }
    void start() const { window->findChild<QPushButton*>("btnIniciarGadgets")->click(); }

    static QString programOf(int row)
    {
        // Maps a row to its gadget code and then to that gadget's program name; the result of
        // findGadgetByCode is dereferenced without a check, so every row's code must be a known
        // gadget.
        return findGadgetByCode(QString::fromLatin1(caixasGadgets().at(row).codigo))->program;
    }
    static int rowOf(const QString& program)
    {
        for (int row = 0; row < gadgetRows(); ++row)
            if (programOf(row) == program)
                return row;
        // Marks the test as failed but still returns row 0, so the caller carries on with a valid
        // row instead of reading out of range.
        ADD_FAILURE() << "no row for " << program.toStdString();
        return 0;
    }
    static int gadgetRows() { return int(caixasGadgets().size()); }

    // A gadget folder whose name a shell would misread, holding for each gadget a small program
    // that records its process id, its name and how many arguments it got.
    void makeGadgetFolder()
    {
        // The space and the semicolon would split the path, or run "echo x", if the panel passed
        // it through a shell, so the start tests show whether the path is used as given.
        folder = gadgets.path() + "/Gadgets QZT; echo x";
        ASSERT_TRUE(QDir().mkpath(folder));
        log = gadgets.path() + "/ran.log";
        for (int row = 0; row < caixasGadgets().size(); ++row) {
            QFile f(folder + '/' + programOf(row));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // $$ is the process id, basename "$0" the program's name and $# its argument count;
            // the log path is single-quoted so that the folder's odd characters cannot break the
            // script.
            f.write("#!/bin/sh\necho \"$$ $(basename \"$0\") $#\" >> '" + log.toUtf8() + "'\n");
            f.close();
            // Only the owner can read, write and run the file, which is what the panel's
            // permission checks accept in the tests below.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    // The programs that ran, in the order they were started: process ids grow with each start
    // and wrap at the system's limit (32768 here), so the order begins after the widest gap
    // between the ids taken round the circle.
    QStringList ran(int expected) const
    {
        auto read = [&] {
            QFile f(log);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                               : QStringList();
        };
        // Polls for up to 1000 × 10 ms until the expected number of lines is there; with expected
        // 0 it returns at once, so ran(0) only reports what has run at that moment.
        for (int i = 0; i < 1000 && read().size() < expected; ++i)
            QTest::qWait(10);
        std::map<long long, QString> byPid;
        for (const QString& line : read()) {
            const QStringList parts = line.split(' ');
            // Each program must have been started with no arguments, that is, $# equal to 0.
            EXPECT_EQ(parts.value(2), "0") << "arguments given to " << parts.value(1).toStdString();
            // The map keeps the ids in ascending order; if two lines had the same id, the later
            // one would replace the earlier.
            byPid[parts.value(0).toLongLong()] = parts.value(1);
        }
        std::vector<std::pair<long long, QString>> started(byPid.begin(), byPid.end());
        if (started.size() > 1) {
            QFile limite("/proc/sys/kernel/pid_max");
            const long long pidMax =
                limite.open(QIODevice::ReadOnly) ? QString::fromLatin1(limite.readAll()).trimmed().toLongLong() : 32768;
            size_t first = 0;
            // The gap that wraps from the last id back to the first. With ids 5, 32760, 32765 and
            // a limit of 32768 it is 5 + 32768 − 32765 = 8. The gap from 5 to 32760 (32755) is
            // wider, so first becomes 1 and the order is 32760, 32765, 5.
            long long widest = started.front().first + pidMax - started.back().first;
            for (size_t i = 1; i < started.size(); ++i) {
                if (started[i].first - started[i - 1].first > widest) {
                    widest = started[i].first - started[i - 1].first;
                    first = i;
                }
            }
            std::rotate(started.begin(), started.begin() + long(first), started.end());
        }
        QStringList names;
        for (const auto& [pid, name] : started)
            names << name;
        return names;
    }

    QTemporaryDir gadgets;
    QString folder, log;
    std::unique_ptr<TfrmPrints> prints;
    std::unique_ptr<TFrmZembra> window;
};

TEST_F(PanelWindowTest, ShowsEveryGadgetInLaunchOrder)
{
    EXPECT_EQ(window->windowTitle(), "Zembra");
    EXPECT_EQ(window->windowIcon().pixmap(32, 32).toImage(),
              TImagensIcones::iconeDoPrograma("Zembra").pixmap(32, 32).toImage());
    EXPECT_EQ(window->size(), QSize(641, 584));
    const QStringList textsInOrder = {"Produtos Mais Vendidos", "Saldo Disponível/Circulante", "Produtos em Ponto Crítico",
                                      "Tendencia de Vendas",    "Ranking de Vendedores",       "Ranking de Grupos",
                                      "Vendas por Hora",        "Fluxo de Caixa",              "Contas a Receber",
                                      "Contas a Pagar",         "Rentabilidade",               "Contas Caixa",
                                      "Índice de Inadimplência"};
    const QStringList programs = {"Corvale", "Sablin",  "Fennick", "Ortavi",  "Tessaly", "Wendura", "Quillet",
                                  "Marbone", "Lisquet", "Harvolt", "Pondrix", "Kelbrun", "Dunmora"};
    // One row for each program of the list; those above in that order and with those texts, a
    // program added later wherever its own row puts it.
    ASSERT_EQ(caixasGadgets().size(), listaDeProgramas().size());
    QStringList known;
    for (int row = 0; row < gadgetRows(); ++row) {
        ASSERT_NE(box(row), nullptr) << row;
        // The rows are 30 pixels apart: row 2, for example, is at (8, 62) with a size of 289 × 19.
        EXPECT_EQ(box(row)->geometry(), QRect(8, 2 + 30 * row, 289, 19)) << row;
        EXPECT_FALSE(box(row)->isChecked());
        // A program that is not in the list is only checked for its geometry and for being
        // unticked.
        const qsizetype i = programs.indexOf(programOf(row));
        if (i >= 0) {
            EXPECT_EQ(box(row)->text(), textsInOrder[i]);
            known << programOf(row);
        }
    }
    // Because the known programs are collected in row order, this checks that those rows appear in
    // the same order as the list.
    EXPECT_EQ(known, programs);
    EXPECT_NE(window->findChild<QPushButton*>(QString::fromUtf8("spbConfigurações")), nullptr);
    EXPECT_TRUE(preview()->pixmap().isNull());
}

TEST_F(PanelWindowTest, OnlyTheDrawnPanelTakesClicks)
{
    // The window is shaped by its mask: the corners and a strip along the left edge are outside
    // it, so (5,300) is left out while (15,300) is inside.
    const QRegion shape = window->mask();
    for (const QPoint inside : {QPoint(320, 300), QPoint(15, 300), QPoint(583, 30)})
        EXPECT_TRUE(shape.contains(inside)) << inside.x() << ',' << inside.y();
    for (const QPoint outside : {QPoint(0, 0), QPoint(640, 583), QPoint(12, 12), QPoint(5, 300)})
        EXPECT_FALSE(shape.contains(outside)) << outside.x() << ',' << outside.y();
}

TEST_F(PanelWindowTest, ClickShowsThePreviewAndTodosTicksAllWithoutChangingIt)
{
    // The preview follows the box that was clicked last, whether the click ticks or unticks it.
    box(rowOf("Quillet"))->click(); // ticks
    EXPECT_EQ(preview()->pixmap().toImage(), prints->imagem("imgVendaHoras").toImage());
    box(rowOf("Sablin"))->click();
    box(rowOf("Sablin"))->click(); // unticks, and still shows its preview
    EXPECT_FALSE(box(rowOf("Sablin"))->isChecked());
    const QImage sablin = prints->imagem("imgSablin").toImage();
    EXPECT_EQ(preview()->pixmap().toImage(), sablin);

    todos()->setChecked(true);
    for (int row = 0; row < gadgetRows(); ++row)
        EXPECT_TRUE(box(row)->isChecked()) << row;
    todos()->setChecked(false);
    for (int row = 0; row < gadgetRows(); ++row)
        EXPECT_FALSE(box(row)->isChecked()) << row;
    EXPECT_EQ(preview()->pixmap().toImage(), sablin);
}

TEST_F(PanelWindowTest, StartsTheTickedProgramsInOrderWithoutArguments)
{
    makeGadgetFolder();
    UVariaveis::DiretorioGadgets = folder; // without its final separator

    // Even when nothing is ticked, start() adds the final separator to DiretorioGadgets.
    start(); // nothing ticked
    EXPECT_TRUE(ran(0).isEmpty());
    EXPECT_EQ(UVariaveis::DiretorioGadgets, folder + '/');

    // The boxes are ticked in a different order from the rows, but the programs run in row order:
    // Sablin, Quillet, Dunmora.
    for (int row : {rowOf("Dunmora"), rowOf("Sablin"), rowOf("Quillet")})
        box(row)->setChecked(true);
    start();
    EXPECT_EQ(ran(3), QStringList({"Sablin", "Quillet", "Dunmora"}));
    // The log is emptied so that the next ran() counts only the programs of the full start.
    QFile::remove(log);

    todos()->setChecked(true);
    start();
    QStringList all;
    for (int row = 0; row < gadgetRows(); ++row)
        all << programOf(row);
    EXPECT_EQ(ran(gadgetRows()), all);
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
}

// A start that fails is told of, naming the gadget and its program, once the others have
// been started.
TEST_F(PanelWindowTest, AProgramThatCannotStartIsToldOfAndTheOthersStart)
{
    makeGadgetFolder();
    // Without Ortavi's file, that one start fails while every other row still runs, and exactly
    // one message is given.
    ASSERT_TRUE(QFile::remove(folder + "/Ortavi"));
    UVariaveis::DiretorioGadgets = folder + '/';
    todos()->setChecked(true);
    start();
    QStringList expected;
    for (int row = 0; row < gadgetRows(); ++row)
        if (programOf(row) != "Ortavi")
            expected << programOf(row);
    EXPECT_EQ(ran(gadgetRows() - 1), expected);
    ASSERT_EQ(texts().size(), 1) << texts().join('|').toStdString();
    EXPECT_TRUE(texts().first().startsWith(QString::fromUtf8("A Gadget a seguir não foi iniciada:\n\""))) << texts().first().toStdString();
    EXPECT_TRUE(texts().first().contains(QString::fromUtf8("(Ortavi): o programa não foi encontrado em ") + folder))
        << texts().first().toStdString();
}

// A program that another user could change is never run: a gadget folder of mode 1777 (anyone
// may put a file there under a name still free) stops every start; a program file that its
// group may write, or that a link leads to in such a folder, only its own. Each refusal names
// the path.
TEST_F(PanelWindowTest, ProgramsOthersCanChangeAreNotStarted)
{
    makeGadgetFolder();
    UVariaveis::DiretorioGadgets = folder;
    for (int row : {rowOf("Sablin"), rowOf("Quillet"), rowOf("Dunmora")})
        box(row)->setChecked(true);
    const QString depois =
        QString::fromUtf8("Somente o próprio usuário e o administrador (root) podem ter permissão de escrita no "
                          "programa e na sua pasta.");
    // ProgramasIniciados() counts starts since the window was created, so settled() compares it
    // against this count.
    const int iniciadosAntes = window->ProgramasIniciados();
    // Every program the panel started (one that must not have been too) has run before the
    // look: ran() waits for as many as the window says it started.
    auto settled = [&](int expected) {
        EXPECT_EQ(window->ProgramasIniciados() - iniciadosAntes, expected);
        return ran(window->ProgramasIniciados() - iniciadosAntes);
    };

    // Mode 1777 lets anyone write to the folder, with the sticky bit set; no program starts, and
    // one warning names the folder.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 01777), 0);
    start();
    EXPECT_TRUE(settled(0).isEmpty());
    EXPECT_EQ(texts().join('|').toStdString(),
              QString::fromUtf8("As Gadgets não foram iniciadas: a pasta \"%1\" pode ser alterada por outros "
                                "usuários.\n%2")
                  .arg(folder, depois)
                  .toStdString());
    EXPECT_EQ(messages.entries().value(0).kind, ui::MessageKind::Warning);
    messages.clear();

    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    // Sablin's file can now be written by its group, so only that gadget is refused, and the
    // message names the file.
    ASSERT_EQ(::chmod(QFile::encodeName(folder + "/Sablin").constData(), 0770), 0);
    const QString aberta = gadgets.path() + "/aberta";
    ASSERT_TRUE(QDir().mkpath(aberta));
    ASSERT_EQ(::chmod(QFile::encodeName(aberta).constData(), 01777), 0);
    // Dunmora becomes a link to a file inside a folder anyone can write to; the refusal names that
    // folder (aberta), not the gadget folder.
    ASSERT_TRUE(QFile::rename(folder + "/Dunmora", aberta + "/Dunmora"));
    ASSERT_TRUE(QFile::link(aberta + "/Dunmora", folder + "/Dunmora"));
    start();
    EXPECT_EQ(settled(1), QStringList{"Quillet"});
    EXPECT_EQ(texts().join('|').toStdString(),
              QString::fromUtf8("A Gadget \"Saldo Disponível/Circulante\" não foi iniciada: o arquivo \"%1/Sablin\" "
                                "pode ser alterado por outros usuários.\n%2|"
                                "A Gadget \"Índice de Inadimplência\" não foi iniciada: a pasta \"%3\" pode ser "
                                "alterada por outros usuários.\n%2")
                  .arg(folder, depois, aberta)
                  .toStdString());
}

TEST_F(PanelWindowTest, NoFolderOrAMissingOneIsToldAndNothingStarts)
{
    // A blank or all-space folder gets the "not given" message, and a folder that does not exist
    // gets its own message; both are Information messages and nothing runs.
    const struct {
        QString folder;
        QString message;
    } cases[] = {
        {"", "Diretório das Gadgets não informado!\nInforme o diretório das Gadgets em 'Configurações'."},
        {"  ", "Diretório das Gadgets não informado!\nInforme o diretório das Gadgets em 'Configurações'."},
        {gadgets.path() + "/nao-existe", "Não foi encontrado o diretório informado!\nConfira se o caminho da pasta "
                                         "das Gadgets foi informado corretamente."},
    };
    todos()->setChecked(true);
    for (const auto& c : cases) {
        messages.clear();
        UVariaveis::DiretorioGadgets = c.folder;
        start();
        EXPECT_EQ(texts(), QStringList{c.message}) << c.folder.toStdString();
        EXPECT_EQ(messages.entries().value(0).kind, ui::MessageKind::Information);
    }
}

TEST_F(PanelWindowTest, ReadsTheSettingsWhenCreated)
{
    // The constructor reads the settings file, CRLF lines included, into the globals.
    xdg.writeIni("[Configuracoes]\r\nDiretorioGadgets=/opt/g/\r\nModoPainel=x\r\n");
    TFrmZembra other;
    EXPECT_EQ(UVariaveis::DiretorioGadgets, "/opt/g/");
    EXPECT_EQ(UVariaveis::ModoPainel, "x");
}

// The key that sealed the stored password was lost: the panel says so when it loads the
// settings, and says nothing of the kind while the password opens.
TEST_F(PanelWindowTest, TellsWhenTheStoredPasswordCanNoLongerBeOpened)
{
    UVariaveis::Senha = "secreta";
    UVariaveis::CaminhoBanco = "/d/erp.fdb";
    UVariaveis::Usuario = "SYSDBA";
    // Saves the password in protected form under the key that TempXdg provides.
    UVariaveis::SalvaIni();
    messages.clear();
    {
        TFrmZembra opens;
        EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
        EXPECT_EQ(UVariaveis::Senha.toQString(), "secreta");
    }
    // Without the key file the stored password cannot be opened: the new panel shows
    // MSG_SENHA_ILEGIVEL and leaves Senha empty.
    ASSERT_TRUE(QFile::remove(desktop::protectionKeyFilePath()));
    TFrmZembra lost;
    EXPECT_EQ(texts(), QStringList{MSG_SENHA_ILEGIVEL});
    EXPECT_TRUE(UVariaveis::Senha.isEmpty());
}

// A press of the left button on a drag handle makes the window follow the cursor until the
// release; another button does nothing.
void expectDrags(QWidget* window, QWidget* handle)
{
    const std::string name = handle->objectName().toStdString();
    auto* tmrMover = window->findChild<QTimer*>("tmrMover");
    ASSERT_NE(tmrMover, nullptr) << name;
    // What a tick of the drag timer does, run at once rather than waited for.
    auto tick = [window] { UVariaveis::moverArrasto(window); };
    window->move(100, 80);
    showActive(window);

    QCursor::setPos(300, 300);
    // A right press neither starts a capture nor starts the timer, and a tick done by hand leaves
    // the window where it was.
    QTest::mousePress(handle, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(UVariaveis::Capturar) << name;
    EXPECT_FALSE(tmrMover->isActive()) << name;
    QCursor::setPos(330, 330);
    tick();
    QTest::mouseRelease(handle, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->pos(), QPoint(100, 80)) << name;

    QCursor::setPos(300, 300);
    // After a left press the window moves by as much as the cursor does: the cursor goes from
    // (300,300) to (350,320), so the window goes from (100,80) to (150,100).
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(UVariaveis::Capturar) << name;
    EXPECT_TRUE(tmrMover->isActive()) << name;
    QCursor::setPos(350, 320);
    // The timer itself follows the cursor.
    for (int i = 0; i < 200 && window->pos() != QPoint(150, 100); ++i)
        QTest::qWait(5);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->pos(), QPoint(150, 100)) << name;
    EXPECT_FALSE(UVariaveis::Capturar) << name;
    EXPECT_FALSE(tmrMover->isActive()) << name;
    // After the release, moving the cursor and ticking again do not move the window.
    QCursor::setPos(400, 400);
    tick();
    EXPECT_EQ(window->pos(), QPoint(150, 100)) << name;
}

TEST_F(PanelWindowTest, BackgroundPreviewAndDialogHandlesDragTheirWindow)
{
    expectDrags(window.get(), window->findChild<QWidget*>("imgPainel"));
    expectDrags(window.get(), window->findChild<QWidget*>("imgGadget"));
    window->hide();
    TfrmConfig dialog;
    for (const char* handle : {"pnlFundo", "tbcConfig", "grbConexao", "imgLogo"})
        expectDrags(&dialog, dialog.findChild<QWidget*>(handle));
}

// The dialog is centred on the panel using its height of 466, then kept on the screen using a
// height of 390. For panel x 0, 1 and 2 the centre is 183.5, 184.5 and 185.5, which the cases
// expect as 184, 184 and 186. A panel at y 900 gives 959, which is kept at 1024 − 390 = 634; x
// 1100 gives 1006 = 1280 − 274.
TEST(PanelDialogPlace, CentredOnThePanelAndKeptOnTheScreen)
{
    const QSize screen(1280, 1024), dialog(274, 466);
    const struct {
        QPoint panel, dialog;
    } cases[] = {
        {{0, 0}, {184, 59}},    {{1, 0}, {184, 59}},    {{2, 0}, {186, 59}},      {{1100, 0}, {1006, 59}},
        {{0, 900}, {184, 634}}, {{-300, -100}, {0, 0}}, {{700, 500}, {884, 559}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TFrmZembra::posicaoConfig(QRect(c.panel, QSize(641, 584)), dialog, 390, screen), c.dialog)
            << c.panel.x() << ',' << c.panel.y();
}

TEST_F(PanelWindowTest, SettingsOpenModalOverThePanel)
{
    window->move(40, 30);
    QRect seen;
    bool modal = false;
    // A zero-time timer fires inside the dialog's modal loop, so it records the dialog's state and
    // closes it; the click can then return.
    QTimer::singleShot(0, [&] {
        if (frmConfig) {
            seen = frmConfig->geometry();
            modal = frmConfig->isModal();
            frmConfig->reject();
        }
    });
    window->findChild<QPushButton*>(QString::fromUtf8("spbConfigurações"))->click();

    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QPoint expected = TFrmZembra::posicaoConfig(QRect(QPoint(40, 30), QSize(641, 584)), QSize(274, 466), 390, screen);
    EXPECT_TRUE(modal);
    // The dialog is expected to be placed with the 466-pixel height but shown only 390 pixels
    // high.
    EXPECT_EQ(seen, QRect(expected, QSize(274, 390)));
    // Once the dialog is closed, frmConfig is back to null.
    EXPECT_EQ(frmConfig, nullptr);
}

} // namespace
