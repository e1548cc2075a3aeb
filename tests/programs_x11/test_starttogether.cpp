// Every gadget program of the list started at once, as the panel's "Todos" and "Iniciar Gadgets"
// start them, on a fresh home: each must open its database (the embedded engine's
// configuration is made by one of them while the others wait) and show its panel at its
// stored place, with no window manager, under jwm and under openbox with and without the
// compositor picom, on a local database file and on the test server.

#include "framework/config/gadgetidentities.h"
#include "tests/support/endbysigterm.h"
#include "tests/support/testenv.h"
#include "tests/ui_x11/windowmanager.h"
#include "tests/ui_x11/xserver.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>

using namespace xserver;

namespace {

const QRgb kDesktop = qRgb(0x12, 0x9A, 0x3C);
// The places lie on a grid of cells this large; a gadget's window begins at most kSlack
// pixels above and left of its place.
const QSize kCell(790, 430);
constexpr int kSlack = 30;

// What the X server shows of one process's windows.
struct ProgramWindows {
    xcb_window_t host = XCB_NONE;   // its mapped window titled "Form1"
    QStringList dialogs;            // titles of its mapped dialogs (message boxes)
};

QByteArray property(xcb_get_property_reply_t* r)
{
    if (!r)
        return {};
    const QByteArray v(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    std::free(r);
    return v;
}

void collectWindows(xcb_window_t w, std::vector<xcb_window_t>& out)
{
    xcb_connection_t* c = connection();
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    if (!tree)
        return;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const int n = xcb_query_tree_children_length(tree);
    for (int i = 0; i < n; ++i) {
        out.push_back(children[i]);
        collectWindows(children[i], out);
    }
    std::free(tree);
}

// The mapped windows of every process, by process id (Qt names its process on each window;
// a window manager's frame around it does not hide it).
std::map<uint32_t, ProgramWindows> windowsByProcess()
{
    xcb_connection_t* c = connection();
    std::vector<xcb_window_t> all;
    collectWindows(root(), all);
    const xcb_atom_t pidAtom = atom("_NET_WM_PID"), typeAtom = atom("_NET_WM_WINDOW_TYPE"),
                     dialogAtom = atom("_NET_WM_WINDOW_TYPE_DIALOG");
    struct Asked {
        xcb_get_property_cookie_t pid, name, type;
        xcb_get_window_attributes_cookie_t attributes;
    };
    std::vector<Asked> asked;
    asked.reserve(all.size());
    for (xcb_window_t w : all)
        asked.push_back({xcb_get_property(c, 0, w, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
                         xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                         xcb_get_property(c, 0, w, typeAtom, XCB_ATOM_ATOM, 0, 16), xcb_get_window_attributes(c, w)});
    std::map<uint32_t, ProgramWindows> out;
    for (size_t i = 0; i < all.size(); ++i) {
        const QByteArray pid = property(xcb_get_property_reply(c, asked[i].pid, nullptr));
        const QByteArray name = property(xcb_get_property_reply(c, asked[i].name, nullptr));
        const QByteArray type = property(xcb_get_property_reply(c, asked[i].type, nullptr));
        auto* attributes = xcb_get_window_attributes_reply(c, asked[i].attributes, nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        if (pid.size() != 4 || !viewable)
            continue;
        ProgramWindows& p = out[*reinterpret_cast<const uint32_t*>(pid.constData())];
        const auto* types = reinterpret_cast<const xcb_atom_t*>(type.constData());
        if (std::find(types, types + type.size() / 4, dialogAtom) != types + type.size() / 4)
            p.dialogs << QString::fromUtf8(name);
        else if (name == "Form1")
            p.host = all[i];
    }
    return out;
}

struct Started {
    const GadgetIdentity* id;
    QPoint place;
    std::unique_ptr<QProcess> process;
};

// Whether the program's panel stands at its place: its window (which covers what the gadget
// draws, from a few pixels above and left of the stored place) is there, what it draws (its
// bounding shape) lies in the gadget's cell of the grid, and the screen shows those pixels
// rather than the desktop. Says why not.
bool shownAtItsPlace(const Started& s, const ProgramWindows* windows, std::string* why)
{
    std::ostringstream out;
    if (s.process->state() != QProcess::Running) {
        out << "ended (exit code " << s.process->exitCode() << ")";
    } else if (!windows || windows->host == XCB_NONE) {
        out << "no window shown";
    } else {
        const QPoint at = screenPos(windows->host);
        const QRegion drawn = shape(windows->host, XCB_SHAPE_SK_BOUNDING);
        // The middles of its larger boxes must show on the screen.
        QList<QRect> boxes(drawn.begin(), drawn.end());
        std::sort(boxes.begin(), boxes.end(), [](const QRect& a, const QRect& b) {
            return a.width() * a.height() > b.width() * b.height();
        });
        boxes = boxes.mid(0, 24);
        int painted = 0;
        for (const QRect& r : boxes)
            painted += screenPixel(at + r.center()) != kDesktop;
        if (boxes.isEmpty() || boxes.first().width() * boxes.first().height() < 400)
            out << "window at " << at.x() << "," << at.y() << " draws nothing";
        else if (const QRect box = drawn.boundingRect().translated(at);
                 !QRect(s.place - QPoint(kSlack, kSlack), kCell).contains(box) || (s.place - at).manhattanLength() > 2 * kSlack)
            out << "window at " << at.x() << "," << at.y() << " draws " << box.x() << "," << box.y() << " "
                << box.width() << "x" << box.height();
        else if (painted * 10 < boxes.size() * 9)
            out << "at its place but the screen shows " << painted << " of " << boxes.size() << " of its boxes";
    }
    if (why)
        *why = out.str();
    return out.str().empty();
}

class StartTogether : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The local database: the fixture ERP made into a plain file, opened by the programs'
        // embedded engine. Made once, while the rounds on the server run.
        localDir_ = new QTemporaryDir;
        makeLocal_ = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("ISC_PASSWORD");
        env.insert("ISC_USER", "SYSDBA");
        env.insert("XDG_DATA_HOME", localDir_->path() + "/data");
        makeLocal_->setProcessEnvironment(env);
        makeLocal_->setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{localPath()};
        for (const QString& f : QDir(zbtest::sourceDir() + "/tests/fixtures/erp/data").entryList({"*.sql"}, QDir::Files, QDir::Name))
            args << zbtest::sourceDir() + "/tests/fixtures/erp/data/" + f;
        makeLocal_->start(zbtest::sourceDir() + "/scripts/make-erp-db", args);
    }
    static void TearDownTestSuite()
    {
        makeLocal_->waitForFinished(120000);
        delete makeLocal_;
        delete localDir_;
    }
    static QString localPath() { return localDir_->path() + "/erp-demo.fdb"; }
    static bool localReady(std::string* why)
    {
        if (makeLocal_->state() != QProcess::NotRunning)
            makeLocal_->waitForFinished(180000);
        if (makeLocal_->exitStatus() == QProcess::NormalExit && makeLocal_->exitCode() == 0)
            return true;
        *why = makeLocal_->readAll().toStdString();
        return false;
    }

    // Starts them all at once on a fresh home (settings, keys and engine configuration)
    // and waits until every panel stands at its place, the whole set for a full second.
    void startAllAndCheck(const QString& database, const char* wm, bool compositor)
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        zbtest::TempXdg xdg;
        WindowManager manager;
        if (wm) {
            ASSERT_TRUE(manager.start(QString::fromLatin1(wm), compositor)) << manager.error().toStdString();
        }
        Desktop behind(kDesktop);

        // Places on a grid that keeps the panels apart (and clear of a window manager's tray at
        // the bottom), so each one's pixels are its own.
        std::vector<Started> started;
        QByteArray ini = zbtest::configuracoesFor(database);
        int i = 0;
        for (const GadgetIdentity& id : gadgetIdentities()) {
            const QPoint place(40 + (i % 4) * kCell.width(), 30 + (i / 4) * kCell.height() + (i % 2) * 7);
            ini += QStringLiteral("[%1]\r\nPosX=%2\r\nPosY=%3\r\n").arg(id.section).arg(place.x()).arg(place.y()).toUtf8();
            started.push_back({&id, place, nullptr});
            ++i;
        }
        xdg.writeIni(ini);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("FIREBIRD");
        env.remove("FIREBIRD_LOCK");
        // The panel starts them one after the other without waiting for any.
        for (Started& s : started) {
            s.process = std::make_unique<QProcess>();
            s.process->setProcessEnvironment(env);
            s.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            s.process->setStandardOutputFile(QProcess::nullDevice());
            s.process->start(zbtest::binDir() + "/" + s.id->program, {});
        }
        for (Started& s : started)
            ASSERT_TRUE(s.process->waitForStarted(10000)) << s.id->program.toStdString();

        const auto allShown = [&] {
            const auto windows = windowsByProcess();
            return std::all_of(started.begin(), started.end(), [&](const Started& s) {
                const auto w = windows.find(uint32_t(s.process->processId()));
                return shownAtItsPlace(s, w == windows.end() ? nullptr : &w->second, nullptr);
            });
        };
        // A place that a late look at the window manager's answer undoes does not count: the
        // whole set must stand for a second.
        QDeadlineTimer deadline(45000);
        QDeadlineTimer steady(QDeadlineTimer::Forever);
        bool stood = false;
        while (!deadline.hasExpired()) {
            if (!allShown())
                steady = QDeadlineTimer(QDeadlineTimer::Forever);
            else if (steady.isForever())
                steady.setRemainingTime(1000);
            else if (steady.hasExpired()) {
                stood = true;
                break;
            }
            QTest::qWait(50);
        }
        const auto windows = windowsByProcess();
        int failed = 0;
        for (const Started& s : started) {
            const auto w = windows.find(uint32_t(s.process->processId()));
            const ProgramWindows* pw = w == windows.end() ? nullptr : &w->second;
            std::string why;
            if (!shownAtItsPlace(s, pw, &why)) {
                ++failed;
                ADD_FAILURE() << s.id->program.toStdString() << ": " << why;
            }
            // A message box means a connection or a refresh failed.
            if (pw && !pw->dialogs.isEmpty())
                ADD_FAILURE() << s.id->program.toStdString() << " shows " << pw->dialogs.join(", ").toStdString();
        }
        EXPECT_TRUE(stood) << failed << " of " << started.size() << " panels not at their places";

        zbtest::endBySigterm(started);
    }

    static QTemporaryDir* localDir_;
    static QProcess* makeLocal_;
};

QTemporaryDir* StartTogether::localDir_ = nullptr;
QProcess* StartTogether::makeLocal_ = nullptr;

TEST_F(StartTogether, OnTheServer)
{
    ZB_REQUIRE_DATABASE();
    for (const auto& [wm, compositor] : {std::pair<const char*, bool>{nullptr, false}, {"jwm", false}, {"openbox", false}, {"openbox", true}}) {
        SCOPED_TRACE(std::string(wm ? wm : "no window manager") + (compositor ? " + picom" : ""));
        startAllAndCheck(zbtest::databaseName(), wm, compositor);
    }
}

TEST_F(StartTogether, OnALocalDatabaseFile)
{
    std::string why;
    ASSERT_TRUE(localReady(&why)) << "the local database was not made: " << why;
    for (const auto& [wm, compositor] : {std::pair<const char*, bool>{nullptr, false}, {"jwm", false}, {"openbox", false}, {"openbox", true}}) {
        SCOPED_TRACE(std::string(wm ? wm : "no window manager") + (compositor ? " + picom" : ""));
        startAllAndCheck(localPath(), wm, compositor);
    }
}

} // namespace
