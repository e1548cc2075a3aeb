// The in-memory table: fields by name, the cursor, the 20-character cut of text fields and the
// 15-significant-digit text that numbers go through.

#include "platform/data/memtable.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using data::MemTable;

// HORA text(20), VALOR float, NOME text(20), NUM text(20): the kinds of field the gadgets use.
void Define(MemTable& t)
{
    t.addTextField("HORA");
    t.addFloatField("VALOR");
    t.addTextField("NOME");
    t.addTextField("NUM");
    // createDataSet opens the table with these four fields. The append, post and cursor calls
    // below need it open, and adding a field after this throws data::Error.
    t.createDataSet();
}

void Linha(MemTable& t, const QString& hora, const QString& valor)
{
    t.append();
    t.fieldByName("HORA").setAsString(hora);
    // VALOR is a float field, so setAsString parses Brazilian decimal text such as "-40,5" and
    // throws data::Error on text it cannot read.
    t.fieldByName("VALOR").setAsString(valor);
    t.post();
}

QStringList Horas(MemTable& t)
{
    QStringList s;
    // The walk leaves the cursor at eof on the last row, so recNo then equals the row count. VALOR
    // is read back through its number text, so "0,00" comes back as "0".
    for (t.first(); !t.eof(); t.next())
        s << t.fieldByName("HORA").asString() + "=" + t.fieldByName("VALOR").asString();
    return s;
}

TEST(MemTable, FieldsByNameInAnyCaseWithTheirLabelsAndTypes)
{
    MemTable t;
    t.addTextField("CODGRUPO");
    t.addTextField("DESCRICAO", 40, "Descrição");
    t.addFloatField("VALOR");
    // Field names compare without case, so "codgrupo" is a duplicate of CODGRUPO and is refused.
    EXPECT_THROW(t.addTextField("codgrupo"), data::Error);
    t.createDataSet();
    ASSERT_EQ(t.fieldCount(), 3);
    // fieldIndex also ignores surrounding spaces and gives -1 for an unknown name, where
    // fieldByName throws instead.
    EXPECT_EQ(t.fieldIndex(" descricao "), 1);
    EXPECT_EQ(t.fieldIndex("NADA"), -1);
    EXPECT_EQ(t.fieldDef(0).displayLabel, "CODGRUPO");
    // A text field added without size or label gets size 20 and its own name as label.
    EXPECT_EQ(t.fieldDef(0).size, 20);
    EXPECT_EQ(t.fieldDef(1).displayLabel, "Descrição");
    EXPECT_EQ(t.fieldDef(1).size, 40);
    EXPECT_EQ(t.fieldDef(2).type, data::FieldType::Float);
    t.append();
    EXPECT_THROW(t.fieldByName("NADA"), data::Error);
    EXPECT_THROW(t.addTextField("OUTRO"), data::Error);   // fields are fixed once open
}

TEST(MemTable, RowsKeepTheirOrderAndTheCursorWalksThem)
{
    MemTable t;
    Define(t);
    EXPECT_TRUE(t.isEmpty());
    t.first();
    EXPECT_TRUE(t.eof());
    Linha(t, "08", "0,00");
    Linha(t, "09", "1500");
    Linha(t, "10", "-40,5");
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(Horas(t), (QStringList{"08=0", "09=1500", "10=-40,5"}));
    // After the last row the cursor stays on it, at the end.
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.recNo(), 3);

    // locate moves the cursor to the matching row and returns true, so the edit and remove below
    // act on that row.
    ASSERT_TRUE(t.locate("HORA", "09"));
    t.edit();
    t.fieldByName("VALOR").setAsFloat(12.5);
    t.post();
    ASSERT_TRUE(t.locate("HORA", "08"));
    t.remove();
    EXPECT_EQ(Horas(t), (QStringList{"09=12,5", "10=-40,5"}));

    // Moving on posts the row being written; a value outside edit is refused.
    t.append();
    t.fieldByName("HORA").setAsString("11");
    // Moving the cursor while a row is being appended posts it, so the count is 3: 09, 10 and 11.
    t.first();
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_THROW(t.fieldByName("HORA").setAsString("12"), data::Error);
    t.append();
    t.fieldByName("HORA").setAsString("99");
    // cancel drops the appended row, and the count stays 3.
    t.cancel();
    EXPECT_EQ(t.recordCount(), 3);

    t.emptyDataSet();
    EXPECT_TRUE(t.isEmpty());
    t.close();
    EXPECT_FALSE(t.active());
    // Once closed, cursor calls throw just as field calls outside edit do.
    EXPECT_THROW(t.first(), data::Error);
}

TEST(MemTable, TextFieldsKeepTheirFirstCharactersAndLocateMatchesExactly)
{
    MemTable t;
    Define(t);
    t.append();
    // The 29-character text keeps only its first 20 characters, so it is stored as "Ferramentas
    // elétrica".
    t.fieldByName("NOME").setAsString("Ferramentas elétricas manuais");
    // Empty text is stored as NULL, and a NULL reads as 0 through asFloat.
    t.fieldByName("HORA").setAsString("");
    t.post();
    EXPECT_EQ(t.fieldByName("NOME").asString(), "Ferramentas elétrica");
    EXPECT_TRUE(t.fieldByName("HORA").isNull());
    EXPECT_EQ(t.fieldByName("HORA").asFloat(), 0);

    Linha(t, "08", "1");
    // locate compares the stored text exactly: "8" misses "08", and case matters.
    EXPECT_FALSE(t.locate("HORA", "8"));
    EXPECT_FALSE(t.locate("NOME", "ferramentas elétrica"));
    EXPECT_FALSE(t.locate("NOME", "Ferramentas elétricas manuais"));   // compared with what it holds
    EXPECT_EQ(t.recNo(), 2);                                           // a miss leaves the cursor
    EXPECT_TRUE(t.locate("NOME", "Ferramentas elétrica"));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_TRUE(t.locate("HORA", ""));                                 // the empty text finds NULL
    // A float field is matched by its parsed value, so "1,0" finds the row holding 1.
    EXPECT_TRUE(t.locate("VALOR", "1,0"));                             // a float field by its value
    EXPECT_EQ(t.recNo(), 2);
}

TEST(MemTable, NumbersGoThroughTheirFifteenDigitText)
{
    struct Caso {
        double valor;
        const char* texto;   // what a text field of 20 characters holds
        double lido;         // and what asFloat reads back
    };
    const double residuo = 0.1 + 0.2 - 0.3;   // 5.551115123125783e-17
    const Caso casos[] = {
        {0, "0", 0},
        {1234.565, "1234,565", 1234.565},
        {0.1 + 0.2, "0,3", 0.3},
        {-250.5, "-250,5", -250.5},
        {100.0 / 3, "33,3333333333333", 33.3333333333333},
        {123456789012345678.0, "1,23456789012346E17", 1.23456789012346e17},
        {1e15, "1E15", 1e15},
        {0.00001, "0,00001", 0.00001},
        {0.0000015, "1,5E-6", 0.0000015},
        {residuo, "5,55111512312578E-17", 5.55111512312578e-17},
        // 21 characters at 15 digits: one digit less, the exponent kept.
        {-residuo, "-5,5511151231258E-17", -5.5511151231258e-17},
    };
    // Untrimmed, the text of -residuo is 21 characters. The NUM case below shows a 20-character
    // field rewriting it with one digit less instead of cutting off the exponent.
    EXPECT_EQ(MemTable::numberText(-residuo), "-5,55111512312578E-17");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        MemTable t;
        Define(t);
        t.append();
        t.fieldByName("NUM").setAsFloat(c.valor);
        t.fieldByName("VALOR").setAsFloat(c.valor);
        t.post();
        EXPECT_EQ(t.fieldByName("NUM").asString(), c.texto);
        // asFloat on a text field parses what it holds, so 100/3 reads back as 33.3333333333333,
        // not as the full double.
        EXPECT_DOUBLE_EQ(t.fieldByName("NUM").asFloat(), c.lido);
        // A float field keeps its value and shows its 15-digit text, however long.
        EXPECT_EQ(t.fieldByName("VALOR").asFloat(), c.valor);
        // The float field keeps the exact double and only formats it when asked for text.
        EXPECT_EQ(t.fieldByName("VALOR").asString(), MemTable::numberText(c.valor));
    }
    EXPECT_EQ(MemTable::numberText(std::numeric_limits<double>::infinity()), "INF");
    EXPECT_TRUE(std::isnan(std::numeric_limits<double>::quiet_NaN()));
}

TEST(MemTable, FloatFieldsTakeBrazilianDecimalText)
{
    MemTable t;
    Define(t);
    t.append();
    // Spaces around the number, an exponent and a missing integer or fraction part are all
    // accepted.
    for (const char* bom : {"1234,50", " -0,5 ", "1E3", ",25", "7,"}) {
        SCOPED_TRACE(bom);
        EXPECT_NO_THROW(t.fieldByName("VALOR").setAsString(bom));
    }
    t.fieldByName("VALOR").setAsString("1234,50");
    EXPECT_EQ(t.fieldByName("VALOR").asFloat(), 1234.5);
    // A dot, a thousands separator, extra commas or other characters are refused, and the message
    // quotes the input.
    for (const char* ruim : {"1.234,50", "1234.5", "abc", "1,2,3", "R$ 5"}) {
        SCOPED_TRACE(ruim);
        try {
            t.fieldByName("VALOR").setAsString(ruim);
            ADD_FAILURE() << "accepted";
        } catch (const data::Error& e) {
            EXPECT_EQ(e.message(), QString("'%1' não é um valor de ponto flutuante válido").arg(ruim));
        }
    }
    // A text field takes any text; the failure only comes when asFloat tries to read it as a
    // number.
    t.fieldByName("NUM").setAsString("doze");
    t.post();
    EXPECT_THROW(t.fieldByName("NUM").asFloat(), data::Error);
}

TEST(MemTable, SortByAFieldIsStableAndPutsNullsLowest)
{
    MemTable t;
    Define(t);
    const char* linhas[][2] = {{"b", "2"}, {"a", "3"}, {"", "1"}, {"b", "1"}, {"a", "-1"}};
    for (auto& l : linhas) {
        t.append();
        t.fieldByName("NOME").setAsString(l[0]);
        t.fieldByName("VALOR").setAsString(l[1]);
        t.fieldByName("HORA").setAsString(QString(l[0]) + l[1]);
        t.post();
    }
    // The field name is found without case, and the cursor returns to the first row. The empty
    // NOME, stored as NULL, sorts first, and equal names keep their insertion order (a3 before
    // a-1).
    t.sortBy("nome");
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(Horas(t), (QStringList{"1=1", "a3=3", "a-1=-1", "b2=2", "b1=1"}));
    // Sorting is stable across calls: the two rows with VALOR 1 keep the order the NOME sort gave
    // them ("1" before "b1").
    t.sortBy("VALOR", Qt::DescendingOrder);
    EXPECT_EQ(Horas(t), (QStringList{"a3=3", "b2=2", "1=1", "b1=1", "a-1=-1"}));
}

} // namespace
