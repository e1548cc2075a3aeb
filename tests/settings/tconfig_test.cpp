/*
 * Tests TConfig, the gadget settings reader and writer, against a real INI file in a temporary XDG
 * tree, together with the gadget identity table. Each test makes a zbtest::TempXdg, writes the
 * panel's Configuracoes section (and sometimes a gadget section) with writeIni, then builds a
 * TConfig for a section name. The calls run in a fixed order: CarregarIni loads,
 * InstanciaVariaveis fills defaults for a gadget code, and SalvarIni writes the gadget section
 * back. The file is then checked line by line through zbtest::sectionLines or reloaded into a
 * second TConfig.
 */
#include "framework/config/gadgetidentities.h"
#include "framework/config/tconfig.h"
#include "platform/desktop/inifile.h"
#include "platform/desktop/protectedtext.h"
#include "tests/support/testenv.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The section Configuracoes as the panel writes it: every key padded to 16 characters.
QByteArray panelSection(const QString& senha)
{
    // Lines end in CRLF and several values carry spaces around them, so the tests show that values
    // come back trimmed. The password goes into %1 as given, which lets callers pass either clear
    // text or a protectText result. The section has nine lines, which the defaults test counts.
    return QStringLiteral("[Configuracoes]\r\n"
                          "LocRem          =R\r\n"
                          "Comp            =0\r\n"
                          "Servidor        =  10.0.0.5  \r\n"
                          "Protocolo       =0\r\n"
                          "CaminhoBanco    = /dados/erp.fdb\r\n"
                          "Usuario         =SYSDBA \r\n"
                          "Senha           =%1\r\n"
                          "DiretorioGadgets=/opt/gadgets/\r\n"
                          "ModoPainel      =\r\n")
        .arg(senha)
        .toUtf8();
}

// These are the first eight lines of any freshly saved gadget section. The Empresa entry at index
// 2 and the tail's Modo entry are patched per case before comparing.
const QStringList kCommonHead = {"SempreVisivel=0", "Transparencia=100", "Empresa=", "AtualizaDados=5",
                                 "Periodo=0",       "PosX=",             "PosY=",    "IniWindows=1"};
const QStringList kCommonTail = {"Modo=", "GadGet="};

} // namespace

TEST(TConfig, ReadsThePanelsPaddedKeysBare)
{
    zbtest::TempXdg xdg;
    // The gadget section's "SempreVisivel = 1 " has spaces on both sides of the '=' and still
    // reads as "1".
    xdg.writeIni(panelSection("masterkey") + "[GadGetVendHora]\r\nSempreVisivel = 1 \r\nTransparencia=80\r\n");
    TConfig cfg("GadGetVendHora");
    cfg.CarregarIni();
    EXPECT_EQ(cfg.LocRem(), "R");
    EXPECT_EQ(cfg.Servidor(), "10.0.0.5");
    EXPECT_EQ(cfg.Protocolo(), "0");
    EXPECT_EQ(cfg.CaminhoBanco(), "/dados/erp.fdb");
    EXPECT_EQ(cfg.Usuario(), "SYSDBA");
    EXPECT_EQ(cfg.Senha().toQString(), "masterkey");
    EXPECT_EQ(cfg.SempreVisivel(), "1");
    EXPECT_EQ(cfg.Transparencia(), "80");

    // The branch-name lookup's copy, without a section, reads the connection alone.
    TConfig conn;
    // A TConfig built without a section reads Configuracoes only, so gadget keys such as
    // SempreVisivel stay empty.
    conn.CarregarIni();
    EXPECT_EQ(conn.CaminhoBanco(), "/dados/erp.fdb");
    EXPECT_EQ(conn.SempreVisivel(), "");
}

TEST(TConfig, ClearPasswordIsProtectedAtThePanelsNextSave)
{
    zbtest::TempXdg xdg;
    const QString pw = QStringLiteral("pa ss=wörd");
    xdg.writeIni(panelSection(pw));
    TConfig before;
    before.CarregarIni();
    EXPECT_EQ(before.Senha().toQString(), pw);

    // The panel's save goes through the same INI class and protection routine.
    desktop::IniFile(xdg.iniPath()).writeString(SECAO_CONFIG_ARQINI, "Senha           ", desktop::protectText(pw));
    const QByteArray file = xdg.readIni();
    // The padded key name is written as given, so the sealed value follows "Senha" plus eleven
    // spaces and '=', exactly where the panel expects it.
    EXPECT_TRUE(file.contains("Senha           =" + QString::fromUtf16(desktop::kProtectedMarker).toUtf8()));
    EXPECT_FALSE(file.contains("ss=w")) << "no clear password left in the file";
    TConfig after;
    after.CarregarIni();
    EXPECT_EQ(after.Senha().toQString(), pw);

    // Protected under another key (a file copied from elsewhere): the empty password.
    QFile key(desktop::protectionKeyFilePath());
    // A different 32-byte key replaces the one that sealed the password. The sealed value then
    // opens to the empty text, while the clear keys in the same section still read normally.
    ASSERT_TRUE(key.open(QIODevice::WriteOnly | QIODevice::Truncate));
    key.write(QByteArray(32, '\x01'));
    key.close();
    TConfig copied;
    copied.CarregarIni();
    EXPECT_EQ(copied.Senha().toQString(), "");
    EXPECT_EQ(copied.Usuario(), "SYSDBA");
}

TEST(TConfig, ContasCaixaReadAsPlainText)
{
    zbtest::TempXdg xdg;
    QString accounts = "(";
    // Each entry "'NNN'," adds six characters to the one-character "(". After 499 entries the size
    // is 1 + 6·499 = 2995, which ends the loop, and "'999')" brings the total to 3001.
    for (int i = 0; accounts.size() < 2994; ++i)
        accounts += QStringLiteral("'%1',").arg(i % 1000, 3, 10, QChar('0'));
    accounts += "'999')";
    ASSERT_GE(accounts.size(), 3000);

    xdg.writeIni(panelSection("x") + "[GadGetContaCaixa]\r\nEmpresa=01\r\nContasCaixa=" + accounts.toUtf8() + "\r\n");
    TConfig kelbrun("GadGetContaCaixa");
    kelbrun.CarregarIni();
    EXPECT_EQ(kelbrun.Contas(), accounts) << "whole, and no carriage return at its end";
    // IniFile::readString stops at 2047 characters, yet Contas returns all 3001. TConfig therefore
    // reads this key through its own scan of the file lines, not through readString.
    EXPECT_EQ(desktop::IniFile(xdg.iniPath()).readString("GadGetContaCaixa", "ContasCaixa"), accounts.left(2047));

    // The first line holding the text wins, whatever its section and the rest of its key.
    xdg.writeIni(panelSection("x") + "[GadGetVendHora]\r\nMinhasContasCaixa=('9')\r\n[GadGetContaCaixa]\r\nContasCaixa=('1')\r\n");
    // "MinhasContasCaixa=('9')" in GadGetVendHora comes before the real key, so Contas returns
    // ('9') rather than ('1').
    TConfig cross("GadGetContaCaixa");
    cross.CarregarIni();
    EXPECT_EQ(cross.Contas(), "('9')");

    // Only the cash-account gadget reads it; its letter case is exact.
    TConfig quillet("GadGetVendHora");
    quillet.CarregarIni();
    EXPECT_EQ(quillet.Contas(), "");
    // The section name is compared with exact case, so this upper-case spelling finds no accounts.
    TConfig otherCase("GADGETCONTACAIXA");
    otherCase.CarregarIni();
    EXPECT_EQ(otherCase.Contas(), "");

    xdg.writeIni(panelSection("x"));
    TConfig none("GadGetContaCaixa");
    none.CarregarIni();
    EXPECT_EQ(none.Contas(), "");
}

// The start-up loads, fills the defaults and saves: a lone CR in any value of the section
// (here after AtualizaDados and inside the account list) must not stop that save.
TEST(TConfig, ALoneCarriageReturnInTheSectionStillLoadsAndSaves)
{
    zbtest::TempXdg xdg;
    // "7\r\r\n" leaves a lone CR after the value, and the account list has a lone CR inside it.
    // The value reads as "7", and the list stops at the CR as "('1','2')".
    xdg.writeIni(panelSection("x") + "[GadGetContaCaixa]\r\nAtualizaDados=7\r\r\nEmpresa=01\r\n"
                                     "ContasCaixa=('1','2')\r('3')\r\n");
    TConfig kelbrun("GadGetContaCaixa");
    kelbrun.CarregarIni();
    EXPECT_EQ(kelbrun.AtualizaDados(), "7");
    EXPECT_EQ(kelbrun.Contas(), "('1','2')");
    // An empty gadget code fills only the common defaults before the save.
    kelbrun.InstanciaVariaveis("");
    ASSERT_NO_THROW(kelbrun.SalvarIni());
    TConfig again("GadGetContaCaixa");
    again.CarregarIni();
    EXPECT_EQ(again.AtualizaDados(), "7");
    EXPECT_EQ(again.Empresa(), "01");
    EXPECT_EQ(again.Contas(), "('1','2')");
}

TEST(TConfig, FreshSectionDefaultsPerGadgetCode)
{
    // The optional field holds the lines expected between IniWindows and Modo. modo defaults to
    // empty, so only the GTV case sets it.
    struct Case {
        const char* section;
        const char* code;
        const char* empresa;
        QStringList optional; // the lines between IniWindows and Modo
        const char* modo = "";
    } cases[] = {
        {"GadGetVendHora", "GVH", "", {}},
        {"GadGetABCVendedores", "GCV", "", {"TipoDeLucro=1", "Listar=0"}},
        {"GadGetMaisVend", "GPM", "", {"TipoDeLucro=1", "Listar=0"}},
        {"GadGetGrupMaisVend", "GCG", "", {"TipoDeLucro=1", "Listar=0"}},
        {"GadGetRent", "GRT", "00", {}},
        {"GadGetProdsCritico", "GPP", "", {"Margem=20"}},
        // The sales target's section is usable at once: no target, business hours all day, all
        // orders, returns and exchanges counted, the speedometer; every order type.
        {"GadGetVendas", "GTV", "",
         {"Meta=0,00", "HoraIniExp=00:00", "HoraFimExp=23:59", "Devolucoes=1", "Trocas=1", "Pedidos=2"}, "G"},
        {"GadGetVendas", "gtv", "", {}},
        {"GadGetVendHora", "gvh", "", {}},
        {"GadGetABCVendedores", "gcv", "", {}},
        {"GadGetRent", "Grt", "", {}},
        {"GadGetFluxoCaixa", "", "", {}},
    };
    // Each case gets its own TempXdg, so sections written by earlier cases cannot leak into the
    // comparison.
    for (const Case& c : cases) {
        zbtest::TempXdg xdg;
        xdg.writeIni(panelSection("x"));
        TConfig cfg(c.section);
        cfg.CarregarIni();
        // Codes match with exact case. "gtv", "gvh", "gcv" and "Grt" add no optional lines, and
        // "Grt" gets no "00" Empresa, just like the empty code.
        cfg.InstanciaVariaveis(c.code);
        cfg.SalvarIni();

        QStringList expected = kCommonHead;
        expected[2] = QStringLiteral("Empresa=") + c.empresa;
        expected += c.optional;
        expected += kCommonTail;
        // The tail is Modo then GadGet, so size − 2 is always the Modo line.
        expected[expected.size() - 2] = QStringLiteral("Modo=") + c.modo;
        EXPECT_EQ(zbtest::sectionLines(xdg.readIni(), c.section), expected) << c.code;
        // HoraIni 8 and HoraFim 18 are set in memory for GVH only; they never appear among the
        // expected saved lines.
        EXPECT_EQ(cfg.HoraIni(), QString(c.code == QByteArray("GVH") ? "8" : "")) << c.code;
        EXPECT_EQ(cfg.HoraFim(), QString(c.code == QByteArray("GVH") ? "18" : "")) << c.code;
        EXPECT_EQ(zbtest::sectionLines(xdg.readIni(), "Configuracoes").size(), 9) << "Configuracoes is left alone";
    }
}

TEST(TConfig, DefaultsFillOnlyEmptySettingsButIniWindowsAlways)
{
    // No TempXdg and no file are involved: InstanciaVariaveis works on the in-memory values alone.
    TConfig cfg("GadGetMaisVend");
    cfg.setTransparencia("40");
    cfg.setIniWindows("0");
    cfg.setListar("2");
    cfg.InstanciaVariaveis("GPM");
    EXPECT_EQ(cfg.Transparencia(), "40");
    // IniWindows is forced to "1" even though "0" was set, while the other set values survive.
    EXPECT_EQ(cfg.IniWindows(), "1");
    EXPECT_EQ(cfg.Listar(), "2");
    EXPECT_EQ(cfg.TipoDeLucro(), "1");
}

TEST(TConfig, OptionalKeysRoundTripAndStayClearedWhenEmptied)
{
    zbtest::TempXdg xdg;
    xdg.writeIni(panelSection("x"));
    TConfig ortavi("GadGetVendas");
    ortavi.CarregarIni();
    ortavi.InstanciaVariaveis("");
    ortavi.setMeta("15.000,50");
    ortavi.setTiposPedido("|51|55|");
    ortavi.setPedidos("2");
    ortavi.setHoraIniExp("08:00");
    ortavi.setHoraFimExp("18:30");
    ortavi.setDevolucoes("1");
    ortavi.setTrocas("0");
    ortavi.setModo("G");
    ortavi.setPosX("120");
    ortavi.setPosY("-40");
    ortavi.setDataInicial("01/12/2026"); // memory only
    ortavi.SalvarIni();
    // The saved order is the common head, the GadGetVendas keys (Meta through Pedidos, then
    // TiposPedido), and finally Modo and GadGet. DataInicial does not appear.
    EXPECT_EQ(zbtest::sectionLines(xdg.readIni(), "GadGetVendas"),
              QStringList({"SempreVisivel=0", "Transparencia=100", "Empresa=", "AtualizaDados=5", "Periodo=0", "PosX=120",
                           "PosY=-40", "IniWindows=1", "Meta=15.000,50", "HoraIniExp=08:00", "HoraFimExp=18:30",
                           "Devolucoes=1", "Trocas=0", "Pedidos=2", "TiposPedido=|51|55|", "Modo=G", "GadGet="}));

    TConfig again("GadGetVendas");
    again.CarregarIni();
    EXPECT_EQ(again.Meta(), "15.000,50");
    EXPECT_EQ(again.TiposPedido(), "|51|55|");
    EXPECT_EQ(again.HoraFimExp(), "18:30");
    EXPECT_EQ(again.Modo(), "G");
    EXPECT_EQ(again.PosY(), "-40");
    EXPECT_EQ(again.IniWindows(), "") << "IniWindows is never read back";
    EXPECT_EQ(again.DataInicial(), "");

    // The user clears the order types: the emptied line stays empty at the next start.
    again.setTiposPedido("");
    // The emptied key is still written as "TiposPedido=", so a later load sees it empty instead of
    // losing the line.
    again.SalvarIni();
    TConfig third("GadGetVendas");
    third.CarregarIni();
    EXPECT_EQ(third.TiposPedido(), "");
    EXPECT_EQ(third.Meta(), "15.000,50");
    EXPECT_TRUE(zbtest::sectionLines(xdg.readIni(), "GadGetVendas").contains("TiposPedido="));

    // Kelbrun saved with no account chosen.
    TConfig kelbrun("GadGetContaCaixa");
    kelbrun.setContas("('01','02')");
    // Saving a list and then an empty one must overwrite the list, so the reload gives "" and not
    // "('01','02')".
    kelbrun.SalvarIni();
    kelbrun.setContas("");
    kelbrun.SalvarIni();
    TConfig reloaded("GadGetContaCaixa");
    reloaded.CarregarIni();
    EXPECT_EQ(reloaded.Contas(), "");
}

TEST(TConfig, SaveWithoutTheFolderRaises)
{
    // The TempXdg has no INI written and so no TempQZT folder. SalvarIni throws IniError instead
    // of creating the folder.
    zbtest::TempXdg xdg;
    TConfig cfg("GadGetVendHora");
    cfg.InstanciaVariaveis("GVH");
    EXPECT_THROW(cfg.SalvarIni(), desktop::IniError);
    EXPECT_FALSE(QDir(xdg.configHome() + "/TempQZT").exists()) << "a gadget never creates the folder";
}

TEST(GadgetIdentities, EveryGadgetOfTheListIsDistinct)
{
    const auto& table = gadgetIdentities();
    ASSERT_FALSE(table.isEmpty());
    QSet<QString> programs, codes, sections, forms, names;
    QStringList startupCodes;
    for (const GadgetIdentity& g : table) {
        programs << g.program;
        codes << g.code;
        sections << g.section;
        forms << g.hostFormName;
        names << g.displayName;
        if (!g.startupCode.isEmpty()) {
            EXPECT_EQ(g.startupCode, g.code);
            startupCodes << g.program;
        }
    }
    // Each of the five fields is unique across entries exactly when its set is as large as the
    // table.
    for (const auto* set : {&programs, &codes, &sections, &forms, &names})
        EXPECT_EQ(set->size(), table.size());
    // The list is compared in order, so startup codes must appear in this table order.
    EXPECT_EQ(startupCodes, QStringList({"Quillet", "Tessaly", "Pondrix", "Corvale", "Wendura", "Ortavi", "Fennick"}));

    const GadgetIdentity* kelbrun = findGadgetByProgram("Kelbrun");
    ASSERT_NE(kelbrun, nullptr);
    EXPECT_EQ(kelbrun->section, "GadGetContaCaixa");
    EXPECT_EQ(findGadgetByCode("GSC")->displayName, QStringLiteral("Saldo Disponivel/Circulante"));
    EXPECT_EQ(findGadgetByCode("GTV")->displayName, QStringLiteral("Tendência de Vendas"));
    // findGadgetByCode matches with exact case, so lowercase "gvh" finds nothing.
    EXPECT_EQ(findGadgetByCode("gvh"), nullptr);
}

// Whatever a user can type into the password field comes back as typed, sealed in the file or
// kept there in clear by an earlier save, and the login gets its UTF-8: characters that text
// decoders treat apart (a leading byte-order mark, noncharacters, characters beyond the BMP,
// combining and direction marks) among them.
TEST(TConfig, APasswordComesBackAsTheUserTypedIt)
{
    zbtest::TempXdg xdg;
    const QString passwords[] = {
        QStringLiteral("\uFEFFab"), QStringLiteral("a\uFEFF"), QStringLiteral("\uFEFF"),
        QStringLiteral("\uFEFF\uFEFFx"), QStringLiteral("\uFFFEab"), QStringLiteral("\uFFFF"),
        QStringLiteral("\uFDD0z"), QStringLiteral("😀x"), QStringLiteral("\U0010FFFD"), QStringLiteral("ação€ß"),
        QStringLiteral("e\u0301"), QStringLiteral("\u0301a"), QStringLiteral("\u200Fשלום\u200E"),
        QStringLiteral("\u202Eab"), QStringLiteral("👩\u200D💻"), QStringLiteral("\u00A0x\u00A0"),
        QStringLiteral("\u2028y"), QStringLiteral("\u0085z"),
    };
    for (const QString& pw : passwords) {
        // Each password is tried both sealed by protectText and stored in clear, as an earlier
        // save would have left it.
        for (const bool sealed : {true, false}) {
            // The trace shows the UTF-8 bytes in hex, so a failing case can be identified even
            // when its characters do not print.
            SCOPED_TRACE(pw.toUtf8().toHex().toStdString() + (sealed ? " sealed" : " in clear"));
            xdg.writeIni(panelSection(sealed ? desktop::protectText(pw) : pw));
            TConfig cfg;
            cfg.CarregarIni();
            EXPECT_EQ(cfg.Senha().toQString(), pw);
            // This compares the raw bytes that utf8() and utf8Size() hand to the login with Qt's
            // UTF-8 encoding of the typed text.
            EXPECT_EQ(QByteArray(cfg.Senha().utf8(), qsizetype(cfg.Senha().utf8Size())), pw.toUtf8());
            EXPECT_FALSE(cfg.SenhaIlegivel());
        }
    }

    // Every character there is (but NUL, which no field takes), the mark first, sealed and
    // opened again.
    QString every(QChar(0xFEFF));
    // Starting at 1 skips NUL. U+FEFF is skipped because it already leads the string, and
    // D800–DFFF are skipped because lone surrogates are not characters; every other code point up
    // to U+10FFFF is appended once.
    for (char32_t c = 1; c <= 0x10FFFF; ++c) {
        if (c != 0xFEFF && (c < 0xD800 || c > 0xDFFF))
            every += QString::fromUcs4(&c, 1);
    }
    // EXPECT_TRUE with == reports a failure without printing a string of more than a million
    // characters.
    EXPECT_TRUE(desktop::unprotectText(desktop::protectText(every)) == every);
}
