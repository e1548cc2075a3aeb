#include "framework/config/gadgetidentities.h"
#include "framework/desktop/funcoesdesktop.h"
#include "framework/gadget/tgadget.h"
#include "framework/icons/timagensicones.h"
#include "framework/startup/tgadgethostform.h"
#include "framework/startup/tinicializacao.h"
#include "platform/desktop/taskbar.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"

#include "tests/support/testenv.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A TGadget whose click and refresh handlers do nothing; rtgGadget is made public so the test can
// read its scene rectangle.
class BareGadget : public TGadget {
public:
    using TGadget::TGadget;
    using TGadget::rtgGadget;
    void RConfClick(QObject*) override {}
    void RAboutClick(QObject*) override {}

protected:
    void AtualizarGadget(QObject*) override {}
};

// What one program's form must show: the style book components it owns, the one set on the form
// (empty for none) and its component name.
struct HostFormCase {
    const char* program;
    QStringList styleBooks;
    const char* formStyleBook;
    const char* componentName;
};

} // namespace

TEST(HostForm, CarriesItsProgramsNameCaptionStyleBooksAndAGadgetSizedWindow)
{
    ZB_REQUIRE_DATABASE();
    const HostFormCase cases[] = {
        {"Tessaly", {"StyleBook2", "StyleBook1"}, "", "frmABCVend"},
        {"Quillet", {"StyleBook1"}, "StyleBook1", "frmQuillet"},
        {"Harvolt", {"stbLabel"}, "", "frmContasPag"},
        {"Kelbrun", {}, "", "frmContasCaixa"},
    };
    for (const HostFormCase& c : cases) {
        zbtest::TempXdg xdg;
        xdg.writeIni(zbtest::configuracoesFor(zbtest::databaseName()));
        ui::MessageCapture messages;
        int created = 0;
        BareGadget* gadget = nullptr;
        // The factory counts its calls and keeps the gadget it returns, so the test sees whether,
        // and how often, the form creates it.
        auto form = std::make_unique<TGadgetHostForm>(c.program, [&](ui::HostForm* owner) -> TGadget* {
                                                          ++created;
                                                          return gadget = new BareGadget(owner);
                                                      });
        EXPECT_EQ(form->name(), c.componentName);
        EXPECT_EQ(form->window()->windowTitle(), "Form1");
        EXPECT_EQ(mainForm(), form.get());
        for (const QString& book : c.styleBooks)
            EXPECT_NE(form->findComponent(book), nullptr) << c.program << " " << book.toStdString();
        EXPECT_EQ(form->styleBook() ? form->styleBook()->name() : QString(), c.formStyleBook);
        ASSERT_NE(Inic, nullptr);
        EXPECT_TRUE(Inic->IniciandoGadget());
        EXPECT_EQ(created, 0) << "the gadget waits for the first activation";

        // A second activation must not create another gadget: created stays 1.
        form->FormActivate(form.get());
        form->FormActivate(form.get());
        EXPECT_EQ(created, 1);
        EXPECT_FALSE(Inic->IniciandoGadget());
        EXPECT_TRUE(desktop::isKeptOffTaskbar(form->window()));
        // The window covers the gadget at its place (and the pixel its shapes' edges may
        // paint beyond it), in screen coordinates, not the whole screen.
        QApplication::processEvents();
        // The expected top right corner is 1 pixel right of and 19 below the primary screen's top
        // right corner.
        const QRect base = gadget->rtgGadget->sceneBoundingRect().toAlignedRect();
        EXPECT_EQ(base.topRight(), ui::primaryScreenGeometry().topRight() + QPoint(1, 19));
        EXPECT_EQ(form->window()->geometry(), base);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();

        // Gadget is deleted before the form, and Inic after it, so the next case starts with
        // neither global set.
        delete Gadget;
        Gadget = nullptr;
        form.reset();
        delete Inic;
        Inic = nullptr;
    }
}

// Each program shows its own icon on its windows, its message boxes and its tray icon: the host
// form sets it first thing, before its start-up can show anything.
TEST(HostForm, GivesTheProgramItsOwnIcon)
{
    zbtest::TempXdg xdg; // no settings file: the start-up warns and ends at once
    ui::MessageCapture messages;
    for (const GadgetIdentity& g : gadgetIdentities()) {
        SCOPED_TRACE(g.program.toStdString());
        // ProgramEnd leaves the constructor, but the icon must already be set; it is compared
        // below at 32x32.
        EXPECT_THROW(TGadgetHostForm(g.program, [](ui::HostForm* owner) -> TGadget* { return new BareGadget(owner); }),
                     ProgramEnd);
        delete Inic;
        Inic = nullptr;
        const QImage expected = TImagensIcones::iconeDoPrograma(g.program).pixmap(32, 32).toImage();
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(QGuiApplication::windowIcon().pixmap(32, 32).toImage(), expected);
    }
}
